// How one remote text becomes a field of `RemoteConfig`. Every remote value arrives as text, and maps, records and
// lists carry JSON inside it. A converter throws ContentError for text that does not fit, having changed nothing;
// `kRejectsRecord` says whether that costs the whole remote record or only the one field.
#pragma once

#include "engine/content/records.h"
#include "framework/core/utilities/enum_extensions.h"
#include "platform/clock.h"

namespace VornikStudio {

namespace RemoteText {

// A number outside its field's range. It costs only its own key, whatever kind of key that is.
class OutOfRange : public ContentError {
public:
    using ContentError::ContentError;
};

std::string_view Trimmed(std::string_view text);
// The errors leave the value out: it may be a tester's id or an address.
[[noreturn]] void Reject(std::string_view key, std::string_view expected);
// A number is no secret: the error quotes the start of it.
[[noreturn]] void RejectOutOfRange(std::string_view key, NumberRange range, std::string_view number);

// Numbers outside `range`, or outside the ranges that records give their own fields, reject the value.
template <class T>
T ReadJson(std::string_view key, std::string_view text, NumberRange range = {}) {
    if (Trimmed(text) == "null")
        Reject(key, "a value");
    T value{};
    ReadJsonText(text, key,
                 [&value, range](Fields& fields) { fields.InRange(range, [&] { VisitField(fields, value); }); });
    return value;
}

} // namespace RemoteText

// Maps and records. A bad one leaves its field at the default and the other keys apply.
struct DictionaryConverter {
    static constexpr bool kRejectsRecord = false;

    template <class T>
    static void Read(std::string_view key, std::string_view text, T& field, NumberRange range = {}) {
        field = RemoteText::ReadJson<T>(key, text, range);
    }
};

// Lists. A bad one rejects the whole remote record, as a bad plain value does.
struct StringListConverter {
    static constexpr bool kRejectsRecord = true;

    template <class T>
    static void Read(std::string_view key, std::string_view text, T& field, NumberRange range = {}) {
        field = RemoteText::ReadJson<T>(key, text, range);
    }
};

// For list-valued keys that hold lists; none does yet.
using ArrayListConverter = StringListConverter;

// Enumerations, by member text ("moneybag_rewarded") or name ("MoneybagRewarded"). A text that names no member
// leaves the field as it was rather than failing the record around it.
struct EnumConverter {
    template <class Enum>
    static void Read(std::string_view text, Enum& field) {
        if (const std::optional<Enum> found = EnumExtensions::FindEnumFromMemberValue<Enum>(RemoteText::Trimmed(text)))
            field = *found;
    }
};

// Calendar times: read from any ISO 8601 text, written in the format it was made with ("%Y-%m-%d %H:%M:%S").
// No remote key holds a time yet.
class DateConverter {
public:
    explicit DateConverter(std::string format) : _format(std::move(format)) {}

    std::optional<Platform::DateTime> Read(std::string_view text) const;
    std::string Write(Platform::DateTime time) const;

private:
    std::string _format;
};

} // namespace VornikStudio
