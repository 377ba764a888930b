// Keeps an object turned to face a target, as a sign faces the camera, and may hide its model up close.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/prelude.h"

namespace VornikStudio {

class TargetLooker : public Component {
public:
    Ref<Object> target; // The main camera when not set.
    // Each keeps only its own angle, in this order, so two together keep none.
    bool lockX = false;
    bool lockY = false;
    bool lockZ = false;
    bool hideRendererWhenClose = false;
    float closingDistance = 2.5f; // Metres.

    void Describe(Fields& fields) override;

private:
    void OnLateUpdate() override;
};

} // namespace VornikStudio
