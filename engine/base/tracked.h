// The base of everything that handles, subscriptions, routines and tweens may depend on.
// Whoever holds its `Life` can tell, for as long as it likes, whether the thing is still there.
#pragma once

#include <utility>

namespace Engine {

// A shared view of one "still alive" flag. The game has one thread, so the count is not atomic.
class Life {
public:
    Life() = default;
    Life(const Life& other) : _flag(other._flag) {
        if (_flag)
            ++_flag->holders;
    }
    Life(Life&& other) noexcept : _flag(std::exchange(other._flag, nullptr)) {}
    Life& operator=(Life other) noexcept {
        std::swap(_flag, other._flag);
        return *this;
    }
    ~Life() {
        if (_flag && --_flag->holders == 0)
            delete _flag;
    }

    bool IsAlive() const { return _flag && _flag->alive; }
    bool operator==(const Life&) const = default;

private:
    friend class Tracked;
    struct Flag {
        int holders = 1;
        bool alive = true;
    };
    Flag* _flag = nullptr;
};

// Components, objects and assets are tracked. A plain class derives from this to own subscriptions or tweens.
class Tracked {
public:
    Tracked() { _life._flag = new Life::Flag; }
    Tracked(const Tracked&) : Tracked() {} // A copy is another thing, with a life of its own.
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { EndLife(); }

    const Life& GetLife() const { return _life; }

protected:
    // Empties every handle ahead of the destructor.
    void EndLife() { _life._flag->alive = false; }

private:
    Life _life;
};

} // namespace Engine
