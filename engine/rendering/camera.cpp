/*
 * Builds the matrix of an orthographic view from its object's position and rotation, and converts
 * points between the world, the viewport and the screen. Enabled cameras enter a shared roster and
 * leave it when disabled; the main camera is the roster's last. Conversions read the screen size
 * afresh on each call, so a resize needs no notice.
 */
#include "engine/rendering/camera.h"

#include "engine/content/fields.h"
#include "engine/scene/roster.h"
#include "engine/scene/world.h"
#include "platform/input.h"

#include <glm/gtx/transform.hpp>

namespace Engine {
namespace {

// At least one pixel each way, since callers divide by the height.
Vec2 ScreenSize() {
    return glm::max(Service<Platform::Input>().ScreenSize(), 1);
}

} // namespace

Camera* Camera::Main() {
    const auto& cameras = Shared<Roster<Camera>>().All();
    return cameras.empty() ? nullptr : cameras.back().Get();
}

void Camera::Describe(Fields& fields) {
    fields("orthographicSize", orthographicSize)("nearPlane", nearPlane)("farPlane", farPlane)("background",
                                                                                               background);
    if (orthographicSize <= 0 || farPlane <= nearPlane)
        fields.Fail("the view must have a size and a depth");
}

void Camera::OnEnable() {
    Shared<Roster<Camera>>().Add(*this);
}

void Camera::OnDisable() {
    Shared<Roster<Camera>>().Remove(*this);
}

Mat4 Camera::ViewProjection() const {
    return ViewProjection(ScreenSize().x / ScreenSize().y);
}

// The view undoes the object's translation, then its rotation; its scale plays no part. At 16:9 a
// size of 13 shows about 46 by 26 metres.
Mat4 Camera::ViewProjection(float widthOverHeight) const {
    const Vec2 half = Vec2(widthOverHeight, 1) * orthographicSize;
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane) *
           glm::mat4_cast(glm::inverse(GetObject().Rotation())) * glm::translate(-GetObject().Position());
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    // An orthographic matrix leaves w at 1, so no divide is needed.
    const Vec2 clip = ViewProjection() * Vec4(point, 1);
    return {clip * 0.5f + 0.5f, glm::dot(point - GetObject().Position(), GetObject().Forward())};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 viewport = WorldToViewport(point);
    return {Vec2(viewport.x, 1 - viewport.y) * ScreenSize(), viewport.z};
}

Ray Camera::ScreenToRay(Vec2 pixel) const {
    // Metres from the middle of the screen: with a size of 13 and 1080 rows, a pixel is 26 / 1080,
    // about 0.024.
    const Vec2 offset = (pixel - ScreenSize() * 0.5f) * (2 * orthographicSize / ScreenSize().y);
    const Object& object = GetObject();
    // Pixel rows grow downward, hence the minus. Rays are parallel, so the pixel moves only the
    // origin.
    return {object.Position() + object.Right() * offset.x - object.Up() * offset.y, object.Forward()};
}

} // namespace Engine
