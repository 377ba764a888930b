// An event that happens once: a handler that comes after it is called at once instead of being kept.
#pragma once

#include "engine/base/event.h"

namespace Game {

class OnceEvent {
public:
    template <class Owner, class Handler>
    void Subscribe(Owner* owner, Handler handler) {
        if (_hasHappened)
            std::invoke(handler);
        else
            _event.Subscribe(owner, std::move(handler));
    }
    void Unsubscribe(const Engine::Tracked* owner) { _event.Unsubscribe(owner); }

    bool HasHappened() const { return _hasHappened; }
    void Raise() {
        _hasHappened = true;
        Engine::Event<> handlers = std::exchange(_event, {});
        handlers();
    }

private:
    Engine::Event<> _event;
    bool _hasHappened = false;
};

} // namespace Game
