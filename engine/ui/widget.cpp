/*
 * Converts between an object's own units and screen pixels, using the flat part of its matrix.
 */
#include "engine/ui/widget.h"

#include <limits>

namespace Engine {

Vec2 Placement::ToLocal(Vec2 pixel) const {
    constexpr float kSmallestArea = 1e-9f;
    const glm::mat2 axes{Vec2(localToScreen[0]), Vec2(localToScreen[1])};
    if (std::abs(glm::determinant(axes)) < kSmallestArea)
        return Vec2(std::numeric_limits<float>::max());
    return glm::inverse(axes) * (pixel - Vec2(localToScreen[3]));
}

Box Placement::ScreenBox() const {
    const Vec2 half = box.Size() * 0.5f;
    // Adding absolute values bounds a turned box: 100 by 40 turned a quarter reaches 20 and 50, so
    // it covers 40 by 100.
    const Vec2 reach = glm::abs(Vec2(localToScreen[0]) * half.x) + glm::abs(Vec2(localToScreen[1]) * half.y);
    return Box::Around(ToScreen(box.Center()), reach * 2.0f);
}

} // namespace Engine
