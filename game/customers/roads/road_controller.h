// One background walker on the roads. It follows its road's spline at its own speed, keeps its gap to the walker
// ahead, stops at the roads' stopping points until someone lets it go on, and at the end of a road waits for room on
// a connected one. `RoadManager` creates it and moves it from road to road.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Engine {
class Animator;
class SplineFollower;
} // namespace Engine

namespace Game {

class CustomerRoad;

class RoadController : public Component {
public:
    static constexpr float kSpeedTolerance = 0.1f; // World units a second.
    static constexpr float kRetrySeconds = 1;      // Between looks for room at the end of a road.

    float speed = 1.4f; // World units a second.
    Ref<RoadController> roadControllerInFront;
    float maxFollowDistance = 0.2f;                // World units; the manager's, given at creation.
    Event<RoadController&, bool> stopPointReached; // True on stopping, false on moving on.
    bool passOnce = false;                         // The next end of a road is passed over once.
    bool isPaused = false;

    void Describe(Fields& fields) override;

    virtual void ResumeCustomerMovement();
    virtual void ControlCp(int point);

    SplineFollower& Follower() const { return *_follower; }
    float Distance() const; // Along its road's spline.

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ChangeSpeed();
    void Animate(bool isMoving);
    Routine LeaveRoad();

    Ref<SplineFollower> _follower;
    Ref<Animator> _animator; // Optional: walks while it moves, stands while it waits.
};

} // namespace Game
