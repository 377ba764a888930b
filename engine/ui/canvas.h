// The root of a piece of interface, and its outermost rectangle. It says where what is below it is drawn, and in
// what order among other canvases. A canvas inside another keeps that one's space and only sorts by itself.
#pragma once

#include "engine/ui/rect.h"

namespace Engine {

class Camera;

enum class CanvasSpace {
    Screen,   // Covers the screen. World positions are pixels from the bottom left.
    Camera,   // Covers the screen, from a plane in front of its camera: things in the world can fly to its points.
    World,    // Stands wherever its object does, facing along -Z.
    Billboard // In the world, turned to the main camera.
};
ENGINE_ENUM_NAMES(CanvasSpace, Screen, Camera, World, Billboard)

class Canvas : public Rect {
public:
    // A canvas that covers the screen is at least this big, and grows along one axis to fit the window.
    static constexpr Vec2 kLayoutSize{1080, 1920};

    int sortOrder = 0; // Higher is in front. Canvases in the world are behind all that cover the screen.

    Canvas();

    Canvas* AsCanvas() override { return this; }

    void Describe(Fields& fields) override;

    CanvasSpace Space() const { return Root()._space; }
    bool IsInWorld() const { return Space() == CanvasSpace::World || Space() == CanvasSpace::Billboard; }
    bool IsHiddenByScenery() const { return IsInWorld() && !Root()._onTop; }

    // The camera that a canvas in camera space stands in front of, and a billboard turns to; none means the main one.
    void SetCamera(Camera* camera);
    Camera* GetCamera() const;

    // From world positions of the objects below it to screen pixels (top left, y down) and depth.
    Mat4 WorldToScreen() const;

private:
    friend class Interface;

    void OnEnable() override;
    void OnDisable() override;
    const Canvas& Root() const { return _outer ? _outer->Root() : *this; }
    void FollowView();

    CanvasSpace _space = CanvasSpace::Screen;
    float _planeDistance = 5; // Metres in front of the camera.
    bool _onTop = false;
    Ref<Canvas> _outer;
    Ref<Camera> _camera;
};

} // namespace Engine
