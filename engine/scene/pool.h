// Reuses copies of templates. A copy is created once, enabled at every spawn and disabled at every despawn.
// Resting copies survive the unloading of scenes; spawned ones end with the scene they are in.
#pragma once

#include "engine/content/template.h"

namespace Engine::Pool {

// `position` and `rotation` are in the world; the scale is the template's.
Object& Spawn(const ObjectTemplate& source, Vec3 position, Quat rotation, Object* parent);

template <class T>
T& Spawn(const Template<T>& source, Vec3 position, Quat rotation = kNoRotation, Object* parent = nullptr) {
    return PartOf<T>(Spawn(source.Source(), position, rotation, parent));
}

// At the template's own pose, relative to `parent`.
Object& Spawn(const ObjectTemplate& source, Object* parent);

template <class T>
T& Spawn(const Template<T>& source, Object* parent = nullptr) {
    return PartOf<T>(Spawn(source.Source(), parent));
}

// Despawning twice is harmless. An object that came from no pool is deactivated and destroyed.
void Despawn(Object& object);
void Despawn(Object& object, float afterSeconds);
inline void Despawn(Component& component) {
    Despawn(component.GetObject());
}

} // namespace Engine::Pool
