/*
 * Formats counts, durations and records as display text, reads version numbers, and cuts, replaces
 * and searches in strings. Large counts go through Shorten and anchored searches through Find.
 * FormatFields first writes the visited fields to JSON, then fills the placeholders one by one
 * through FormatValue. Missing anchors throw, while unknown placeholders stay in the text.
 */
#include "framework/core/utilities/string_extensions.h"

#include "engine/content/records.h"
#include "engine/scene/random.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace VornikStudio::StringExtensions {
namespace {

constexpr std::int64_t kThousand = 1'000;
constexpr std::int64_t kMillion = 1'000'000;
constexpr std::size_t kNowhere = std::string_view::npos;

// In whole numbers, so that a half always rounds up. Trailing zeros are dropped.
std::string Shorten(std::int64_t number, std::int64_t unit, int decimals, char suffix) {
    const std::int64_t stepsPerUnit = decimals == 2 ? 100 : 10;
    const std::int64_t step = unit / stepsPerUnit;
    // 12345 with a unit of 1000 and two decimals has steps of 10: 1234, plus one for the remainder
    // 5, makes 1235, which prints as 12.35. The number must not be negative, as the remainder
    // would be too.
    const std::int64_t steps = number / step + (number % step >= step / 2 ? 1 : 0);
    std::string text = fmt::format("{}.{:0{}}", steps / stepsPerUnit, steps % stepsPerUnit, decimals);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text + suffix;
}

std::size_t Find(std::string_view text, std::string_view anchor, Comparison comparison) {
    const auto fold = [comparison](unsigned char letter) {
        return comparison == Comparison::IgnoreCase ? std::tolower(letter) : letter;
    };
    const auto found = std::ranges::search(text, anchor, {}, fold, fold);
    // An empty anchor also gives an empty match, but at the start of the text, and that counts as
    // found.
    return found.empty() && !anchor.empty() ? kNowhere : found.begin() - text.begin();
}

std::string FormatValue(const Platform::Json& value, std::string_view format) {
    const std::string pattern = fmt::format("{{{}}}", format);
    if (value.is_string())
        return fmt::format(fmt::runtime(pattern), value.get<std::string>());
    if (value.is_number_integer())
        return fmt::format(fmt::runtime(pattern), value.get<std::int64_t>());
    // Read back as a float so that 0.1f prints as 0.1, not with the extra digits of a double.
    if (value.is_number())
        return fmt::format(fmt::runtime(pattern), value.get<float>());
    return value.dump();
}

} // namespace

std::string ToKiloFormat(std::int64_t number) {
    if (number < 10 * kThousand)
        return std::to_string(number);
    if (number < kMillion)
        return Shorten(number, kThousand, number < 100 * kThousand ? 2 : 1, 'K');
    return Shorten(number, kMillion, number < 100 * kMillion ? 2 : 1, 'M');
}

std::string GetDateTimeString(Platform::Duration span) {
    // Negative spans count as zero and whole days are dropped, so 25 hours reads 01h 00m.
    const std::chrono::hh_mm_ss parts(std::max(span, Platform::Duration::zero()) % std::chrono::days(1));
    if (parts.hours().count() != 0)
        return fmt::format("{:02}h {:02}m", parts.hours().count(), parts.minutes().count());
    return fmt::format("{:02}m {:02}s", parts.minutes().count(), parts.seconds().count());
}

std::string ToHourAndMinutes(float seconds) {
    const auto minutes = static_cast<std::int64_t>(seconds) / 60;
    return fmt::format("{}H {}M", minutes / 60, minutes % 60);
}

std::string WithZero(int value) {
    return fmt::format("{:02}", value);
}

// Parts that are not whole numbers are left out and later ones move up: 1.x.3 gives 1 and 3.
std::vector<int> ToVersionIntegerList(std::string_view version) {
    std::vector<int> numbers;
    std::istringstream parts{std::string(version)};
    for (std::string part; std::getline(parts, part, '.');)
        if (const std::optional<int> number = ParseIntegerKey(part))
            numbers.push_back(*number);
    return numbers;
}

