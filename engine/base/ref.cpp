/*
 * Throws the std::logic_error for a dereferenced empty handle, naming the place.
 */
#include "engine/base/ref.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Engine {

void ThrowEmptyRef(const char* where) {
    throw std::logic_error(fmt::format("used a reference whose target is gone, in {}", where));
}

} // namespace Engine
