// The frame of every walking customer: a pooled character with a navigation agent, a state machine whose states all
// share one data pool, and the animation of the model it wears. The pooled object is created once; each spawn only
// refills the pool's spawn-time fields and sets the first state. The spawner that owns a customer ticks it.
#pragma once

#include "engine/navigation/nav_agent.h"
#include "framework/idle/characters/character.h"
#include "game/customers/customer_state_machine.h"

#include <memory>

namespace VornikStudio {
class CharacterAnimationHandler;
class OutputStorage;
class StackHandler;
} // namespace VornikStudio

namespace Game {

// What a customer's states share.
struct CustomerDataPool {
    Ref<OutputStorage> moneyOutputStorage; // Set at each spawn.
    // Set when the pooled object is created.
    Ref<NavAgent> agent;
    Ref<Object> transform;
    CustomerStateMachine* stateMachine = nullptr;
    Ref<CharacterAnimationHandler> animationHandler;
    Ref<StackHandler> stackHandler;

    virtual ~CustomerDataPool() = default;
};

// Turns a customer toward a point, a little each frame.
void TurnToward(Object& customer, Vec3 point);
// Shows a customer's bubble growing from nothing over `seconds`.
void PopBubble(Object& bubble, float seconds);

template <class Pool>
class CustomerState : public BaseState {
public:
    CustomerState() = default;
    explicit CustomerState(Pool& pool) : dataPool(&pool) {}

    void OnEnter() override {}
    void OnUpdate() override {}
    void OnExit() override {}

protected:
    Pool* dataPool = nullptr; // The customer's own, which outlives its states.
};

// A customer's last walk: to a point of its kind's choosing, where it is handed back, once.
template <class Pool>
class CustomerExitState : public CustomerState<Pool> {
public:
    static constexpr float kArrivalDistance = 0.5f; // Squared metres.

    using CustomerState<Pool>::CustomerState;

    void OnEnter() override {
        _isRemoved = false;
        NavAgent& agent = *this->dataPool->agent;
        agent.SetEnabled(true);
        agent.isStopped = false;
        _target = ExitPoint();
        agent.SetDestination(_target);
    }

    void OnUpdate() override {
        if (_isRemoved || SquaredDistance(this->dataPool->transform->Position(), _target) > kArrivalDistance)
            return;
        _isRemoved = true;
        Leave();
    }

protected:
    virtual Vec3 ExitPoint() const = 0;
    virtual void Leave() = 0; // The customer is there.

private:
    Vec3 _target{0};
    bool _isRemoved = false;
};

class Customer : public Character {
public:
    static constexpr float kDefaultAnimationDivider = 3;

    void Describe(Fields& fields) override;

    virtual CustomerDataPool& DataPool() = 0;
    // Every frame, from the spawner that owns the customer.
    virtual void CustomerUpdate();
    // The spawner discards its customers; the base has nothing to tear down.
    virtual void OnSceneDestroy() {}

    CustomerStateMachine& GetStateMachine() const { return *_stateMachine; }
    NavAgent& Agent() const { return *_agent; }
    CharacterAnimationHandler* AnimationHandler() const { return _animationHandler.Get(); }

protected:
    void OnCreate() override;
    // Builds each state with the data pool and registers it under its key.
    virtual void InitializeStateMachine(CustomerStateMachine& machine) = 0;

private:
    Ref<NavAgent> _agent;
    std::unique_ptr<CustomerStateMachine> _stateMachine;
    Ref<CharacterAnimationHandler> _animationHandler;
    float _animationDivider = kDefaultAnimationDivider; // Agent speed over this is the animator's movement value.
};

} // namespace Game
