/*
 * Finds the camera anew on each call, so marks follow a change of camera; LandCamera can return
 * null, and both helpers below it allow for that.
 */
#include "game/world/feedback/screen_marks.h"

#include "engine/rendering/camera.h"
#include "engine/scene/scenes.h"
#include "framework/core/progress/world_marks.h"
#include "game/lands/land_system_container.h"

namespace Game {

Camera* LandCamera() {
    if (const Ref<LandSystemContainer> land = LandSystemContainer::Instance(); land && land->sceneCamera)
        return land->sceneCamera.Get();
    if (Camera* main = Camera::Main())
        return main;
    return FindFirst<Camera>();
}

// Under a camera looking straight down, up lies level, so a height of 2 moves the point 2 across
// the ground.
Vec3 AboveOnScreen(Vec3 point, float height) {
    const Camera* camera = LandCamera();
    return point + height * (camera ? camera->GetObject().Up() : kUp);
}

Vec3 ScreenPointOf(const Object& mark, Vec3 worldPoint) {
    const Camera* camera = LandCamera();
    return camera ? PositionOverWorld(mark, *camera, worldPoint) : mark.Position();
}

} // namespace Game
