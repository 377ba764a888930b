// Delivers components' callbacks in the right order, and carries out destruction at the end of the frame.
// Only the engine talks to it, as `Shared<Lifecycle>()`.
#pragma once

#include "engine/scene/object.h"

#include <exception>
#include <span>

namespace Engine {

// Logs the exception in flight as an error of `culprit` (a component, an object or null).
void ReportFailure(const Tracked* culprit, const std::exception& error);

// Calls into game code: a failure is logged and the frame goes on.
template <class Action>
void Guarded(const Tracked* culprit, Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        ReportFailure(culprit, error);
    }
}

class Lifecycle {
public:
    enum class Contact { Enter, Stay, Exit };

    int NextId() { return ++_lastId; }

    // Brings the active flags below `roots` up to date and makes the calls that follow from the change.
    void Wake(std::span<Object* const> roots);
    void Refresh(Component& component);

    void RunStarts();
    void RunPhysicsStep();
    void RunUpdate();
    void RunLateUpdate();

    // Tells the active components of `object` about a trigger contact with `other`.
    static void SendContact(Contact contact, Object& object, Collider& other);
    static void SendPause(bool paused);
    static void SendFocus(bool focused);
    static void SendQuit();

    void Doom(Object& object);
    void Doom(Component& component);
    void DestroyDoomed();

private:
    struct Ticker {
        Ref<Component> component;
        int order;
    };

    void UpdateFlags(Object& object, std::vector<Ref<Component>>& affected);
    void Tick(bool Component::*wants, void (Component::*step)());
    void Finish(Component& component);
    void Free(Object& object);

    std::vector<Ref<Component>> _waiting; // Enabled since the last RunStarts.
    std::vector<Ticker> _tickers;
    std::vector<Ticker> _joining; // Listed since the last tick began, so that a tick's own list holds still.
    std::vector<Ref<Object>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    int _lastId = 0;
};

} // namespace Engine
