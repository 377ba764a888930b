/*
 * Tries the two folders in order, so a font in /usr/share/fonts hides one of the same path in
 * /usr/local/share/fonts.
 */
#include "platform/fonts.h"

#include "platform/files.h"

#include <fmt/format.h>

namespace Platform {

std::string ReadSystemFont(std::string_view path) {
    for (const std::filesystem::path folder : {"/usr/share/fonts", "/usr/local/share/fonts"})
        if (std::filesystem::exists(folder / path))
            return ReadFile(folder / path);
    throw FileError(fmt::format("the font {} is not installed", path));
}

} // namespace Platform
