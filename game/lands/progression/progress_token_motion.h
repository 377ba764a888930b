// How a star or a diamond behaves between being spawned and being picked up: it jumps from where it popped out to
// where it lands, and there it waits, its face bobbing and its model turning, until the player walks over it. Its
// template has a first child (the face) and below that the model.
#pragma once

#include "engine/math/vectors.h"
#include "engine/scene/object.h"
#include "game/prelude.h"

namespace Engine {
class ObjectTemplate;
class ParticleSystem;
} // namespace Engine

namespace VornikStudio {
class ResourceItem;
}

namespace Game {

// The endless bob and turn of a token lying in the world.
void IdleProgressToken(Object& token);

// Jumps the token to `dropPosition`; it may be picked up once it has landed, not before.
void DropProgressToken(ResourceItem& token, Vec3 dropPosition);

// The token's face turns to the land's camera, which looks down at one fixed angle for the whole land.
void FaceLandCamera(Object& token);

// The sound of a token taken, from the sound manager's list; none when empty.
void PlayTokenSound(const std::string& sound);

// Moves the manager's one sparkle effect to `position` and plays it there; nothing without one.
void PlaySparklesAt(ParticleSystem* sparkles, Vec3 position);

// A token of its own rather than a pooled one, so that it ends with the land it lies in; shown at `position`.
Object& CreateProgressToken(const ObjectTemplate& source, Vec3 position);

} // namespace Game