bool IsBiggerSemantic(std::string_view version, std::string_view other) {
    std::vector<int> left = ToVersionIntegerList(version);
    std::vector<int> right = ToVersionIntegerList(other);
    // Only the places both versions have are compared, three at most, so 1.2.1 is not bigger than
    // 1.2, while 1.10 is bigger than 1.9.
    const std::size_t compared = std::min({left.size(), right.size(), std::size_t{3}});
    left.resize(compared);
    right.resize(compared);
    return left > right;
}

std::string Truncate(std::string_view text, std::size_t maxCharacters) {
    std::size_t characters = 0;
    const auto end = std::ranges::find_if(text, [&](unsigned char byte) {
        const bool continuesCharacter = (byte & 0xC0) == 0x80; // UTF-8
        // Counts first bytes only and stops at the one that begins a character too many, so no
        // character is split.
        return !continuesCharacter && ++characters > maxCharacters;
    });
    return {text.begin(), end};
}

std::string Replace(std::string text, std::string_view find, std::string_view with) {
    // Steps past the inserted text, so replacing a with aa comes to an end. An empty find would
    // match everywhere, so the condition rules it out.
    for (std::size_t at = 0; !find.empty() && (at = text.find(find, at)) != kNowhere; at += with.size())
        text.replace(at, find.size(), with);
    return text;
}

std::string CheckAbbreviation(std::string text, std::span<const AbbreviationGroup> groups) {
    for (const AbbreviationGroup& group : groups)
        text = Replace(std::move(text), group.value, group.abbreviated);
    return text;
}

std::string Substring(std::string_view text, std::string_view from, std::string_view until, Comparison comparison) {
    const std::size_t start = Find(text, from, comparison);
    if (start == kNowhere)
        throw std::invalid_argument("from: Failed to find an instance of the first anchor");
    // The second anchor is sought only after the first, so an earlier occurrence of it is ignored.
    text.remove_prefix(start + from.size());

    const std::size_t end = until.empty() ? text.size() : Find(text, until, comparison);
    if (end == kNowhere)
        throw std::invalid_argument("until: Failed to find an instance of the last anchor");
    return std::string(text.substr(0, end));
}

// Works from the end to the start and keeps the tags themselves: [x][y] becomes [x][] and then
// [][]. Each round searches only before the last start tag found, so erasing behind it never
// shifts a position still to be searched.
std::string RemoveBetween(std::string text, std::string_view startTag, std::string_view endTag) {
    for (std::size_t limit = text.size(); !startTag.empty() && !endTag.empty();) {
        const std::size_t end = std::string_view(text).substr(0, limit).rfind(endTag);
        limit = end == kNowhere ? kNowhere : std::string_view(text).substr(0, end).rfind(startTag);
        if (limit == kNowhere)
            break;
        text.erase(limit + startTag.size(), end - limit - startTag.size());
    }
    return text;
}

std::string RandomString(int length) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string text;
    while (length-- > 0)
        text += Random::Pick(kAlphabet);
    return text;
}

std::string FormatFields(const std::function<void(Fields&)>& visit, std::string_view format) {
    Platform::Json record;
    WriteJson(record, EnumsAs::Names, visit);

    std::string text;
    for (std::size_t close = 0; (close = format.find('}')) != kNowhere; format.remove_prefix(close + 1)) {
        // The nearest brace before the closing one counts, so in {{name} the first brace stays as
        // text.
        const std::size_t open = format.rfind('{', close);
        const std::string_view inside = open == kNowhere ? "" : format.substr(open + 1, close - open - 1);
        const std::string name(inside.substr(0, inside.find(':')));
        if (open != kNowhere && record.contains(name))
            text.append(format.substr(0, open)).append(FormatValue(record[name], inside.substr(name.size())));
        else
            text.append(format.substr(0, close + 1));
    }
    return text.append(format);
}

} // namespace VornikStudio::StringExtensions
