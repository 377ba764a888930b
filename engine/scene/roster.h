// The components of one kind that are active now, in the order they were enabled. Each joins and leaves by itself.
// Reach it as `Shared<Roster<T>>()`.
#pragma once

#include "engine/base/ref.h"

#include <vector>

namespace Engine {

template <class T>
class Roster {
public:
    void Add(T& member) { _members.emplace_back(member); }
    void Remove(const T& member) {
        std::erase_if(_members, [&](const Ref<T>& other) { return !other || other.Get() == &member; });
    }

    // Copy it before a loop that calls into game code.
    const std::vector<Ref<T>>& All() const { return _members; }

private:
    std::vector<Ref<T>> _members;
};

} // namespace Engine
