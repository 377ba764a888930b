/*
 * Puts the player into its temporary modes and undoes each one's changes on the way out. A duck
 * ride sets its state, raises the boost event, moves stacks and cutters, adds speed and then
 * leaves the ending to a countdown routine. Conclude is the single way out of a ride, whether time
 * runs out, it's finished early or a new ride replaces it. The tractor and the vacuum have no
 * timer here and last until the opposite call.
 */
#include "game/world/player/player_rewarded_boost_handler.h"

#include "engine/effects/particle_system.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/idle/characters/player_brain.h"
#include "game/world/player/player.h"
#include "game/world/player/player_hitter.h"
#include "game/world/player/player_model_handler.h"

namespace Game {
namespace {

constexpr float kWalkingRadius = 0.5f;
constexpr float kVacuumRadius = 1;
constexpr float kVacuumJumpMultiplier = 1.3f;

bool IsAnyPopUpOpen() {
    // Without a pop-up canvas nothing counts as open, and the countdown runs on.
    const Ref<PopUpCanvas> popUps = PopUpCanvas::Instance();
    return popUps && popUps->IsAnyPopUpOpen();
}

} // namespace

void PlayerRewardedBoostHandler::StartRideable(int rewardedTime, float speedBoost,
                                               std::function<void()> onRewardedCompleteCallback) {
    if (IsOnRideable()) {
        // Conclude doesn't stop the countdown, so the old routine has to be stopped by hand, or it
        // would go on draining the new ride's time.
        _countdown.Stop();
        Conclude();
    }

    _currentSpeedBoost = speedBoost;
    // Set before the event, so that a subscriber asking IsOnRideable gets the new state.
    _activeRewardedType = ActivePlayerRewardedType::Duck;
    onRideableBoostStateChanged(true);
    _player.playerStackPointController.ChangeCurrentStackPoint(StackPointType::Duck);
    _player.SetCutterPlaces(CutterTypes::Duck);
    _player.playerBrain->AddSpeedMultiplier(SpeedEffectTypes::RewardedBoost, speedBoost);

    // Stored after the old ride is concluded, as Conclude would otherwise call the new ride's
    // callback.
    _onRideComplete = std::move(onRewardedCompleteCallback);
    _leftRewardedTime = _maxRewardedTime = rewardedTime;
    _countdown = _player.Start(Countdown());
}

void PlayerRewardedBoostHandler::StartReward(ActivePlayerRewardedType type, int rewardedTime, float rewardedBoost) {
    if (type == ActivePlayerRewardedType::Duck)
        StartRideable(rewardedTime, rewardedBoost);
}

void PlayerRewardedBoostHandler::FinishRewardedEarly() {
    // Just raises a flag, which the countdown acts on when it next runs. On foot it stays false,
    // so a stray call can't cut short a later ride.
    _isConcludingEarly = IsOnRideable();
}

Routine PlayerRewardedBoostHandler::Countdown() {
    onCountdownStarted();
    while (_leftRewardedTime > 0) {
        // A ride of 10 seconds with a pop-up open for 4 of them lasts about 14.
        if (!IsAnyPopUpOpen())
            _leftRewardedTime -= Time::Delta();
        // Outside the pop-up test, so an early finish works even while one is open.
        if (_isConcludingEarly)
            _leftRewardedTime = 0;
        co_await NextFrame();
    }
    Conclude();
}

void PlayerRewardedBoostHandler::Conclude() {
    // The member is emptied before the call, so one callback can't run twice. It runs while
    // IsOnRideable still returns true.
    if (const std::function<void()> onComplete = std::exchange(_onRideComplete, {}))
        onComplete();

    _player.playerStackPointController.ReturnToCurrentStackPoint();
    // Reset before the event below, for the same reason as at the start of a ride.
    _activeRewardedType = ActivePlayerRewardedType::Default;
    _isConcludingEarly = false;
    _currentSpeedBoost = 1;
    onRideableBoostStateChanged(false);
    // Takes the type from the model worn now, which may have changed during the ride.
    _player.SetCutterPlaces(_player.playerModelHandler->ReturnCutterType());
    _player.playerBrain->RemoveSpeedMultiplier(SpeedEffectTypes::RewardedBoost);
}

void PlayerRewardedBoostHandler::RideTracktor(Object& seat) {
    // The agent and the player's own movement are switched off before the body is tied to the
    // seat, so that they don't compete with it for the position.
    SetSeated(true);
    Object& body = _player.GetObject();
    body.SetParent(&seat);
    body.SetLocalPosition(Vec3(0));
    body.SetLocalRotation(kNoRotation);
}

void PlayerRewardedBoostHandler::GetOffTracktor(Vec3 exitPoint) {
    // The reverse order: the body is detached and put at the exit before the agent is enabled, so
    // the agent resumes from there.
    _player.GetObject().SetParent(nullptr);
    _player.GetObject().SetPosition(exitPoint);
    SetSeated(false);
}

void PlayerRewardedBoostHandler::SetSeated(bool seated) {
    _isRidingTracktor = seated;
    _player.navMeshAgent->SetEnabled(!seated);
    _player.playerBrain->canMove = !seated;
    _player.CurrentAnimation()->RideTracktor(seated);
    if (ParticleSystem* trail = _player.movementParticle.Get())
        seated ? trail->Stop() : trail->Play();
    // Cutters and bat rest while seated. Getting off starts a fresh checker, as Stop ended the old
    // one.
    for (const Ref<IPlayerFieldCutter>& cutter : _player.fieldCutters)
        cutter->SetActivity(!seated);
    if (PlayerHitter* hitter = _player.playerHitter.Get())
        seated ? hitter->Stop() : hitter->ActivateChecker();
}

void PlayerRewardedBoostHandler::SetCleaning(bool cleaning) {
    _isCleaningWithVacuum = cleaning;
    // The agent's size and the collider's radius change together, the latter from 0.5 to 1, so
    // navigation and collisions both allow for the wider player.
    _player.navMeshAgent->SetSize(cleaning ? AgentSize::Wide : AgentSize::Normal);
    _player.playerBrain->JumpHandler().forwardMultiplier = cleaning ? kVacuumJumpMultiplier : 1;
    _player.capsuleCollider->SetRadius(cleaning ? kVacuumRadius : kWalkingRadius);
    _player.CurrentAnimation()->SetMovementType(cleaning ? AnimationMovementTypes::Vacuuming
                                                         : AnimationMovementTypes::Default);
}

} // namespace Game
