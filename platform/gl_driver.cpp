#include "platform/gl_driver.h"

#include <dlfcn.h>
#include <link.h>

#include <array>
#include <string_view>

namespace Platform {
namespace {

// Parts of the names of the libraries that make up a driver, whichever vendor's it is.
constexpr std::array<std::string_view, 5> kDriverNames{"libEGL", "libGLES", "libglapi", "libgallium", "_dri.so"};

int Pin(dl_phdr_info* library, std::size_t, void*) {
    const std::string_view path = library->dlpi_name ? library->dlpi_name : "";
    for (const std::string_view name : kDriverNames) {
        if (path.find(name) != std::string_view::npos) {
            // Never closed: the flag holds the library in memory for good.
            dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            break;
        }
    }
    return 0;
}

} // namespace

void KeepGlDriverLoaded() {
    dl_iterate_phdr(Pin, nullptr);
}

} // namespace Platform
