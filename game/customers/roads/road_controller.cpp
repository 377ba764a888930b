/*
 * Walks one person along a spline and passes them on to another road at its end. OnUpdate sets the
 * follower's speed each frame, from the gap to the walker in front and the pause flag. ControlCp
 * raises that flag at a stop point and ResumeCustomerMovement lowers it, while LeaveRoad waits on
 * it before changing roads.
 */
#include "game/customers/roads/road_controller.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/splines/spline_follower.h"
#include "game/customers/roads/customer_road.h"
#include "game/customers/roads/road_manager.h"

#include <algorithm>
#include <cmath>

namespace Game {
namespace {

constexpr float kAnimationBlendSeconds = 0.15f;

} // namespace

void RoadController::Describe(Fields& fields) {
    fields("speed", speed)("passOnce", passOnce)("animator", _animator)("stopPointReached", stopPointReached);
    fields.Status("isPaused", isPaused).Status("maxFollowDistance", maxFollowDistance);
}

void RoadController::OnCreate() {
    _follower = GetObject().Require<SplineFollower>();
    _follower->onPointReached.Subscribe(this, [this](int point) { ControlCp(point); });
    _follower->onEndReached.Subscribe(this, [this] { Start(LeaveRoad()); });
    ChangeSpeed();
}

float RoadController::Distance() const {
    return _follower->Distance();
}

void RoadController::ChangeSpeed() {
    _follower->speed = speed;
    // The walker stays at the end of the spline while LeaveRoad looks for the next road.
    _follower->atEnd = SplineEnd::Clamp;
}

void RoadController::OnUpdate() {
    const Ref<RoadManager> manager = RoadManager::Instance();
    const CustomerRoad* road = manager ? manager->FindCustomerRoadWithSpline(_follower->GetSpline()) : nullptr;
    bool isFront = true;
    if (road) {
        const auto& walkers = manager->WalkersOn(*road);
        // The first walker skips the gap test, so a reference left in roadControllerInFront cannot
        // hold it back.
        isFront = walkers.empty() || walkers.front().Get() == this;
    }
    // With a follow distance of 2, a walker at 8.5 behind one at 10 stops, and goes on once the
    // gap is 2 or more.
    if (roadControllerInFront && !isFront && roadControllerInFront->Distance() - Distance() < maxFollowDistance) {
        _follower->speed = 0;
    } else if (isPaused) {
        _follower->speed = 0;
    } else if (std::abs(_follower->speed - speed) > kSpeedTolerance) {
        // Reached after a stop, or when speed itself was changed by more than the tolerance.
        ChangeSpeed();
    }
    Animate(_follower->IsPlaying() && _follower->speed > 0 && _follower->Progress() < 1);
}

// People's animators blend from standing to walking by "movement".
void RoadController::Animate(bool isMoving) {
    if (_animator)
        _animator->SetFloat("movement", isMoving ? 1.0f : 0.0f, kAnimationBlendSeconds, Time::Delta());
}

void RoadController::ControlCp(int point) {
    const Ref<RoadManager> manager = RoadManager::Instance();
    if (!manager || !manager->ControlCp(_follower->GetSpline(), point) || isPaused)
        return;
    // Listeners hear of the stop before the pause is set, so ResumeCustomerMovement has to come
    // after this method has returned.
    stopPointReached(*this, true);
    isPaused = true;
    _follower->Pause();
}

void RoadController::ResumeCustomerMovement() {
    stopPointReached(*this, false);
    _follower->Play();
    isPaused = false;
}

Routine RoadController::LeaveRoad() {
    // A walker paused by a stop point stays on this road until it is resumed.
    while (isPaused)
        co_await NextFrame();
    RoadManager& manager = *RoadManager::Instance();
    CustomerRoad* road = manager.FindCustomerRoadWithSpline(_follower->GetSpline());
    if (!road)
        co_return;
    // The flag is down on arrival here, so the loop below runs only if this call raised it.
    // OnUpdate holds the speed at zero for as long as it is up.
    CustomerRoad* next = manager.TryGetEmptySpline(*road, isPaused);
    while (isPaused && !road->isLastRoad) {
        co_await Seconds(kRetrySeconds);
        next = manager.TryGetEmptySpline(*road, isPaused);
    }
    // Skips one arrival: the walker stays on this road, and the cleared flag lets the next arrival
    // go through.
    if (passOnce) {
        passOnce = false;
        co_return;
    }
    // The walker is taken off this road before it is destroyed or joins the next one, so that it
    // does not count on both.
    manager.DequequeCustomer(*this, *road);
    if (road->isLastRoad) {
        GetObject().Destroy();
        co_return;
    }
    isPaused = false;
    manager.EnqueueCustomer(*this, *next);
}

} // namespace Game
