// The screen canvas bound to the land's camera. Its two points have positions in the world, so collected diamonds and
// stars can fly to them and seem to land on the HUD.
#pragma once

#include "framework/core/singleton.h"

namespace Engine {
class Camera;
class Canvas;
} // namespace Engine

namespace VornikStudio {

class CameraCanvas : public Singleton<CameraCanvas> {
public:
    Ref<Object> diamondPoint;
    Ref<Object> starPoint;

    void Describe(Fields& fields) override;

    // The land calls this while it is wired.
    void SetCanvasToTargetCamera(Camera& camera);

private:
    void OnCreate() override;

    Ref<Canvas> _canvas;
    Ref<Camera> _camera;
};

} // namespace VornikStudio
