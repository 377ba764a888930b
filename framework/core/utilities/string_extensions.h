// Text for counters, timers, versions and analytics names.
#pragma once

#include "framework/core/utilities/enum_extensions.h"
#include "platform/clock.h"

namespace VornikStudio::StringExtensions {

// Numbers and times
std::string ToKiloFormat(std::int64_t number);          // "9999", "15.5K", "1.25M"
std::string GetDateTimeString(Platform::Duration span); // "05h 07m", or "07m 30s" within the hour; days are left out.
std::string ToHourAndMinutes(float seconds);            // "1H 5M"
std::string WithZero(int value);                        // "07"

// Versions
std::vector<int> ToVersionIntegerList(std::string_view version);
// Compares as many of the first three numbers as both have.
bool IsBiggerSemantic(std::string_view version, std::string_view other);

// Cutting and replacing
struct AbbreviationGroup {
    std::string value;
    std::string abbreviated;

    void Describe(Fields& fields) { fields("value", value)("abbreviated", abbreviated); }
};

enum class Comparison { Exact, IgnoreCase };

std::string Truncate(std::string_view text, std::size_t maxCharacters);
std::string Replace(std::string text, std::string_view find, std::string_view with);
std::string CheckAbbreviation(std::string text, std::span<const AbbreviationGroup> groups);
// What lies between two anchors; an empty one is the text's start or end. Throws when one is missing.
std::string Substring(std::string_view text, std::string_view from, std::string_view until,
                      Comparison comparison = Comparison::Exact);
// Empties every innermost pair of tags, keeping the tags.
std::string RemoveBetween(std::string text, std::string_view startTag, std::string_view endTag);

// Capitals and digits.
std::string RandomString(int length);

// Fills "{name}" and "{name:.2f}" from the fields of a record with `Describe`; an unknown name stays as it is.
std::string FormatFields(const std::function<void(Fields&)>& visit, std::string_view format);
template <class Record>
std::string ToString(Record record, std::string_view format) {
    return FormatFields([&](Fields& fields) { VisitField(fields, record); }, format);
}

template <class Enum>
std::string GetEnumDescription(Enum value) {
    const auto description = TypeExtensions::GetAttributeOfType(value, DescriptionsOf(value));
    return description ? std::string(*description) : throw std::invalid_argument("Item not found. (enumValue)");
}

} // namespace VornikStudio::StringExtensions
