/*
 * Moves the point a share of the remaining way each frame, so it slows as it nears and counts as
 * arrived within about 0.32 of the target, the root of 0.1.
 */
#include "game/world/camera/target_follower.h"

#include "engine/scene/time.h"

namespace Game {
namespace {

constexpr float kArrivedSquaredDistance = 0.1f;

} // namespace

void TargetFollower::Update() {
    if (!targetTransform)
        return;
    const Vec3 target = targetTransform->Position();
    transform->SetPosition(Lerp(transform->Position(), target, Time::Delta() * speed));
    // The action is taken out before it runs, so it can register the next one without losing it.
    if (_onTargetArrived && SquaredDistance(transform->Position(), target) < kArrivedSquaredDistance)
        std::exchange(_onTargetArrived, {})();
}

void TargetFollower::Teleport() {
    if (targetTransform)
        transform->SetPosition(targetTransform->Position());
}

} // namespace Game
