// The checked weak handle: how anything refers to an object, component or asset that it does not own.
// It reads as empty once its target is gone, and using an empty one throws.
#pragma once

#include "engine/base/tracked.h"

#include <concepts>
#include <cstddef>

namespace Engine {

[[noreturn]] void ThrowEmptyRef(const char* where);

// `T` may be only declared where the handle is stored, and may be an interface that a tracked class implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _life(target ? LifeOf(*target) : Life()) {}
    Ref(T& target) : Ref(&target) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : _target(other.Get()), _life(other.GetLife()) {}

    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return _life.IsAlive(); }

    T* operator->() const {
        if (!_life.IsAlive())
            ThrowEmptyRef(__PRETTY_FUNCTION__);
        return _target;
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !*this; }

    const Life& GetLife() const { return _life; }

private:
    static const Life& LifeOf(T& target) { return dynamic_cast<const Tracked&>(target).GetLife(); }

    T* _target = nullptr;
    Life _life;
};

} // namespace Engine
