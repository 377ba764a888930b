/*
 * Finds services by walking the entries from newest to oldest, so the last one provided for a type
 * wins.
 */
#include "platform/host.h"

#include "platform/type_name.h"

#include <ranges>
#include <stdexcept>

namespace Platform {

Host::~Host() {
    // A vector's own destructor promises no order; popping lets a service still use earlier ones
    // while it ends.
    while (!_services.empty())
        _services.pop_back();
}

void* Host::Find(std::type_index type) const {
    const std::size_t hash = type.hash_code();
    for (const Entry& entry : _services | std::views::reverse)
        if (entry.hash == hash && entry.type == type)
            return entry.service.get();
    return nullptr;
}

void* Host::Get(std::type_index type) const {
    if (void* service = Find(type))
        return service;
    throw std::logic_error("the host provides no " + TypeName(type));
}

} // namespace Platform
