// Marks on a screen canvas that stand over a point of the world: the recycler's dial, the dial over a sleeping guest,
// and a dirty table's dial and exclamation mark. They follow the camera that the land draws with.
#pragma once

#include "engine/math/vectors.h"
#include "game/prelude.h"

namespace Engine {
class Camera;
class Object;
} // namespace Engine

namespace Game {

// The land's scene camera; in a scene wired without a land, the main camera or else the first one found.
Camera* LandCamera();
// `height` above `point` along the camera's up, so that a mark over a thing stays over it from any view; along the
// world's up without a camera.
Vec3 AboveOnScreen(Vec3 point, float height);
// Where `mark`, on its canvas, shows `worldPoint`; without a camera to show it, where the mark already is.
Vec3 ScreenPointOf(const Object& mark, Vec3 worldPoint);

} // namespace Game
