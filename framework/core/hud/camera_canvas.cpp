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
    if (_canvas && _camera)
        _canvas->SetCamera(_camera.Get());
}

void CameraCanvas::SetCanvasToTargetCamera(Camera& camera) {
    _camera = camera;
    // The points are where the HUD shows them only while the canvas stands in front of the camera that draws the land.
    if (!_canvas || _canvas->Space() != CanvasSpace::Camera)
        VLogger::LogWarning(fmt::format("{} needs a canvas in camera space", GetObject().Path()));
    else
        _canvas->SetCamera(&camera);
}

} // namespace VornikStudio
