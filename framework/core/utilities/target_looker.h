// Keeps an object turned to face a target, as a sign faces the camera, and may hide its model up close.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/prelude.h"

namespace VornikStudio {

class TargetLooker : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnLateUpdate() override;

    Ref<Object> _target; // The main camera when not set.
    // Each keeps only its own angle, in this order, so two together keep none.
    bool _lockX = false;
    bool _lockY = false;
    bool _lockZ = false;
    bool _hideRendererWhenClose = false;
    float _closingDistance = 2.5f; // Metres.
};

} // namespace VornikStudio
