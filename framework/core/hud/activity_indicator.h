// A spinning busy sign. It turns on the real clock, so it keeps turning while the game is paused.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/prelude.h"

namespace VornikStudio {

class ActivityIndicator : public Component {
public:
    static constexpr float kTurnSeconds = 1.5f;

    Ref<Object> tweenTransform; // The part that spins.

    void Describe(Fields& fields) override;

    void SetActivity(bool state);
};

} // namespace VornikStudio
