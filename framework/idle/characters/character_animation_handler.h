// The one way in which game code animates a character's model: it knows the names of the animator's parameters and
// turns the clips' events into events of its own. It sits on the model, beside the animator.
#pragma once

#include "engine/base/enum_names.h"
#include "engine/scene/component.h"
#include "framework/core/prelude.h"

namespace Engine {
class Animator;
}

namespace VornikStudio {

// Animators compare these by number.
enum class AnimationMovementTypes { Default, FrontStack, GrassCutting, CornCutting, CornField, Vacuuming };
ENGINE_ENUM_NAMES(AnimationMovementTypes, Default, FrontStack, GrassCutting, CornCutting, CornField, Vacuuming)

enum class AnimationActionType {
    Eating,
    MilkshakePreparation,
    SellingStand,
    TakingPaperFromGround,
    Jumping,
    JumpingWithStack,
    HRAnimation,
    Slap,
    Fall,
    ThrowMoney,
    Dance,
    Sleep,
    Ride
};
ENGINE_ENUM_NAMES(AnimationActionType, Eating, MilkshakePreparation, SellingStand, TakingPaperFromGround, Jumping,
                  JumpingWithStack, HRAnimation, Slap, Fall, ThrowMoney, Dance, Sleep, Ride)

enum class RideableMovementTypes { Duck, FrontStack, GrassCutting, CornCutting };

// What one model hands to the next, so that a change of look does not interrupt the animation.
struct AnimatorStateInformation {
    int animationHash = 0;
    int movementType = 0;
    bool isOnRideable = false;
};

class CharacterAnimationHandler : public Component {
public:
    Event<> onAnimationAction;
    Event<> onCornCutStartAction;
    Event<> onCornCutCompleteAction;

    void Describe(Fields& fields) override;
    Animator& GetAnimator() const;

    // Walking
    float MovementValue() const { return _movementValue; }
    void SetMovementFloat(float value);
    void SetMovementType(AnimationMovementTypes type);

    // Actions
    void SetAction(AnimationActionType actionType);
    void SetActionTrigger(); // The last action again.
    bool GetActionTrigger() const;
    void SetActionComplete();
    void SetEatingBool(bool isEating);
    void HitTree(bool isHitting);

    // Riding
    void SetRideableAction(RideableMovementTypes rideableType);
    void StopRideableAction();
    void RideTracktor(bool isRiding);

    // Changing models
    void SetGrottleLayer();
    AnimatorStateInformation GetAnimatorStateInfo() const;
    void SetAnimatorStateInfo(const AnimatorStateInformation& info);

protected:
    void OnCreate() override;
    void OnEnable() override;

    // Clips call these by name.
    virtual void OnOnAnimationActionEvent() { onAnimationAction(); }
    virtual void OnCornCutStartEvent() { onCornCutStartAction(); }
    virtual void OnCornCutCompleteEvent() { onCornCutCompleteAction(); }

private:
    float _movementValue = 0;
    bool _initialStateForced = false;
    AnimationMovementTypes _initialState = AnimationMovementTypes::Default;
};

} // namespace VornikStudio
