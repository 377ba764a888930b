/*
 * Demangles a type's name through the C++ ABI, falling back to the raw name when that fails.
 */
#include "platform/type_name.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Platform {

std::string TypeName(std::type_index type) {
    // The demangler allocates with malloc, hence free.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

} // namespace Platform
