// The SDK's small helpers: clocks, ids, the request signature, name conversions and version comparison.
#pragma once

#include "engine/base/enum_names.h"
#include "platform/json.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ZephrinSDK::Core {

enum class VersionComparisonResult { Lesser = -1, Equal = 0, Greater = 1 };

// The system languages in the order devices number them.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Hindi,
    Unknown
};

namespace Utils {

// The device's UTC clock since 1970.
std::int64_t TimestampMilliseconds();
std::int64_t TimestampSeconds();
std::int64_t TimestampMicroseconds();
std::int64_t ToSeconds(std::int64_t milliseconds); // Truncated toward zero.

// Lower-case hex HMAC-SHA256 of `data` keyed with `secretKey`.
std::string GenerateHash(std::string_view data, std::string_view secretKey);
// A new ULID: 26 characters of Crockford base 32, time first.
std::string GenerateUlid();

// The two upper-case letters the backend knows a language by; some are older codes ("IW", "IN"), and languages it
// has no code for read as "EN".
std::string_view GetISOCodeBy(SystemLanguage language);
// The language of a locale name such as "de_DE"; Unknown when it names none of the list.
SystemLanguage SystemLanguageOf(std::string_view locale);
// "ARM64" or "ARM" for a processor whose type names ARM, "unsupported_identifier" for one that does not say ("n/a"),
// else "x86_64" or "x86", by the width of this process.
std::string DeviceCpuArch(std::string_view processorType, bool is64BitProcess = sizeof(void*) == 8);

// Form-style URL escaping with blanks as "%20", for mail links.
std::string ReplaceEscapeCharsForUrl(std::string_view text);

void PauseGame();
void ResumeGame();

// Readers of loosely typed JSON objects: the default when the object, the key or a usable value is missing.
std::string GetStringFromDictionary(const Platform::Json& object, std::string_view key, std::string fallback = "");
std::int64_t GetLongFromDictionary(const Platform::Json& object, std::string_view key, std::int64_t fallback);
bool GetBoolFromDictionary(const Platform::Json& object, std::string_view key, bool fallback);

} // namespace Utils

namespace StringExtensions {
std::string ToSnakeCase(std::string_view text);  // "AttUpdate" → "att_update"
std::string ToPascalCase(std::string_view text); // "att_update" → "AttUpdate"
} // namespace StringExtensions

namespace EnumExtensions {

// The member of that name or number; member 0 when none matches.
template <class Enum>
Enum ToEnum(std::string_view text, bool ignoreCase) {
    for (const Engine::EnumTable::Member& member : EnumTableOf(Enum{}).Members()) {
        const bool same = ignoreCase
                              ? std::ranges::equal(member.name, text,
                                                   [](char a, char b) { return std::tolower(a) == std::tolower(b); })
                              : member.name == text;
        if (same || std::to_string(member.value) == text)
            return static_cast<Enum>(member.value);
    }
    return Enum{};
}

template <class Enum>
std::string ToSnakeCaseString(Enum value) {
    return StringExtensions::ToSnakeCase(Engine::NameOf(value));
}

} // namespace EnumExtensions

namespace VersionCheckUtils {
// Piece by piece as numbers; a missing piece is 0, one that is no number counts as 0; an empty side is Equal.
VersionComparisonResult CompareVersions(std::string_view a, std::string_view b);
} // namespace VersionCheckUtils

} // namespace ZephrinSDK::Core
