/*
 * Links a component to the shared Lifecycle, which runs its callbacks and destruction, and to the
 * fibers that run its routines. It keeps handles to its running routines so that they can be
 * stopped together.
 */
#include "engine/scene/component.h"

#include "engine/routines/fiber.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/object.h"

namespace Engine {
namespace {

Routine CallAfter(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

} // namespace

Component::Component() : _id(Shared<Lifecycle>().NextId()) {}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled && _object)
        Shared<Lifecycle>().Refresh(*this);
}

void Component::Destroy() {
    Shared<Lifecycle>().Doom(*this);
}

RoutineHandle Component::Start(Routine routine) {
    if (!_object || !_object->IsActive() || _destroyed)
        return {};
    // Handles of ended routines are cleared out at each start, which keeps the list from growing
    // without end.
    std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    RoutineHandle handle = Fiber::Start(std::move(routine), *this);
    if (handle.IsRunning())
        _routines.push_back(handle);
    return handle;
}

RoutineHandle Component::After(float seconds, std::function<void()> action) {
    return Start(CallAfter(seconds, std::move(action)));
}

void Component::StopRoutines() {
    // The list is emptied before anything is stopped, so code run by the stopping can change
    // _routines without disturbing this loop.
    for (RoutineHandle& handle : std::exchange(_routines, {}))
        handle.Stop();
}

} // namespace Engine
