// What the interface needs to know of the screen and the main camera.
#pragma once

#include "engine/math/vectors.h"

#include <optional>

namespace Engine {

class Camera;

struct CameraView {
    Vec3 position;
    Quat rotation;
    float height; // Metres from the bottom of the view to its top.
};

Vec2 ScreenPixels();
float PixelsPerLayoutUnit();

std::optional<CameraView> ViewOf(const Camera* camera); // None for no camera.
std::optional<CameraView> MainCameraView();
// To screen pixels (top left, y down) and depth from -1 to 1. With no camera, everything is beyond the far end.
Mat4 MainCameraToScreen();

} // namespace Engine
