/*
 * Describes the screen and camera in the units the interface works in, asking afresh on each call.
 */
#include "engine/ui/view.h"

#include "engine/rendering/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "platform/input.h"

namespace Engine {

Vec2 ScreenPixels() {
    // At least 1 on each axis, so the aspect ratio below never divides by zero.
    return glm::max(Service<Platform::Input>().ScreenSize(), 1);
}

float PixelsPerLayoutUnit() {
    const Vec2 ratio = ScreenPixels() / Canvas::kLayoutSize;
    // The smaller ratio lets the whole layout area fit on both axes.
    return std::min(ratio.x, ratio.y);
}

std::optional<CameraView> MainCameraView() {
    return ViewOf(Camera::Main());
}

std::optional<CameraView> ViewOf(const Camera* camera) {
    if (!camera)
        return std::nullopt;
    const Object& object = camera->GetObject();
    // The orthographic size is half the height: 5 gives 10.
    return CameraView{object.Position(), object.Rotation(), 2 * camera->orthographicSize};
}

Mat4 MainCameraToScreen() {
    const Camera* camera = Camera::Main();
    if (!camera)
        return {Vec4(0), Vec4(0), Vec4(0), Vec4(0, 0, 2, 1)};
    // From the camera's clip space, with y up, to pixels from the top left; the depth stays as the scenery's.
    const Vec2 half = ScreenPixels() * 0.5f;
    Mat4 toPixels(1);
    // On a screen 1920 wide, x from -1 to 1 becomes 0 to 1920; the negative y scale puts 1 at the
    // top.
    toPixels[0][0] = half.x;
    toPixels[1][1] = -half.y;
    toPixels[3] = Vec4(half, 0, 1);
    return toPixels * camera->ViewProjection(half.x / half.y);
}

} // namespace Engine
