// Event assets: code raises one, and listeners in any scene hear it, with neither knowing the other.
// The listener that registered last hears first.
#pragma once

#include "engine/content/asset.h"
#include "framework/core/prelude.h"

#include <algorithm>
#include <any>
#include <vector>

namespace VornikStudio {

struct Void {};

// Implemented by tracked classes only.
template <class T>
class IGameEventListener {
public:
    virtual ~IGameEventListener() = default;
    virtual void OnEventRaised(const T& item) = 0;
};

template <class T>
class BaseEvent : public Asset {
public:
    using Listener = IGameEventListener<T>;

    void Raise(const T& item) {
        // Walking a copy lets a listener remove any other without one being skipped or called twice.
        const std::vector<Ref<Listener>> listeners = _eventListeners;
        for (auto listener = listeners.rbegin(); listener != listeners.rend(); ++listener)
            if (*listener && Has(**listener))
                (*listener)->OnEventRaised(item);
    }

    void AddListener(Listener& listener) {
        if (!Has(listener))
            _eventListeners.emplace_back(listener);
    }

    void RemoveListener(Listener& listener) {
        std::erase_if(_eventListeners, [&](const Ref<Listener>& entry) { return !entry || entry.Get() == &listener; });
    }

private:
    bool Has(const Listener& listener) const {
        return std::ranges::any_of(_eventListeners, [&](const auto& entry) { return entry.Get() == &listener; });
    }

    std::vector<Ref<Listener>> _eventListeners;
};

class VoidEvent : public BaseEvent<Void> {
public:
    void Raise(const Void& item = {}) { BaseEvent::Raise(item); }
};

class IntEvent : public BaseEvent<int> {};
class FloatEvent : public BaseEvent<float> {};
// By convention a tracked thing travels as a pointer to it.
class ObjectEvent : public BaseEvent<std::any> {};
// Carries the scene's name, which outlives an unloaded scene.
class SceneEvent : public BaseEvent<std::string> {};

} // namespace VornikStudio
