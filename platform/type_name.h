#pragma once

#include <string>
#include <typeindex>

namespace Platform {

// A type's name as written in the source, for error messages.
std::string TypeName(std::type_index type);

} // namespace Platform
