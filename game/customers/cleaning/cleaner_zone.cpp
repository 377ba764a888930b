/*
 * Runs the floor zone that hands out the vacuum or raises the robot offer. `OnStart` finds the
 * land's dust producer, the player's vacuum and the robot, then subscribes to their events. Those
 * handlers keep `_isFieldCleanable` and the displayed model up to date, and `OnZoneUpdate` reads
 * the flag once the player has stood long enough. The tutorial's zone skips that choice and goes
 * straight for the vacuum. The opener makes zones available when their building unlocks.
 */
#include "game/customers/cleaning/cleaner_zone.h"

#include "engine/content/fields.h"
#include "engine/tweens/tweens.h"
#include "framework/idle/buildings/building.h"
#include "game/customers/cleaning/cleaning_robot.h"
#include "game/customers/cleaning/dust_cleaner.h"
#include "game/customers/cleaning/dust_producer.h"
#include "game/lands/land_system_container.h"
#include "game/lands/map_controller.h"
#include "game/world/player/player.h"
#include "platform/log.h"

namespace Game {

// A function-local static gives all zones one shared event, created on first use; the argument
// tells listeners which zone asked.
Event<CleanerZone&>& CleanerZone::onRobotOfferRequested() {
    static Event<CleanerZone&> event;
    return event;
}

void CleanerZone::Describe(Fields& fields) {
    GenericDropZone::Describe(fields);
    fields("onZoneMadeAvailable", onZoneMadeAvailable);
    fields("cleanerTargetTransform", _cleanerTargetTransform)("cleaningIndicator", _cleaningIndicator);
    fields.Status("isFieldCleanable", _isFieldCleanable);
}

void CleanerZone::OnStart() {
    GenericDropZone::OnStart();
    _dustProducer = LandDustProducer();
    _autoCleaner = FindFirst<ICleaningRobot>(Search::IncludeInactive);
    _dustCleaner = PlayerVacuum();
    if (_cleaningIndicator)
        _cleaningIndicator->SetActive(false);
    // Dusting may have finished before this zone subscribed, in which case its event is already
    // past, so the dusty state is applied by hand.
    if (_dustProducer && _dustProducer->mapDustinessHandler.isMapDusty)
        OnDustingCompletedInstantly();

    if (_dustProducer) {
        _dustProducer->onDustingCompleted.Subscribe(this, &CleanerZone::OnDustingCompleted);
        // While the vacuum is on, this handler leaves the flag alone: the same producer event
        // makes the vacuum deactivate, and `OnCleaningCompleted` clears the flag from there.
        _dustProducer->onCleaningCompleted.Subscribe(this, [this] {
            // Cleaned by something other than this land's vacuum, such as a tutorial's last step.
            if (!_dustCleaner || !_dustCleaner->isActive)
                _isFieldCleanable = false;
        });
    }
    DustCleaner::onDustCleanerActivated().Subscribe(this, &CleanerZone::OnCleanerActivated);
    DustCleaner::onDustCleanerDeactivated().Subscribe(this, &CleanerZone::OnCleaningCompleted);
    if (_autoCleaner) {
        _autoCleaner->OnActivated().Subscribe(this, &CleanerZone::OnCleanerActivated);
        _autoCleaner->OnDurationCompleted().Subscribe(this, &CleanerZone::OnCleaningCompleted);
    }
    MapController::onMapChange().Subscribe(this, &CleanerZone::OnMapDestroyed);
    // A land whose cycle is off has no use for the zone.
    if (!_dustProducer || !_dustProducer->IsActive())
        GetObject().SetActive(false);
}

void CleanerZone::MakeAvailable(bool isCameraShowTarget, bool isSphereCasting) {
    // Looked up again so that this call does not depend on `OnStart` having run.
    _dustProducer = LandDustProducer();
    if (_dustProducer && _dustProducer->IsActive())
        return GenericDropZone::MakeAvailable(isCameraShowTarget, isSphereCasting);
    // Without an active producer the zone is still marked available, but its object stays hidden
    // and the base class's opening is skipped.
    GetObject().SetActive(false);
    MarkAvailable();
}

// This is a request, not a guarantee: `DustCleaner::Activate` returns without effect if the vacuum
// is already on or the hands are not free. Callers that care must check `isActive` afterwards.
void CleanerZone::SetCleanerActive() {
    if (_dustCleaner)
        _dustCleaner->Activate();
}

void CleanerZone::OnDustingCompletedInstantly() {
    if (_cleaningIndicator)
        _cleaningIndicator->SetActive(true);
    _isFieldCleanable = true;
    if (_cleanerTargetTransform)
        _cleanerTargetTransform->SetActive(true);
}

void CleanerZone::OnDustingCompleted() {
    if (_cleaningIndicator)
        _cleaningIndicator->SetActive(true);
    _isFieldCleanable = true;
    if (!_cleanerTargetTransform)
        return;
    // A shrink or grow may still be running from the last change; left alive, it would keep
    // overwriting the full scale set below.
    Tweens::Kill(_cleanerTargetTransform);
    _cleanerTargetTransform->SetActive(true);
    _cleanerTargetTransform->SetLocalScale(Vec3(1));
}

void CleanerZone::OnCleanerActivated() {
    if (_cleaningIndicator)
        _cleaningIndicator->SetActive(false);
    if (!_cleanerTargetTransform)
        return;
    Tweens::Kill(_cleanerTargetTransform);
    // The model shrinks from 1 to 0 in half a second and is hidden only at the end, so that the
    // shrinking can be seen. `From(1)` fixes the start even if a killed tween left the scale
    // somewhere between.
    Tweens::Scale(_cleanerTargetTransform, 0, kModelTweenSeconds).From(1).OnComplete(this, [this] {
        // Checked again because the object may have gone during the half second.
        if (_cleanerTargetTransform)
            _cleanerTargetTransform->SetActive(false);
    });
}

// Reached both when the vacuum goes off and when the robot's time is over. From here on the zone
// offers the robot, until the next completed dusting sets the flag again.
void CleanerZone::OnCleaningCompleted() {
    _isFieldCleanable = false;
    if (!_cleanerTargetTransform)
        return;
    Tweens::Kill(_cleanerTargetTransform);
    // Shown before the tween starts, since the shrink in `OnCleanerActivated` ends by hiding the
    // object.
    _cleanerTargetTransform->SetActive(true);
    Tweens::Scale(_cleanerTargetTransform, 1, kModelTweenSeconds).From(0);
}

// Mirrors the subscriptions of `OnStart`; an event added there needs its counterpart here. The
// vacuum's and the map's events are static and outlive the zone.
void CleanerZone::OnMapDestroyed() {
    if (_dustProducer) {
        _dustProducer->onDustingCompleted.Unsubscribe(this);
        _dustProducer->onCleaningCompleted.Unsubscribe(this);
    }
    DustCleaner::onDustCleanerActivated().Unsubscribe(this);
    DustCleaner::onDustCleanerDeactivated().Unsubscribe(this);
    if (_autoCleaner) {
        _autoCleaner->OnActivated().Unsubscribe(this);
        _autoCleaner->OnDurationCompleted().Unsubscribe(this);
    }
    MapController::onMapChange().Unsubscribe(this);
}

bool CleanerZone::IsPlayerRiding() const {
    const Player* player = DustPlayer();
    if (!player)
        return false;
    const PlayerRewardedBoostHandler& boosts = player->playerRewardedBoostHandler;
    // The vacuum itself refuses only on the tractor, through `IsHandAvailable`; the check for
    // other rideables is made here alone.
    return boosts.IsRidingTracktor() || boosts.IsOnRideable();
}

void CleanerZone::OnZoneUpdate(const ZoneAction& action) {
    // While the robot or the vacuum works, the bar is not moved either, so standing in the zone
    // has no effect.
    if (!_dustProducer || !_dustProducer->IsAvailable() || (_autoCleaner && _autoCleaner->IsActivated()) ||
        (_dustCleaner && _dustCleaner->isActive))
        return;
    _zoneUI.ChangeInteractionBar(action.progress);
    if (action.zoneState != ZoneState::ReadyForAction)
        return;
    // Three outcomes: a land not ready for cleaning raises the robot offer, a dusty one hands over
    // the vacuum, and a dusty one with a riding player does nothing.
    if (!_isFieldCleanable)
        onRobotOfferRequested()(*this);
    else if (!IsPlayerRiding())
        SetCleanerActive();
}

// Only passes the ready signal on; the vacuum and the offer are handled in `OnZoneUpdate`.
void CleanerZone::OnZoneAction(const ZoneAction& action) {
    if (action.zoneState == ZoneState::ReadyForAction)
        onZoneActionReady();
}

// The tutorial's zone

void TutorialCleanerZone::Initialize() {
    // Shows the zone directly, so the producer check in `MakeAvailable` plays no part on this
    // path.
    InitializeDependents(GetObject());
    ShowZone();
}

// Unlike the base version, this looks at neither the dust, the producer nor the robot: only a
// running vacuum or a riding player holds it back.
void TutorialCleanerZone::OnZoneUpdate(const ZoneAction& action) {
    if (_dustCleaner && _dustCleaner->isActive)
        return;
    _zoneUI.ChangeInteractionBar(action.progress);
    if (action.zoneState != ZoneState::ReadyForAction || IsPlayerRiding())
        return;
    SetCleanerActive();
    // Only a vacuum that really came on moves the tutorial on: with full hands it stays, and the player may try again.
    if (_dustCleaner && _dustCleaner->isActive)
        onCleanerActivated();
}

// The opener

void CleanerZoneOpener::Describe(Fields& fields) {
    fields.Required("building", _building)("zones", _zones)("isShowingWithCamera", _isShowingWithCamera);
}

void CleanerZoneOpener::OnStart() {
    if (_building->IsUnlocked())
        return Open();
    _building->onUnlocked.Subscribe(this, [this](Building& building) {
        // Unsubscribes before opening, so the zones are opened by one unlock only.
        building.onUnlocked.Unsubscribe(this);
        Open();
    });
}

void CleanerZoneOpener::Open() {
    bool isFirst = true;
    // The camera visits one zone at most, the first that really gets opened. With three zones of
    // which the first is already available, the second gets the camera and the third opens without
    // it.
    for (const Ref<CleanerZone>& zone : _zones) {
        if (!zone || zone->IsAvailable())
            continue;
        zone->MakeAvailable(_isShowingWithCamera && isFirst, true);
        isFirst = false;
    }
}

} // namespace Game
