// The three states of a drive-through car: it waits its turn in the lane, buys at the window, then drives off along
// the way out. The states are built once for each pooled car and reset their own fields on entry.
#pragma once

#include "engine/math/vectors.h"
#include "framework/core/states/state_machine.h"
#include "game/prelude.h"

namespace Game {

struct CarDataPool;
class CarCustomer;

class CarState : public BaseState {
public:
    explicit CarState(CarDataPool& dataPool) : dataPool(dataPool) {}

protected:
    CarDataPool& dataPool; // The car's own, which outlives its states.
};

class CarStateMachine : public StateMachine {
public:
    static constexpr std::string_view OnQueueStateKey = "OnQueue";
    static constexpr std::string_view OnSellingStandStateKey = "OnSellingStand";
    static constexpr std::string_view OnGoToExitStateKey = "OnGoToExit";

    // Builds the states and enters the queue.
    CarStateMachine(CarDataPool& dataPool, CarCustomer& customer);

    void InitializeStates() override;
    void SetState(std::string_view stateKey) override;

private:
    CarDataPool& _dataPool;
    CarCustomer& _customer;
};

// Creeps up the lane to its slot; at the front it waits a moment, then buys.
class OnDriveThroughQueueState : public CarState {
public:
    static constexpr float kQueueSpeed = 4;         // World units a second.
    static constexpr float kArrivedSquared = 0.16f; // Within 0.4 of its slot.
    static constexpr float kWaitAtFront = 0.5f;     // Seconds.

    using CarState::CarState;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override {}

private:
    float _timer = kWaitAtFront;
};

// Takes its one to `CarSpawner::mostProducts` products from the window's pile, one at a time, while someone serves at
// the window.
class OnDriveThroughSellingStandState : public CarState {
public:
    static constexpr float kBubbleSeconds = 0.3f;
    static constexpr float kLeaveDelay = 0.3f; // Seconds after the last product.
    static constexpr float kCooldown = 0.3f;   // Seconds between products.

    using CarState::CarState;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override {}

    int RequiredMilkshakeCount() const { return requiredMilkshakeCount; }

private:
    void UpdateCountText() const;

    int requiredMilkshakeCount = 1;
    // Kept from the car's last visit, so a reused car waits one cooldown before its first product.
    float _timer = 0;
};

// Drives through the spawner's way out, turning toward each point, and is then replaced.
class OnGoToCarExitState : public CarState {
public:
    static constexpr float kRouteSpeed = 6; // World units a second.
    static constexpr float kTurnRate = 6;   // Share of the turn made each second.
    static constexpr float kArrivedSquared = 0.16f;

    using CarState::CarState;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    std::vector<Vec3> _targetPoint;
    int _currentPointIndex = 0;
};

} // namespace Game
