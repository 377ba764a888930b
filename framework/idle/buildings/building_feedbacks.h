// Lends the view to a building's own camera for a while, as when it opens. Content calls it through events.
#pragma once

#include "engine/scene/object.h"
#include "framework/core/prelude.h"

#include <optional>

namespace Engine {
class VirtualCamera;
}

namespace VornikStudio {

class BuildingFeedbacks : public Component {
public:
    void Describe(Fields& fields) override;

    // Empty `lookAt` or `follow` leave the camera its own; without a duration the component's own is used.
    void ShowArrowAndCamTransition(Ref<Object> lookAt, Ref<Object> follow, std::optional<float> duration = {});

private:
    Ref<VirtualCamera> _availableCam;
    float _cameraTransitionDuration = 3; // Seconds.
};

} // namespace VornikStudio
