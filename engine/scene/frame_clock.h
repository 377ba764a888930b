// The numbers behind `Time`. The world moves them on at the start of each frame and around each physics step;
// everything else reads them through `Time`.
#pragma once

#include "engine/scene/time.h"

#include <algorithm>
#include <cstdint>

namespace Engine {

struct FrameClock {
    void Advance(float realSeconds) {
        realDelta = std::max(realSeconds, 0.0f);
        delta = realDelta * scale;
        realNow += realDelta;
        now += delta;
        physicsOwed += delta;
        ++frame;
    }

    float delta = 0;
    float realDelta = 0;
    double now = 0;
    double realNow = 0;
    double physicsOwed = 0; // Game seconds that the physics steps have yet to cover.
    std::int64_t frame = 0;
    float scale = 1;
    bool inPhysicsStep = false;
};

} // namespace Engine
