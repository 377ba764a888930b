/*
 * Splits the macro's spelled-out argument list into value and name pairs, then searches those
 * pairs linearly in either direction. The stored names are views into the text passed in.
 */
#include "engine/base/enum_names.h"

#include <algorithm>

namespace Engine {
namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

} // namespace

std::string_view EnumTable::NameOf(int value) const {
    const auto found = std::ranges::find(_members, value, &Member::value);
    // When two members share a value, the one listed first gives the name.
    return found == _members.end() ? std::string_view() : found->name;
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(_members, name, &Member::name);
    return found == _members.end() ? std::nullopt : std::optional(found->value);
}

// `names` is the macro's spelling of its arguments, which lives for the whole run.
void EnumTable::AddNext(int value, std::string_view& names) {
    const auto comma = names.find(',');
    // With "Spring, Autumn", the first call stores "Spring" and leaves " Autumn", whose leading
    // space is trimmed by the next.
    _members.push_back({value, Trimmed(names.substr(0, comma))});
    names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 1);
}

} // namespace Engine
