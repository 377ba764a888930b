// Texts for an enumeration's members besides their names. Both macros follow ENGINE_ENUM_NAMES:
//
//     VORNIK_ENUM_MEMBER_TEXTS(Prize, {Money, "money_prize"}, {Duck, "rewarded_duck"})  // as servers spell them
//     VORNIK_ENUM_DESCRIPTIONS(Prize, {Money, "money"})                                  // as analytics spells them
//
// A field of an enumeration with member texts reads the text, the name or the number.
#pragma once

#include "engine/content/fields.h"
#include "framework/core/prelude.h"

namespace VornikStudio {

template <class Enum>
using EnumTexts = std::map<Enum, std::string_view>;

namespace TypeExtensions {

// In ascending order.
template <class Enum>
std::vector<Enum> Values() {
    std::vector<Enum> values = MembersOf<Enum>();
    std::ranges::sort(values);
    return values;
}

template <class Enum>
Enum ToEnum(int number) {
    return static_cast<Enum>(number);
}

// From a member's name or any number; throws for other text.
template <class Enum>
Enum ToEnum(std::string_view text) {
    if (const std::optional<Enum> named = ParseEnum<Enum>(text))
        return *named;
    if (const std::optional<int> number = ParseIntegerKey(text))
        return ToEnum<Enum>(*number);
    throw std::invalid_argument("Requested value '" + std::string(text) + "' was not found.");
}

// `table` is `MemberTextsOf(value)` or `DescriptionsOf(value)`.
template <class Enum>
std::optional<std::string_view> GetAttributeOfType(Enum value, const EnumTexts<Enum>& table) {
    const auto found = table.find(value);
    return found == table.end() ? std::nullopt : std::optional(found->second);
}

} // namespace TypeExtensions

namespace EnumExtensions {

[[noreturn]] void ThrowNoSuchMember(std::string_view text, const std::type_info& type);

// The member's text, or its name when it has none.
template <class Enum>
std::string GetEnumMemberValue(Enum value) {
    if constexpr (requires { MemberTextsOf(value); })
        if (const auto text = TypeExtensions::GetAttributeOfType(value, MemberTextsOf(value)))
            return std::string(*text);
    return std::string(NameOf(value));
}

// The lowest member with that text or name.
template <class Enum>
std::optional<Enum> FindEnumFromMemberValue(std::string_view text) {
    for (const Enum value : TypeExtensions::Values<Enum>())
        if (GetEnumMemberValue(value) == text || NameOf(value) == text)
            return value;
    return std::nullopt;
}

template <class Enum>
Enum GetEnumFromMemberValue(std::string_view text) {
    const std::optional<Enum> found = FindEnumFromMemberValue<Enum>(text);
    if (!found)
        ThrowNoSuchMember(text, typeid(Enum));
    return *found;
}

template <class Enum>
void VisitByMemberValue(Fields& fields, Enum& value) {
    if (fields.Peek() != Fields::Shape::Text)
        return Engine::VisitField<Enum>(fields, value);
    std::string text;
    fields.Value(text);
    if (const std::optional<Enum> found = FindEnumFromMemberValue<Enum>(text))
        value = *found;
    else
        fields.Fail("\"" + text + "\" is not one of this field's choices");
}

} // namespace EnumExtensions

} // namespace VornikStudio

#define VORNIK_ENUM_TEXT_TABLE(Function, Enum, ...)                                                                    \
    [[maybe_unused]] inline const ::VornikStudio::EnumTexts<Enum>& Function(Enum) {                                    \
        using enum Enum;                                                                                               \
        static const ::VornikStudio::EnumTexts<Enum> table{__VA_ARGS__};                                               \
        return table;                                                                                                  \
    }

#define VORNIK_ENUM_DESCRIPTIONS(Enum, ...) VORNIK_ENUM_TEXT_TABLE(DescriptionsOf, Enum, __VA_ARGS__)

#define VORNIK_ENUM_MEMBER_TEXTS(Enum, ...)                                                                            \
    VORNIK_ENUM_TEXT_TABLE(MemberTextsOf, Enum, __VA_ARGS__)                                                           \
    [[maybe_unused]] inline void VisitField(::Engine::Fields& fields, Enum& value) {                                   \
        ::VornikStudio::EnumExtensions::VisitByMemberValue(fields, value);                                             \
    }
