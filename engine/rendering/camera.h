// An orthographic view along its object's forward axis. The renderer and the interface use the main one.
// Screen points are pixels from the top left corner, as input gives them.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace Engine {

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

class Camera : public Component {
public:
    // The active camera that was enabled last, if there is one.
    static Camera* Main();

    void Describe(Fields& fields) override;

    float orthographicSize = 13; // Half the height of the view, in metres.
    float nearPlane = -50;       // Negative, so that tall things beside the camera are not cut open.
    float farPlane = 150;
    Color background{0.56f, 0.82f, 0.31f};

    Mat4 ViewProjection() const; // For the shape of the screen.
    Mat4 ViewProjection(float widthOverHeight) const;

    // Z is the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 WorldToViewport(Vec3 point) const; // (0, 0) is the bottom left corner and (1, 1) the top right.
    Ray ScreenToRay(Vec2 pixel) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
