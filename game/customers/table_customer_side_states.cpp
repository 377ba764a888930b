/*
 * Handles the moments when a guest drops out of its usual visit: it falls when pushed, turns to
 * watch someone, or sleeps. The push target must be set before OnTakeHit is entered, because the
 * fall's direction is worked out there once.
 */
#include "game/customers/table_customer_side_states.h"

#include "engine/animation/animator.h"
#include "engine/effects/particle_system.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/time.h"
#include "framework/idle/characters/character_animation_handler.h"

#include <algorithm>

namespace Game {

// Pushed out of the queue

void OnTakeHit::OnEnter() {
    dataPool->customer->ShowInBubble(TableCustomer::BubbleContent::Order);
    dataPool->agent->avoidance = Avoidance::None;
    dataPool->agent->isStopped = true;
    CharacterAnimationHandler* animation = dataPool->animationHandler.Get();
    if (animation)
        animation->SetAction(AnimationActionType::Fall);
    Object& guest = *dataPool->transform;
    const Vec3 pusherForward = pushTransform ? pushTransform->Forward() : kForward;
    // The guest slides the way the pusher faces but is turned toward the pusher, so it goes over
    // backwards.
    _target = guest.Position() + kPushDistance * pusherForward;
    if (pushTransform)
        guest.SetRotation(Facing(pushTransform->Position() - guest.Position()));
    if (animation)
        animation->onAnimationAction.Subscribe(this, [this] {
            // Unsubscribed before the state changes, so later animation actions cannot send the
            // guest to the exit again.
            dataPool->animationHandler->onAnimationAction.Unsubscribe(this);
            dataPool->stateMachine->SetState(CustomerStateMachine::OnGoToExitStateKey);
        });
}

void OnTakeHit::OnUpdate() {
    Object& guest = *dataPool->transform;
    // Covers a share of the remaining distance equal to the frame time: at 0.02 seconds, 2% of 2.5
    // metres is 0.05. The clamp keeps a frame longer than a second from overshooting.
    guest.SetPosition(Lerp(guest.Position(), _target, std::clamp(Time::Delta(), 0.0f, 1.0f)));
}

void OnEarlyQueueLeft::OnUpdate() {
    if (_lookTarget)
        TurnToward(*dataPool->transform, _lookTarget->Position());
}

// Asleep at the table

void OnSleepingState::OnEnter() {
    if (dataPool->sleepingParticle)
        dataPool->sleepingParticle->Play();
    if (dataPool->animationHandler)
        dataPool->animationHandler->GetAnimator().CrossFade(kSleepingState, kFadeSeconds);
}

void OnSleepingState::OnExit() {
    if (dataPool->sleepingParticle)
        dataPool->sleepingParticle->Stop();
    if (dataPool->animationHandler)
        dataPool->animationHandler->SetActionComplete();
}

} // namespace Game
