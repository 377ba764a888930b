// A piece of behaviour or data on an object. Subclasses list their designer fields in `Describe` and override the
// callbacks they need; the world calls those, and logs and survives whatever they throw.
#pragma once

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/routines/routine.h"

#include <functional>
#include <vector>

namespace Engine {

class Collider;
class Fields;
class Object;
class Rect;
class Widget;

class Component : public Tracked {
public:
    Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void Describe(Fields&) {}

    // Lower runs first, in creation and in every frame.
    virtual int ExecutionOrder() const { return 0; }

    // The interface asks this of every component of every object that it walks, many times a frame, and a virtual
    // call answers at a small share of a cast's cost.
    virtual Widget* AsWidget() { return nullptr; }
    virtual Rect* AsRect() { return nullptr; }

    Object& GetObject() const { return *_object; }
    int Id() const { return _id; } // Unique in the run.

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActive() const { return _live; } // Enabled, on an object that is active in the scene.
    void Destroy();                         // This component alone, at the end of the frame.

    // Routines and delayed calls end when the object is deactivated; on an inactive object they never begin.
    RoutineHandle Start(Routine routine);
    RoutineHandle After(float seconds, std::function<void()> action);
    void StopRoutines();

protected:
    // Once, when the object first becomes active. Fields are loaded by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first frame in which the component is active.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // Only if OnCreate has run.
    virtual void OnDestroy() {}

    // For a contact of any collider on this object; `other` is the collider that it touches. Contacts stay by the
    // hundred each step, so reaching this body of OnTriggerStay takes the component off their list, as for a step's.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) { _wantsContactStay = false; }
    virtual void OnTriggerExit(Collider& /*other*/) {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Lifecycle;
    friend class Object;

    // Reaching one of these bodies shows that the class has no override, and takes it off that step's list.
    virtual void OnPhysicsStep() { _wantsPhysicsStep = false; }
    virtual void OnUpdate() { _wantsUpdate = false; }
    virtual void OnLateUpdate() { _wantsLateUpdate = false; }

    Object* _object = nullptr;
    std::vector<RoutineHandle> _routines;
    int _id;
    bool _enabled = true;
    bool _live = false;
    bool _created = false;
    bool _started = false;
    bool _destroyed = false;
    bool _listed = false;
    bool _wantsPhysicsStep = true;
    bool _wantsUpdate = true;
    bool _wantsLateUpdate = true;
    bool _wantsContactStay = true;
};

} // namespace Engine
