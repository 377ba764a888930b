/*
 * Searches object trees by name with a queue, and moves objects over several frames with a
 * routine. `DoGlobalMove` runs that routine on a component, for the component's own object.
 */
#include "framework/core/utilities/transform_extensions.h"

#include "engine/scene/time.h"
#include "framework/core/utilities/number_extensions.h"

#include <deque>

namespace VornikStudio::TransformExtensions {

// The shallowest match wins, and among equals the one queued first. Null means that neither
// `parent` nor anything below it has the name.
Object* FindDeepComponentInChildren(Object& parent, std::string_view name) {
    for (std::deque<Object*> queue{&parent}; !queue.empty(); queue.pop_front()) {
        Object* next = queue.front();
        if (next->Name() == name)
            return next;
        queue.insert(queue.end(), next->Children().begin(), next->Children().end());
    }
    return nullptr;
}

// Gives at most one match per direct child, and `parent` itself is not tested.
std::vector<Object*> FindDeepComponentsInChildren(const Object& parent, std::string_view name) {
    std::vector<Object*> found;
    for (Object* child : parent.Children())
        if (Object* match = FindDeepComponentInChildren(*child, name))
            found.push_back(match);
    return found;
}

Routine StartTween(Ref<Object> object, Ref<Object> target, float seconds, std::function<void()> onComplete) {
    const Vec3 start = object->Position();
    // Until a target has been seen the end is the start, so without one the object stays in place.
    Vec3 end = start;
    for (float timer = 0; object;) {
        timer += Time::Delta();
        if (target)
            end = target->Position();
        // With `seconds` at 1 and frames of 0.4, the timer reads 0.4, 0.8, 1.2: the third frame
        // sets the end position, and the loop stops after one more wait.
        const bool hasArrived = timer > seconds;
        object->SetPosition(timer >= seconds ? end : Lerp(start, end, NumberExtensions::EaseInCubic(timer / seconds)));
        co_await NextFrame();
        if (hasArrived)
            break;
    }
    // The object may vanish during a wait, and then `onComplete` is not called.
    if (object && onComplete)
        onComplete();
}

RoutineHandle DoGlobalMove(Component& component, Ref<Object> target, float seconds, std::function<void()> onComplete) {
    return component.Start(StartTween(component.GetObject(), target, seconds, std::move(onComplete)));
}

} // namespace VornikStudio::TransformExtensions
