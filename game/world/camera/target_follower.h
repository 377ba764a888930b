// Eases the point that the camera looks at toward a target, and reports once when it gets there.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace Game {

class TargetFollower {
public:
    Ref<Object> transform; // The point.
    Ref<Object> targetTransform;
    float speed = 10; // Share of the remaining way a second.

    void Update();
    void Teleport();
    void OnNextArrival(std::function<void()> action) { _onTargetArrived = std::move(action); } // Replaces the last.

private:
    std::function<void()> _onTargetArrived;
};

} // namespace Game
