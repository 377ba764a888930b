/*
 * Wires a pooled customer's parts into the data pool its states share, then each frame feeds the
 * agent's speed to the animation before updating the current state.
 */
#include "game/customers/customer.h"

#include "engine/content/fields.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/time.h"
#include "engine/tweens/tweens.h"
#include "framework/idle/characters/character_animation_handler.h"
#include "framework/idle/stacks/stack_handler.h"

namespace Game {
namespace {

constexpr float kTurnRate = 10; // Of the remaining turn, each second.

} // namespace

void TurnToward(Object& customer, Vec3 point) {
    Vec3 direction = point - customer.Position();
    direction.y = 0;
    // A point closer than a millimetre on the ground gives no usable direction, so the customer
    // keeps its rotation.
    if (glm::dot(direction, direction) < 1e-6f)
        return;
    customer.SetRotation(Slerp(customer.Rotation(), Facing(direction), kTurnRate * Time::Delta()));
}

void PopBubble(Object& bubble, float seconds) {
    // A tween left from an earlier showing would otherwise keep changing the scale.
    Tweens::Kill(bubble);
    bubble.SetActive(true);
    bubble.SetLocalScale(0);
    Tweens::Scale(bubble, 1, seconds);
}

void Customer::Describe(Fields& fields) {
    Character::Describe(fields);
    fields("animationDivider", _animationDivider);
    fields.Status("state", _stateMachine ? _stateMachine->CurrentStateKey() : std::string());
}

void Customer::OnCreate() {
    Character::OnCreate();
    CustomerDataPool& pool = DataPool();
    _agent = GetObject().Get<NavAgent>();
    pool.transform = GetObject();
    pool.agent = _agent;
    _stateMachine = std::make_unique<CustomerStateMachine>();
    // The pool's state machine, stack handler and animation handler are filled in only after this
    // call, so states may keep the pool while being built but must not read those fields yet.
    InitializeStateMachine(*_stateMachine);
    pool.stateMachine = _stateMachine.get();
    pool.stackHandler = stackHandler;
    _animationHandler = GetObject().GetInChildren<CharacterAnimationHandler>(Search::IncludeInactive);
    pool.animationHandler = _animationHandler;
}

void Customer::CustomerUpdate() {
    // A speed of 3 with the default divider gives 1; an inactive agent counts as standing still.
    if (_animationHandler && _agent)
        _animationHandler->SetMovementFloat(_agent->IsActive() ? glm::length(_agent->Velocity()) / _animationDivider
                                                               : 0.0f);
    _stateMachine->OnUpdate();
}

} // namespace Game
