/*
 * Reads and sets the run's one FrameClock, so a call throws std::logic_error while no World is
 * running.
 */
#include "engine/scene/time.h"

#include "engine/scene/frame_clock.h"
#include "engine/scene/world.h"

namespace Engine::Time {
namespace {

const FrameClock& Clock() {
    return Shared<FrameClock>();
}

} // namespace

float Delta() {
    return Clock().inPhysicsStep ? kPhysicsStep : Clock().delta;
}

float RealDelta() {
    return Clock().realDelta;
}

double Now() {
    return Clock().now;
}

double RealNow() {
    return Clock().realNow;
}

std::int64_t Frame() {
    return Clock().frame;
}

float Scale() {
    return Clock().scale;
}

void SetScale(float scale) {
    // A negative scale is stored as 0, so time can be stopped here but not reversed.
    Shared<FrameClock>().scale = std::max(scale, 0.0f);
}

} // namespace Engine::Time
