/*
 * Gives the SDK its small stateless helpers: clock readings, ids and hashes, language and
 * processor names, tolerant JSON reads, name casing and version comparison. The timestamps all
 * derive from one reading of the engine's clock service, and the JSON readers share one lookup
 * that treats null as absent. Input that can't be understood mostly leads to a fallback value
 * instead of an exception. The two language functions rest on tables whose order must match the
 * SystemLanguage enum.
 */
#include "services/publishing_sdk/utils.h"

#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "platform/clock.h"
#include "platform/crypto.h"
#include "platform/links.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace ZephrinSDK::Core {

namespace Utils {

namespace {

// Goes through the engine's clock service, not the system clock directly, so whichever clock is
// installed there governs every timestamp, session id and ULID.
std::chrono::microseconds SinceEpoch() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
        Engine::Service<Platform::Clock>().UtcNow().time_since_epoch());
}

// A missing key, a null value and a parent that is no object all give nullptr, so the readers
// below need one check. The pointer leads into `object` and is valid only while that lives
// unchanged.
const Platform::Json* Member(const Platform::Json& object, std::string_view key) {
    if (!object.is_object())
        return nullptr;
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

} // namespace

std::int64_t TimestampMilliseconds() {
    return SinceEpoch().count() / 1000;
}

std::int64_t TimestampSeconds() {
    return SinceEpoch().count() / 1'000'000;
}

std::int64_t TimestampMicroseconds() {
    return SinceEpoch().count();
}

std::int64_t ToSeconds(std::int64_t milliseconds) {
    return milliseconds / 1000;
}

// The argument order differs from HmacSha256, which takes the key first; swapping them would still
// compile and give another hash. The result is 64 hex digits for the 32 bytes.
std::string GenerateHash(std::string_view data, std::string_view secretKey) {
    return Platform::Crypto::ToHex(Platform::Crypto::HmacSha256(secretKey, data));
}

std::string GenerateUlid() {
    static constexpr std::string_view alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    // 48 bits of milliseconds, then 80 random bits: 130 bits in 26 letters of 5, the top two bits zero.
    std::uint64_t time = static_cast<std::uint64_t>(TimestampMilliseconds()) & 0xFFFF'FFFF'FFFFull;
    const std::string random = Platform::Crypto::RandomBytes(10);
    std::string ulid(26, '0');
    // Written from the right, the lowest 5 bits last: a time of 33 ends in "11", as 33 = 1 * 32 +
    // 1. The alphabet rises in character order and the time comes first, so ids sort as text by
    // their millisecond; within one millisecond the order is random.
    for (int i = 9; i >= 0; --i, time >>= 5)
        ulid[i] = alphabet[time & 31];
    std::uint64_t high = 0; // The 80 random bits as 16 letters: two groups of 40.
    std::uint64_t low = 0;
    for (int i = 0; i < 5; ++i) {
        // The cast to unsigned char matters: a byte of 0x80 or more in a signed char would extend
        // its sign and overwrite the bits already gathered. Bytes 0 to 4 go to `high`, 5 to 9 to
        // `low`.
        high = high << 8 | static_cast<unsigned char>(random[i]);
        low = low << 8 | static_cast<unsigned char>(random[i + 5]);
    }
    // 40 bits are exactly 8 letters, so `high` fills places 10 to 17 and `low` places 18 to 25.
    for (int i = 17; i >= 10; --i, high >>= 5)
        ulid[i] = alphabet[high & 31];
    for (int i = 25; i >= 18; --i, low >>= 5)
        ulid[i] = alphabet[low & 31];
    return ulid;
}

