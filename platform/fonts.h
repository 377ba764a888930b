#pragma once

#include <string>
#include <string_view>

namespace Platform {

// The bytes of an installed font, by its path below the system's font folder. Throws FileError.
std::string ReadSystemFont(std::string_view path);

} // namespace Platform
