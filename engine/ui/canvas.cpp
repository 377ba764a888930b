/*
 * Ties a canvas to the view it is shown through. FollowView poses and sizes the outermost canvas
 * from the camera or the screen, and WorldToScreen later undoes that pose to reach pixels. A
 * nested canvas is left where its parents put it and reads its space from the root, so OnEnable
 * must find `_outer` before it calls FollowView.
 */
#include "engine/ui/canvas.h"

#include "engine/content/fields.h"
#include "engine/rendering/camera.h"
#include "engine/ui/input_router.h"
#include "engine/ui/interface.h"
#include "engine/ui/view.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

Canvas::Canvas() : Rect(Vec2(0), Vec2(1), Vec2(0)) {}

void Canvas::Describe(Fields& fields) {
    Rect::Describe(fields);
    fields("space", _space)("sortOrder", sortOrder)("planeDistance", _planeDistance)("onTop", _onTop)("camera",
                                                                                                      _camera);
}

void Canvas::SetCamera(Camera* camera) {
    _camera = camera;
}

Camera* Canvas::GetCamera() const {
    return _camera.Get();
}

Mat4 Canvas::WorldToScreen() const {
    if (IsInWorld())
        return MainCameraToScreen();

    // Through the root's own pose, so that it covers the screen exactly wherever the camera has gone since.
    const float scale = PixelsPerLayoutUnit();
    const Mat4 centered = glm::translate(Mat4(1), Vec3(ScreenPixels() * 0.5f, 0));
    // The inverse gives layout units about the canvas centre. At scale 1 on a 1080 by 1920 screen,
    // (100, 200) lands on pixel (640, 760): y flips because pixels count downwards, and the zero
    // flattens depth.
    return glm::scale(centered, {scale, -scale, 0}) * glm::inverse(Root().GetObject().WorldMatrix());
}

void Canvas::OnEnable() {
    const Object* parent = GetObject().Parent();
    _outer = parent ? parent->GetInParents<Canvas>() : nullptr;
    Shared<InputRouter>();
    Shared<Interface>()._canvases.emplace_back(this);
    FollowView();
    Rect::OnEnable();
}

void Canvas::OnDisable() {
    std::erase(Shared<Interface>()._canvases, this);
    Rect::OnDisable();
}

void Canvas::FollowView() {
    if (_outer || _space == CanvasSpace::World)
        return;

    Object& object = GetObject();
    std::optional<CameraView> camera;
    // Stays empty in screen space, which leads to the pixel branch at the end.
    if (_space != CanvasSpace::Screen)
        camera = _camera ? ViewOf(_camera.Get()) : MainCameraView();
    if (_space == CanvasSpace::Billboard) {
        // Without a camera a billboard keeps its last rotation.
        if (camera)
            object.SetRotation(camera->rotation);
        return;
    }

    const Vec2 pixels = ScreenPixels();
    const float pixelsPerUnit = PixelsPerLayoutUnit();
    // Comes before the scale below, which divides by the resulting height.
    SetSize(pixels / pixelsPerUnit);
    if (camera) {
        object.SetPosition(camera->position + camera->rotation * kForward * _planeDistance);
        object.SetRotation(camera->rotation);
        // A camera height of 9.6 over 1920 units gives 0.005 for each unit.
        object.SetLocalScale(camera->height / OwnSize().y);
    } else {
        object.SetPosition({pixels * 0.5f, 0});
        object.SetLocalScale(pixelsPerUnit);
    }
}

} // namespace Engine
