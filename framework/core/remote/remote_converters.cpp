/*
 * Holds the parts of the text converters that need no template: trimming, the two kinds of
 * rejection, and calendar times.
 */
#include "framework/core/remote/remote_converters.h"

#include "platform/json_text.h"

#include <fmt/format.h>

#include <array>
#include <ctime>

namespace VornikStudio {

std::string_view RemoteText::Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    // In "  a b " the first non-blank is at 2 and the last at 4, so 3 characters remain: "a b".
    // Text of blanks alone gives an empty view.
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

void RemoteText::Reject(std::string_view key, std::string_view expected) {
    throw ContentError(fmt::format("{}: expected {}", key, expected));
}

void RemoteText::RejectOutOfRange(std::string_view key, NumberRange range, std::string_view number) {
    throw OutOfRange(fmt::format("{}: expected a number from {} to {}, not {}", key, range.min, range.max,
                                 Platform::Excerpt(number)));
}

std::optional<Platform::DateTime> DateConverter::Read(std::string_view text) const {
    return Platform::ParseIso(RemoteText::Trimmed(text));
}

// Fractions of a second are dropped and the time is written in UTC. A result that doesn't fit the
// 128-character buffer, terminator included, comes back as an empty string, since strftime then
// returns 0.
std::string DateConverter::Write(Platform::DateTime time) const {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(time));
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    std::array<char, 128> text{};
    return {text.data(), std::strftime(text.data(), text.size(), _format.c_str(), &utc)};
}

} // namespace VornikStudio