std::string_view GetISOCodeBy(SystemLanguage language) {
    static constexpr std::array<std::string_view, 40> kCodes = {
        "AF", "AR", "EU", "BY", "BG", "CA", "ZH", "CS", "DA", "NL", "EN", "ET", "FO", "FI",
        "FR", "DE", "EL", "IW", "HU", "IS", "IN", "IT", "JA", "KO", "LV", "LT", "NO", "PL",
        "PT", "RO", "RU", "SH", "SK", "SL", "ES", "SV", "TH", "TR", "UK", "VI"};
    // The enum value is the table index, so the entries must keep the enum's order. A value past
    // the table gives "EN"; a negative one turns into a huge index and does too.
    const auto index = static_cast<std::size_t>(language);
    return index < kCodes.size() ? kCodes[index] : "EN";
}

SystemLanguage SystemLanguageOf(std::string_view locale) {
    // The two-letter language code of each language, in the list's order, up to Vietnamese.
    static constexpr std::array<std::string_view, 40> kLanguageCodes = {
        "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi",
        "fr", "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "no", "pl",
        "pt", "ro", "ru", "sh", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};
    // Codes that name a language of the list by another code.
    static constexpr std::pair<std::string_view, std::string_view> kSameLanguage[] = {
        {"iw", "he"}, {"in", "id"}, {"nb", "no"}, {"nn", "no"}, {"sr", "sh"}, {"hr", "sh"}, {"bs", "sh"}};

    // The character at index 2 is not looked at, so "zh-CN" and "zh_CN" read alike. A shorter
    // locale has no region, and "zh" alone becomes the table's general Chinese.
    const std::string_view region = locale.size() >= 5 ? locale.substr(3, 2) : "";
    std::string_view code = locale.substr(0, std::min<std::size_t>(2, locale.size()));
    if (code == "zh" && (region == "CN" || region == "SG"))
        return SystemLanguage::ChineseSimplified;
    if (code == "zh" && (region == "TW" || region == "HK" || region == "MO"))
        return SystemLanguage::ChineseTraditional;
    if (code == "hi")
        return SystemLanguage::Hindi;
    // No replacement is itself a code to be replaced, so at most one swap happens: "nb-NO" becomes
    // "no", index 26. A new pair should keep to that, or the result would depend on the order of
    // the pairs.
    for (const auto& [other, same] : kSameLanguage)
        if (code == other)
            code = same;
    // The position found is cast straight to the enum. The comparison is by exact lower-case code,
    // and an empty locale ends as Unknown.
    const auto found = std::ranges::find(kLanguageCodes, code);
    return found == kLanguageCodes.end() ? SystemLanguage::Unknown
                                         : static_cast<SystemLanguage>(found - kLanguageCodes.begin());
}

std::string DeviceCpuArch(std::string_view processorType, bool is64BitProcess) {
    if (processorType == "n/a")
        return "unsupported_identifier";
    // Takes unsigned char because toupper is undefined for negative values, which a plain char may
    // hold.
    const auto upper = [](unsigned char c) { return std::toupper(c); };
    // The width is that of the process, not of the chip: a 32-bit process on a 64-bit ARM
    // processor reports "ARM".
    if (!std::ranges::search(processorType, std::string_view("ARM"), {}, upper, upper).empty())
        return is64BitProcess ? "ARM64" : "ARM";
    return is64BitProcess ? "x86_64" : "x86";
}

std::string ReplaceEscapeCharsForUrl(std::string_view text) {
    return Platform::PercentEncode(text);
}

void PauseGame() {
    Engine::Time::SetScale(0);
}

// Sets the scale to 1 whatever it was before the pause. Pauses are not counted, so one call ends
// any number of them.
void ResumeGame() {
    Engine::Time::SetScale(1);
}

std::string GetStringFromDictionary(const Platform::Json& object, std::string_view key, std::string fallback) {
    const Platform::Json* value = Member(object, key);
    if (!value)
        return fallback;
    // Values that are not strings come back as their JSON text: 5 as "5", true as "true".
    return value->is_string() ? value->get<std::string>() : value->dump();
}

