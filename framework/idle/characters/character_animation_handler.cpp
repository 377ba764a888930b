/*
 * Turns typed calls into animator parameters and passes the clips' named events on as C++ events.
 * The animator is looked up on the same object at each use, so the two must sit together. Apart
 * from the initial state from content, only the last movement value is kept here; the rest lives
 * in the animator. To change models, the state is read from the old handler and applied to the new
 * one.
 */
#include "framework/idle/characters/character_animation_handler.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"

namespace VornikStudio {
namespace {

// These strings must match the parameter names in the animators, odd spellings included, so a
// rename has to be made on both sides.
constexpr AnimatorId kMovement = "movement";
constexpr AnimatorId kMovementType = "movementType";
constexpr AnimatorId kAction = "action";
constexpr AnimatorId kActionType = "actionType";
constexpr AnimatorId kIsActionComplete = "isActionComplete";
constexpr AnimatorId kIsEating = "isEating";
constexpr AnimatorId kHittingTree = "hittingTree";
constexpr AnimatorId kIsOnRideable = "isOnRideable";
constexpr AnimatorId kRideableType = "rideableType";
constexpr AnimatorId kIsOnTracktor = "isOnTracktor";
constexpr int kGrottleLayer = 1;

} // namespace

void CharacterAnimationHandler::Describe(Fields& fields) {
    fields("initialStateForced", _initialStateForced)("initialState", _initialState);
    fields.Status("movementValue", _movementValue);
}

Animator& CharacterAnimationHandler::GetAnimator() const {
    return GetObject().Require<Animator>();
}

void CharacterAnimationHandler::OnCreate() {
    Animator& animator = GetAnimator();
    // The lambdas call virtual methods, so a subclass's override is what a clip's event reaches.
    animator.Receive("OnOnAnimationActionEvent", this, [this] { OnOnAnimationActionEvent(); });
    animator.Receive("OnCornCutStartEvent", this, [this] { OnCornCutStartEvent(); });
    animator.Receive("OnCornCutCompleteEvent", this, [this] { OnCornCutCompleteEvent(); });
}

void CharacterAnimationHandler::OnEnable() {
    // This happens on every enable, not just the first. When the state is forced, a movement type
    // carried over from another model has to be applied after enabling, or it is overwritten here.
    if (_initialStateForced)
        SetMovementType(_initialState);
}

void CharacterAnimationHandler::SetMovementFloat(float value) {
    // The copy lets Character::IsCharacterStopped read the value without asking the animator.
    _movementValue = value;
    GetAnimator().SetFloat(kMovement, value);
}

void CharacterAnimationHandler::SetMovementType(AnimationMovementTypes type) {
    // The number sent is the enumerator's position, so CornCutting arrives as 3. Inserting or
    // reordering enumerators changes what existing animators receive.
    GetAnimator().SetInteger(kMovementType, static_cast<int>(type));
}

void CharacterAnimationHandler::SetAction(AnimationActionType actionType) {
    SetActionTrigger();
    // The type stays set after the action, which is why SetActionTrigger alone can repeat it.
    GetAnimator().SetInteger(kActionType, static_cast<int>(actionType));
}

void CharacterAnimationHandler::SetActionTrigger() {
    GetAnimator().SetTrigger(kAction);
}

bool CharacterAnimationHandler::GetActionTrigger() const {
    return GetAnimator().GetBool(kAction);
}

void CharacterAnimationHandler::SetActionComplete() {
    GetAnimator().SetTrigger(kIsActionComplete);
}

void CharacterAnimationHandler::SetEatingBool(bool isEating) {
    GetAnimator().SetBool(kIsEating, isEating);
}

void CharacterAnimationHandler::HitTree(bool isHitting) {
    GetAnimator().SetBool(kHittingTree, isHitting);
}

void CharacterAnimationHandler::SetRideableAction(RideableMovementTypes rideableType) {
    GetAnimator().SetBool(kIsOnRideable, true);
    GetAnimator().SetInteger(kRideableType, static_cast<int>(rideableType));
    // Riding shares its trigger with SetAction, so the flag and the type are set first to tell the
    // animator which is meant. The action type is left as it was.
    SetActionTrigger();
}

void CharacterAnimationHandler::StopRideableAction() {
    // A trigger that no transition has used yet would otherwise start an action after the ride is
    // over.
    GetAnimator().ResetTrigger(kAction);
    GetAnimator().SetBool(kIsOnRideable, false);
}

void CharacterAnimationHandler::RideTracktor(bool isRiding) {
    GetAnimator().SetBool(kIsOnTracktor, isRiding);
}

void CharacterAnimationHandler::SetGrottleLayer() {
    // Full weight lets the layer take effect completely; nothing in this class lowers it again.
    GetAnimator().SetLayerWeight(kGrottleLayer, 1);
}

AnimatorStateInformation CharacterAnimationHandler::GetAnimatorStateInfo() const {
    const Animator& animator = GetAnimator();
    // Action type, eating and layer weights are not part of the hand-over, so the next model keeps
    // its own.
    return {animator.CurrentState(), animator.GetInteger(kMovementType), animator.GetBool(kIsOnRideable)};
}

void CharacterAnimationHandler::SetAnimatorStateInfo(const AnimatorStateInformation& info) {
    // This handler's _movementValue is not restored and keeps its old value until the next
    // SetMovementFloat.
    Animator& animator = GetAnimator();
    animator.Play(info.animationHash);
    animator.SetBool(kIsOnRideable, info.isOnRideable);
    animator.SetInteger(kMovementType, info.movementType);
}

} // namespace VornikStudio
