// Components that hear an event asset while they are enabled, and pass it on to the methods bound in content:
//     "VoidEventListener": { "gameEvent": "events#first_touch", "eventResponse": [{ "target": ".", "call": "Hide" }] }
#pragma once

#include "engine/content/fields.h"
#include "framework/core/events/game_events.h"

namespace VornikStudio {

// The methods bound in content that a listener passes its event on to.
using VoidEventResponse = Event<const Void&>;
using IntEventResponse = Event<const int&>;
using FloatEventResponse = Event<const float&>;
using ObjectEventResponse = Event<const std::any&>;
using SceneEventResponse = Event<const std::string&>;

template <class T, class EventAsset>
class BaseEventListener : public Component, public IGameEventListener<T> {
public:
    Event<const T&> eventResponse;

    void Describe(Fields& fields) override { fields("gameEvent", _gameEvent)("eventResponse", eventResponse); }

    Ref<EventAsset> GameEvent() const { return _gameEvent; }
    void SetGameEvent(Ref<EventAsset> gameEvent) {
        OnDisable();
        _gameEvent = gameEvent;
        if (IsActive())
            OnEnable();
    }

    void OnEventRaised(const T& item) override { eventResponse(item); }

private:
    void OnEnable() override {
        if (_gameEvent)
            _gameEvent->AddListener(*this);
    }
    void OnDisable() override {
        if (_gameEvent)
            _gameEvent->RemoveListener(*this);
    }

    Ref<EventAsset> _gameEvent;
};

class VoidEventListener : public BaseEventListener<Void, VoidEvent> {};
class IntEventListener : public BaseEventListener<int, IntEvent> {};
class FloatEventListener : public BaseEventListener<float, FloatEvent> {};
class ObjectEventListener : public BaseEventListener<std::any, ObjectEvent> {};
class SceneEventListener : public BaseEventListener<std::string, SceneEvent> {};

} // namespace VornikStudio
