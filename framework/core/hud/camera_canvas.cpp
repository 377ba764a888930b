#include "framework/core/hud/camera_canvas.h"

#include "engine/content/fields.h"
#include "engine/rendering/camera.h"
#include "engine/ui/canvas.h"
#include "framework/core/utilities/v_logger.h"

namespace VornikStudio {

void CameraCanvas::Describe(Fields& fields) {
    fields.Required("diamondPoint", diamondPoint).Required("starPoint", starPoint)("camera", _camera);
}

void CameraCanvas::OnCreate() {
    Singleton::OnCreate();
    _canvas = GetObject().Get<Canvas>();
}

void CameraCanvas::SetCanvasToTargetCamera(Camera& camera) {
    _camera = camera;
    // A camera canvas stands in front of the main camera; the points are only where the HUD shows them if the
    // land's camera is that one.
    if (!_canvas || _canvas->Space() != CanvasSpace::Camera)
        VLogger::LogWarning(fmt::format("{} needs a canvas in camera space", GetObject().Path()));
    else if (Camera::Main() != &camera)
        VLogger::LogWarning(
            fmt::format("{} follows the main camera, not {}", GetObject().Path(), camera.GetObject().Path()));
}

} // namespace VornikStudio