std::int64_t GetLongFromDictionary(const Platform::Json& object, std::string_view key, std::int64_t fallback) {
    const Platform::Json* value = Member(object, key);
    if (!value)
        return fallback;
    if (value->is_number_integer())
        return value->get<std::int64_t>();
    // Strings and other values are parsed as text, and the whole text must be a number: "42" gives
    // 42, while "42ms", the fraction 3.7 and a number too large for 64 bits give the fallback.
    const std::string text = value->is_string() ? value->get<std::string>() : value->dump();
    std::int64_t parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    return error == std::errc() && end == text.data() + text.size() ? parsed : fallback;
}

bool GetBoolFromDictionary(const Platform::Json& object, std::string_view key, bool fallback) {
    const Platform::Json* value = Member(object, key);
    if (!value)
        return fallback;
    if (value->is_boolean())
        return value->get<bool>();
    // Text counts in any letter case, so "TRUE" is true. Numbers are not converted: 1 and 0 both
    // give the fallback.
    std::string text = value->is_string() ? value->get<std::string>() : "";
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text == "true" ? true : text == "false" ? false : fallback;
}

} // namespace Utils

namespace StringExtensions {

std::string ToSnakeCase(std::string_view text) {
    std::string snake;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = text[i];
        // The first character has no predecessor to compare with, so it is only lowered and never
        // gets an underscore before it.
        if (i == 0) {
            snake += static_cast<char>(std::tolower(c));
            continue;
        }
        const unsigned char p = text[i - 1];
        if (std::isspace(c) || c == '-') {
            snake += '_';
            continue;
        }
        // A word starts at a capital after a non-capital and at each change between letter and
        // digit: "level2Boss" becomes "level_2_boss". A run of capitals stays together, so
        // "HTTPCode" becomes "httpcode".
        const bool wordStarts = (std::isupper(c) && p != '_' && !std::isupper(p)) ||
                                (std::isdigit(c) && std::isalpha(p)) || (std::isalpha(c) && std::isdigit(p));
        if (wordStarts)
            snake += '_';
        snake += static_cast<char>(std::tolower(c));
    }
    return snake;
}

// Capitals inside a word are lowered: "level_started" becomes "LevelStarted", but "levelStarted"
// becomes "Levelstarted". Separators are dropped, and several in a row act as one.
std::string ToPascalCase(std::string_view text) {
    std::string pascal;
    bool upperNext = true;
    for (const unsigned char c : text) {
        if (c == ' ' || c == '_') {
            upperNext = true;
            continue;
        }
        pascal += static_cast<char>(upperNext ? std::toupper(c) : std::tolower(c));
        upperNext = false;
    }
    return pascal;
}

} // namespace StringExtensions

namespace VersionCheckUtils {

namespace {

std::vector<int> Pieces(std::string_view version) {
    std::vector<int> pieces;
    for (const auto piece : std::views::split(version, '.')) {
        const std::string_view text(piece.begin(), piece.end());
        int number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // A piece that is not wholly a number, or is too large for an int, counts as 0 but keeps
        // its place: "1.2b.3" gives 1, 0, 3.
        pieces.push_back(error == std::errc() && end == text.data() + text.size() ? number : 0);
    }
    return pieces;
}

} // namespace

VersionComparisonResult CompareVersions(std::string_view a, std::string_view b) {
    // An unknown version compares as Equal, so a caller acting on Lesser or Greater does nothing
    // when either side is empty.
    if (a.empty() || b.empty())
        return VersionComparisonResult::Equal;
    const std::vector<int> left = Pieces(a);
    const std::vector<int> right = Pieces(b);
    for (std::size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
        // Missing pieces count as 0, so "1.2" equals "1.2.0". Pieces compare as numbers, not text,
        // so "1.10" is greater than "1.9"; the first difference from the left decides.
        const int l = i < left.size() ? left[i] : 0;
        const int r = i < right.size() ? right[i] : 0;
        if (l != r)
            return l < r ? VersionComparisonResult::Lesser : VersionComparisonResult::Greater;
    }
    return VersionComparisonResult::Equal;
}

} // namespace VersionCheckUtils

} // namespace ZephrinSDK::Core
