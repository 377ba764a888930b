// Turning objects toward or away from a target, searching them by name, and flying one to another.
#pragma once

#include "engine/scene/object.h"
#include "framework/core/prelude.h"

namespace VornikStudio::TransformExtensions {

// A point, or wherever an object is now.
struct Target {
    Target(Vec3 point) : position(point) {}
    Target(const Object& object) : position(object.Position()) {}

    Vec3 position;
};

inline Quat GetLookAtRotation(const Object& self, Target target) {
    return Facing(target.position - self.Position());
}
inline Quat GetLookAwayFromRotation(const Object& self, Target target) {
    return Facing(self.Position() - target.position);
}
inline void LookAt(Object& self, Target target) {
    self.LookAt(target.position);
}
inline void LookAwayFrom(Object& self, Target target) {
    self.SetRotation(GetLookAwayFromRotation(self, target));
}

// Breadth first, starting with `parent` itself.
Object* FindDeepComponentInChildren(Object& parent, std::string_view name);
// The first match within each child.
std::vector<Object*> FindDeepComponentsInChildren(const Object& parent, std::string_view name);
// A copy, which stays as it is while children come and go.
inline std::vector<Object*> GetChildren(const Object& parent) {
    return parent.Children();
}

// Gathers speed toward `target`, following it as it moves, and calls `onComplete` a frame after arriving.
// Should the target vanish, the flight ends where it was last seen.
Routine StartTween(Ref<Object> object, Ref<Object> target, float seconds, std::function<void()> onComplete = {});
RoutineHandle DoGlobalMove(Component& component, Ref<Object> target, float seconds,
                           std::function<void()> onComplete = {});

} // namespace VornikStudio::TransformExtensions
