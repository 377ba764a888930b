/*
 * Puts a car ride in front of the table VIP's visit. The key that starts the visit holds the
 * riding state here, and the walk to the prize moves to a second key. Riding seats the VIP, waits
 * for the car's callback, then plays a jump and a turn, and the end of the turn starts the walk
 * and sends the car off. The car is looked up again at each of these stages, since it may be gone
 * by then.
 */
#include "game/customers/vip/rich_table_vip_customer.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/tweens/tweens.h"
#include "framework/idle/characters/character_animation_handler.h"
#include "game/customers/vip/table_vip_states.h"
#include "game/customers/vip/vip_car.h"

namespace Game {

void RichTableVipCustomer::Describe(Fields& fields) {
    TableVipCustomer::Describe(fields);
    fields("vipCar", vipCar);
}

// Doesn't call the base version, which would put the plain walk under the starting key. The rest
// of the visit comes from RegisterVisitStates.
void RichTableVipCustomer::InitializeStateMachine(CustomerStateMachine& machine) {
    machine.Register<RidingCarState>(CustomerStateMachine::OnGoToRewardStateKey, DataPool());
    machine.Register<OnGoToRewardZone>(CustomerStateMachine::OnGoToRewardAfterCar, DataPool());
    RegisterVisitStates(machine);
}

void RidingCarState::OnEnter() {
    const Ref<VipCar> car = VipCar::instance;
    if (!car) {
        // A land without a car lets its rich VIP walk in like the others.
        dataPool->stateMachine->SetState(CustomerStateMachine::OnGoToRewardAfterCar);
        return;
    }
    Object& vip = *dataPool->transform;
    // In the seat the VIP is off the floor: its agent rests, or it would pull the VIP back onto it.
    dataPool->agent->SetEnabled(false);
    // Parented first, so that the zero position and rotation below are relative to the seat.
    vip.SetParent(car->frontSeat.Get());
    vip.SetLocalPosition(Vec3(0));
    vip.SetLocalRotation(kNoRotation);
    if (CharacterAnimationHandler* animation = dataPool->animationHandler.Get()) {
        // A clip that reports no length leaves clipLenght as it was, 2.5 s by default.
        if (const float seconds = animation->GetAnimator().ClipSeconds(kGetOutClip); seconds > 0)
            clipLenght = seconds;
        animation->GetAnimator().Play(kSittingState);
    }
    car->GoToEntranceDoor([this] { LeaveTheCar(); });
}

void RidingCarState::LeaveTheCar() {
    const Ref<VipCar> car = VipCar::instance;
    // The callback may come after the ride has ended, for instance when the prize expired on the
    // way and changed the state. The VIP must not jump then.
    if (!car || dataPool->stateMachine->CurrentState() != this)
        return;
    const std::optional<Vec3> landing = Navigation::Sample(car->landingPoint->Position(), kLandingSearch);
    if (!landing)
        return; // No floor beside the bay: the VIP stays in its seat.
    Object& vip = *dataPool->transform;
    if (CharacterAnimationHandler* animation = dataPool->animationHandler.Get())
        animation->GetAnimator().CrossFade(kGetOutState, 0.1f);
    // Delay and length add up to the clip: at 2.5 s the jump starts at 1.5 and lasts 1, the turn
    // starts at 1.2 and lasts 1.3. The clip has to be longer than 1.5 s for the jump to have any
    // time.
    Tweens::Jump(vip, *landing, 1, 1, clipLenght - kJumpDelay).Delay(kJumpDelay).Ease(Ease::Linear);
    // Copied into the callback below, which runs after this method has returned.
    const Vec3 point = *landing;
    Tweens::Rotate(vip, car->landingPoint->Rotation(), clipLenght - kTurnDelay)
        .Delay(kTurnDelay)
        .OnComplete(this, [this, point] {
            Object& landed = *dataPool->transform;
            // Out of the car before it drives off, or the VIP would be carried along.
            landed.SetParent(nullptr);
            NavAgent& agent = *dataPool->agent;
            agent.SetEnabled(true);
            // Puts the agent on the sampled floor point, wherever the tweens left the body.
            agent.Warp(point);
            if (CharacterAnimationHandler* animation = dataPool->animationHandler.Get())
                animation->GetAnimator().CrossFade(kWalkingState, 0.2f);
            dataPool->stateMachine->SetState(CustomerStateMachine::OnGoToRewardAfterCar);
            if (const Ref<VipCar> parked = VipCar::instance)
                parked->GoToExitDoor();
        });
}

} // namespace Game
