// Names for an enumeration's members, so that content, saves and logs can spell them.
//
//     enum class Season { Spring, Autumn };
//     ENGINE_ENUM_NAMES(Season, Spring, Autumn)      // at namespace scope, beside the enumeration
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

// Pairs values with names by position alone: each value in the list consumes the next piece of the
// text, so both must have the same order and length.
class EnumTable {
public:
    struct Member {
        int value;
        std::string_view name;
    };

    template <class Enum>
    EnumTable(std::initializer_list<Enum> values, std::string_view commaSeparatedNames) {
        for (Enum value : values)
            AddNext(static_cast<int>(value), commaSeparatedNames);
    }

    const std::vector<Member>& Members() const { return _members; }
    std::string_view NameOf(int value) const; // Empty for a value that is no member.
    std::optional<int> ValueOf(std::string_view name) const;

private:
    void AddNext(int value, std::string_view& names);

    std::vector<Member> _members;
};

template <class Enum>
std::string_view NameOf(Enum value) {
    // EnumTableOf is found by argument-dependent lookup, which is why the macro belongs in the
    // enumeration's own namespace.
    return EnumTableOf(value).NameOf(static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    // Enum{} only selects the overload of EnumTableOf. Its value is ignored there, so zero need
    // not be a member.
    const std::optional<int> value = EnumTableOf(Enum{}).ValueOf(name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

template <class Enum>
std::vector<Enum> MembersOf() {
    std::vector<Enum> members;
    // Follows the order of the macro's arguments, not the numeric order of the values.
    for (const EnumTable::Member& member : EnumTableOf(Enum{}).Members())
        members.push_back(static_cast<Enum>(member.value));
    return members;
}

} // namespace Engine

// Expands its arguments twice, once as values and once as text. "using enum" lets the members be
// written without their enumeration's name. The table is built on the first call and shared
// afterwards.
#define ENGINE_ENUM_NAMES(Enum, ...)                                                                                   \
    [[maybe_unused]] inline const ::Engine::EnumTable& EnumTableOf(Enum) {                                             \
        using enum Enum;                                                                                               \
        static const ::Engine::EnumTable table({__VA_ARGS__}, #__VA_ARGS__);                                           \
        return table;                                                                                                  \
    }
