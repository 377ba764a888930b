/*
 * Carries the life of a prize from claiming a point to going back to the pool. While the prize is
 * active and nobody stands in its zone, `OnUpdate` runs two clocks, one ending in `Deactivate` and
 * the other in `RequestRelocation`. The zone reports through `OnZoneUpdate`, which holds those
 * clocks and opens the pop-up. `_isActive` settles the race between a grant and an expiry:
 * whichever lowers it first wins, and the other does nothing. The object then shrinks, and
 * `Release` gives back what the prize held in the manager's books.
 */
#include "game/features/prizes/reward_object.h"

#include "engine/content/fields.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/pool.h"
#include "engine/scene/time.h"
#include "engine/tweens/tweens.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "game/features/prizes/reward_pop_up.h"
#include "game/features/prizes/rewarded_spawner.h"
#include "game/world/camera/camera_manager.h"
#include "game/world/player/player.h"
#include "services/events/land_event_handler.h"
#include "services/events/other_event_sender.h"

namespace Game {

using BrindelleEvents::LandEventHandler;

namespace {

bool IsAnyPopUpOpen() {
    const Ref<PopUpCanvas> popUps = PopUpCanvas::Instance();
    return popUps && popUps->IsAnyPopUpOpen();
}

} // namespace

// ---- Clocks ----

void RewardedDurationContainer::Initialize(RewardObject& prize, float lifetime, float relocation) {
    _rewardObject = &prize;
    onRewardDurationStarted();
    duration = lifetime;
    relocationCooldown = relocation;
    leftDurationTime = lifetime;
    _leftRelocationTime = relocation;
}

void RewardedDurationContainer::UpdateTimer(float dt) {
    // Both clocks stand still while a pop-up is open, so a prize doesn't vanish while the player
    // is reading about it.
    if (!_rewardObject || IsAnyPopUpOpen())
        return;
    leftDurationTime -= dt;
    if (leftDurationTime < 0)
        DeactivateRewarded();
    _leftRelocationTime -= dt;
    // If both clocks run out on the same tick, the expiry above has already made the prize
    // inactive and the relocation request returns without effect.
    if (_leftRelocationTime < 0)
        RelocateRewarded();
}

void RewardedDurationContainer::DeactivateRewarded() {
    onRewardDurationCompleted();
    // Refilled before the call, so a refused `Deactivate` is tried again after a full lifetime and
    // not on every frame.
    leftDurationTime = duration;
    _rewardObject->Deactivate();
}

void RewardedDurationContainer::RelocateRewarded() {
    // Restarted even if no free point turns up; the next attempt then waits a whole cooldown.
    _leftRelocationTime = relocationCooldown;
    _rewardObject->RequestRelocation();
}

// ---- Prize ----

Event<RewardedType, RewardObject&>& RewardObject::onRewardActivation() {
    static Event<RewardedType, RewardObject&> event;
    return event;
}

Event<RewardedType>& RewardObject::onRewardTypeGranted() {
    static Event<RewardedType> event;
    return event;
}

void RewardObject::Describe(Fields& fields) {
    fields("rewardedContainer", rewardedContainer)("shineParticle", _shineParticle);
    fields.Status("isActive", _isActive)("isCharacterInside", _isCharacterInside)("isOpenedPopUp", _isOpenedPopUp);
}

void RewardObject::OnCreate() {
    const RewardedData& data = rewardedContainer.rewardedData;
    rewardedDurationContainer.Initialize(*this, static_cast<float>(data.activeDuration), data.relocationDuration);
    RewardZone* zone = GetObject().GetInParents<RewardZone>();
    // Fails loudly at creation, because the other methods use `_rewardZone` without checking it.
    if (!zone)
        throw std::runtime_error(GetObject().Path() + ": a prize needs a RewardZone on an object above it");
    _rewardZone = *zone;
    zone->SetDropZoneInformer(*this);
    if (const Ref<PopUpCanvas> popUps = PopUpCanvas::Instance())
        if (auto* popUp = dynamic_cast<RewardPopUp*>(popUps->GetPopUp(PopUpTypes::RewardedItem)))
            _rewardedItemPopUp = *popUp;
}

void RewardObject::OnUpdate() {
    if (_isActive && !_isCharacterInside)
        rewardedDurationContainer.UpdateTimer(Time::Delta());
}

void RewardObject::Activate(RewardedManager& manager, RewardedPoint& point) {
    ActivateCommon(manager, point);
}

void RewardObject::ActivateCommon(RewardedManager& manager, RewardedPoint& point) {
    requestedTrial = manager.rewardedTrialRequest.RequestTrial(rewardedContainer);
    _isCharacterInside = false;
    _isOpenedPopUp = false;
    // A pooled object may still carry tweens from its last run, and they would disturb the new
    // entrance.
    StopTweens();
    const RewardedData& data = rewardedContainer.rewardedData;
    rewardedDurationContainer.Initialize(*this, static_cast<float>(data.activeDuration), data.relocationDuration);
    _rewardZone->SetZoneAvailable(0);
    _rewardedManager = &manager;
    _currentRewardedPoint = &point;
    point.isOccupied = true;
    // Point, manager and flag are all set before the activation event, so its listeners see a
    // prize that is fully in place.
    _isActive = true;
    onRewardActivation()(rewardedContainer.type, *this);
    GetObject().SetRotation(point.GetTargetRotation(Family()));
    SendEvents(EventOutcome::Show);
}

void RewardObject::SendEvents(EventOutcome outcome, bool typeFirst) const {
    const Ref<LandEventHandler> events = LandEventHandler::Instance();
    if (!events || !events->HasSenders())
        return;
    const auto& sender = events->GetOtherEventSender();
    // Points are reported from 1 upwards, so index 2 is sent as 3, and 0 stands for having no
    // point.
    const int number = _currentRewardedPoint ? _currentRewardedPoint->index + 1 : 0;
    // The type event goes out once per call, and the flag only decides whether it comes before or
    // after the point event.
    if (typeFirst)
        sender.SendRewardedTypeEvent(rewardedContainer.rewardedName, outcome);
    sender.SendRewardedPointEvent(number, outcome);
    if (!typeFirst)
        sender.SendRewardedTypeEvent(rewardedContainer.rewardedName, outcome);
}

void RewardObject::OnZoneUpdate(const ZoneAction& action) {
    switch (action.zoneState) {
    case ZoneState::Idle:
    case ZoneState::CharacterExit: _isCharacterInside = false; break;
    // Only staying in the zone counts as being inside. It pauses the clocks and makes `TakeAway`
    // refuse, so the prize isn't pulled away from under the player.
    case ZoneState::CharacterStay: _isCharacterInside = true; break;
    case ZoneState::ReadyForAction: {
        const Ref<PopUpCanvas> popUps = PopUpCanvas::Instance();
        if (!popUps)
            break;
        // Looked up again because the pop-up may not have existed when the prize was created; if
        // it's still missing, nothing opens.
        if (auto* popUp = dynamic_cast<RewardPopUp*>(popUps->GetPopUp(PopUpTypes::RewardedItem)))
            _rewardedItemPopUp = *popUp;
        if (!_rewardedItemPopUp)
            break;
        // Filled before opening, so the pop-up appears with this prize's data.
        _rewardedItemPopUp->FillData(*this);
        popUps->OpenPopUp(PopUpTypes::RewardedItem, kPopUpOverlay);
        _isOpenedPopUp = true;
        break;
    }
    case ZoneState::CharacterEnter: break;
    }
}

void RewardObject::MarkTrialUsed() {
    if (requestedTrial.isSuccessful && _rewardedManager)
        _rewardedManager->rewardedTrialRequest.SetTrialCompleted(rewardedContainer);
    // Cleared whether or not there was a trial, so a second call can't mark it completed twice.
    requestedTrial = {};
}

void RewardObject::GrantReward() {
    if (!_isActive)
        return;
    _isActive = false;
    MarkTrialUsed();
    SendEvents(EventOutcome::No_Level);
    onRewardTypeGranted()(rewardedContainer.type);
    onRewardGranted();
    DeactivateAfterGrant();
}

// Unlike `GrantReward`, this neither sends the analytics events nor shrinks the prize; the caller
// does both in its own time.
void RewardObject::CloseAsGranted() {
    onRewardGranted();
    onRewardTypeGranted()(rewardedContainer.type);
    MarkTrialUsed();
    _isActive = false;
    _rewardZone->SetZoneUnavailableOnInstant();
}

void RewardObject::DeactivateAfterGrant() {
    StopTweens();
    Shrink([this] { Release(); });
}

void RewardObject::Deactivate() {
    TakeAway([this] { Release(); });
}

bool RewardObject::TakeAway(std::function<void()> afterShrink) {
    if (_isCharacterInside || !_isActive)
        return false;
    _isActive = false;
    // A prize counts as passed by only if its pop-up wasn't opened at this point.
    if (!_isOpenedPopUp)
        SendEvents(EventOutcome::Pass, true);
    _isOpenedPopUp = false;
    StopTweens();
    Shrink(std::move(afterShrink));
    return true;
}

void RewardObject::RequestRelocation() {
    if (!_isActive || !_rewardedManager)
        return;
    RewardedPoint* next =
        _rewardedManager->rewardedLocationHandler.GetClosestAvailableRewardedPoint(Family(), Root().Position());
    if (!next)
        return;
    if (!_isOpenedPopUp)
        SendEvents(EventOutcome::Pass, true);
    // Has to come before the new point is stored, as `FreePoint` acts on the current one. The
    // event order around it matters too: `Pass` is sent with the old point's number and `Show`
    // with the new one's.
    FreePoint();
    _isOpenedPopUp = false;
    _currentRewardedPoint = next;
    // Claimed before the shrink starts, so no other prize is given this point during the move.
    next->isOccupied = true;
    const Quat rotation = next->GetTargetRotation(Family());
    GetObject().SetRotation(rotation);
    SendEvents(EventOutcome::Show, true);
    StopTweens();
    // The root is moved while its scale is zero, which hides the jump between points. Position and
    // rotation are captured by value, as the callback runs after this method has returned.
    Tweens::Scale(Root(), 0, kShrinkSeconds).OnComplete(this, [this, position = next->position, rotation] {
        Root().SetPosition(position);
        // Called after the root has moved, so an override that reads the prize's position gets the
        // new place.
        OnTeleportation();
        if (_shineParticle)
            _shineParticle->Play();
        Tweens::Scale(Root(), 1, kShrinkSeconds);
        Tweens::LocalJump(GetObject(), Vec3(0), kJumpHeight, 1, kJumpSeconds).OnComplete(this, [this, rotation] {
            if (_isActive)
                StartIdleFloat(rotation);
        });
    });
}

void RewardObject::ShowRewardedObject() {
    const Ref<CameraManager> camera = CameraManager::Instance();
    if (!camera || !_rewardedManager || !_rewardedManager->player)
        return;
    const Vec3 d = _rewardedManager->player->GetObject().Position() - GetObject().Position();
    // Compares squares and so needs no root: an offset of (3, 0, 4) gives 25. A player closer than
    // the limit gets no camera move.
    if (d.x * d.x + d.y * d.y + d.z * d.z >= kShowDistanceSquared)
        camera->ShowRewarded(&GetObject(), kShowSeconds);
}

void RewardObject::FreePoint() {
    if (_currentRewardedPoint)
        _currentRewardedPoint->isOccupied = false;
}

// The flags let a caller skip what is handled elsewhere: the duck's count is lowered when the ride
// ends, and the worker's point is freed at the grant.
void RewardObject::Release(bool lowersCount, bool freesPoint) {
    if (freesPoint)
        FreePoint();
    if (_rewardedManager) {
        if (lowersCount)
            _rewardedManager->rewardedSpawner.DecreaseActiveRewardedFamilyCount(Family());
        _rewardedManager->rewardedSpawner.RemoveFromActiveRewardObjects(*this);
    }
    // The idle float loops without end and would keep moving the object after it's back in the
    // pool.
    StopTweens();
    Pool::Despawn(Root());
}

void RewardObject::StartIdleFloat(Quat targetRotation) {
    Object& model = GetObject();
    // Set first so that the swing has a fixed base: it runs from this rotation to `kSwingDegrees`
    // further and back. Starting from a half-finished turn would shift the whole swing.
    model.SetRotation(targetRotation);
    const Vec3 euler = ToEuler(model.LocalRotation());
    Tweens::LocalRotate(model, euler + Vec3(0, kSwingDegrees, 0), kSwingSeconds)
        .Ease(Ease::InOutSine)
        .Loops(Tween::kEndless, Loop::Yoyo);
    Tweens::Move(model, Axis::Y, model.Position().y + kRiseHeight, kRiseSeconds)
        .Ease(Ease::InOutSine)
        .Loops(Tween::kEndless, Loop::Yoyo);
}

void RewardObject::Shrink(std::function<void()> then) {
    // Stops a growth still in progress, which would pull the scale back up against the shrink.
    Tweens::Kill(Root());
    Tweens::Scale(Root(), 0, kShrinkSeconds).Ease(Ease::InBack).OnComplete(this, std::move(then));
}

void RewardObject::StopTweens() {
    // Movement and turning run on the prize's object and scaling on the root, so both have to be
    // stopped.
    Tweens::Kill(GetObject());
    Tweens::Kill(Root());
}

} // namespace Game
