#include "engine/ui/view.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "platform/input.h"

namespace Engine {

Vec2 ScreenPixels() {
    return glm::max(Service<Platform::Input>().ScreenSize(), 1);
}

float PixelsPerLayoutUnit() {
    const Vec2 ratio = ScreenPixels() / Canvas::kLayoutSize;
    return std::min(ratio.x, ratio.y);
}

std::optional<CameraView> MainCameraView() {
    return std::nullopt;
}

Mat4 MainCameraToScreen() {
    return {Vec4(0), Vec4(0), Vec4(0), Vec4(0, 0, 2, 1)};
}

} // namespace Engine
