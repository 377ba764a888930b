/*
 * Builds the exception for text that matches no member, naming both the text and the enumeration's
 * type.
 */
#include "framework/core/utilities/enum_extensions.h"

#include "platform/type_name.h"

#include <fmt/format.h>

namespace VornikStudio::EnumExtensions {

void ThrowNoSuchMember(std::string_view text, const std::type_info& type) {
    throw std::invalid_argument(
        fmt::format("No enum member value or name matches '{}' in '{}'", text, Platform::TypeName(type)));
}

} // namespace VornikStudio::EnumExtensions
