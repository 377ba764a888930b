/*
 * Turns a zone's fill into an open window. Each update first moves the interaction bar, and only
 * one for which `IsPlayerReady()` holds opens anything: the plain zone asks the pop-up canvas, the
 * upgrade zones an opener looked up when they are created. The upgrade zones also close their
 * panel on CharacterExit. The farm's zone drives its doors by the same two signals and reports
 * when it is shown.
 */
#include "game/world/zones/pop_up_zone.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/tweens/tweens.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/idle/characters/character_animation_handler.h"
#include "game/world/zones/zone_reports.h"

namespace Game {
namespace {

constexpr float kGrowSeconds = 0.3f;
constexpr const char* kDoorClip = "FarmDoors";
constexpr const char* kDoorOpen = "Open";

} // namespace

void PopUpZone::Describe(Fields& fields) {
    GenericDropZone::Describe(fields);
    fields("targetPanel", _targetPanel);
}

void PopUpZone::OnZoneUpdate(const ZoneAction& action) {
    _zoneUI.ChangeInteractionBar(action.progress);
    if (!action.IsPlayerReady())
        return;
    if (const Ref<PopUpCanvas> popUps = PopUpCanvas::Instance())
        popUps->OpenPopUp(_targetPanel);
    SendClickEvent();
}

void UpgradePopUpZone::Describe(Fields& fields) {
    GenericDropZone::Describe(fields);
    fields("targetPanel", _targetPanel);
}

void UpgradePopUpZone::OnCreate() {
    GenericDropZone::OnCreate();
    // Inactive objects are searched too, so a button hidden at this moment is still found. With
    // none, an update does no more than move the bar.
    _opener = FindFirst<UpgradePanelButton>(Search::IncludeInactive);
}

void UpgradePopUpZone::OnZoneUpdate(const ZoneAction& action) {
    _zoneUI.ChangeInteractionBar(action.progress);
    if (!_opener)
        return;
    if (action.zoneState == ZoneState::CharacterExit)
        _opener->ClosePanel();
    else if (action.IsPlayerReady())
        _opener->OpenFromZone();
}

void FarmerUpgradePopupZone::Describe(Fields& fields) {
    UpgradePopUpZone::Describe(fields);
    fields("doorAnimator", _doorAnimator);
}

void FarmerUpgradePopupZone::Initialize() {
    // An unavailable zone switches its object off and reports nothing; `MakeAvailable` reports the
    // showing when it comes.
    if (!_isAvailable)
        return GetObject().SetActive(false);
    Shared<ZoneReports>().onFarmUpgradeZoneShown();
    ShowZone();
}

void FarmerUpgradePopupZone::MakeAvailable(bool /*isCameraShowTarget*/, bool /*isSphereCasting*/) {
    // A zone that was already available had its showing reported by `Initialize`. The test stands
    // ahead of `MarkAvailable` so that it sees the state before this call.
    if (!_isAvailable)
        Shared<ZoneReports>().onFarmUpgradeZoneShown();
    GetObject().SetLocalScale(kAppearingScale);
    MarkAvailable();
    ShowZone();
    Tweens::Scale(GetObject(), 1, kGrowSeconds).OnComplete(this, [this] { ZoneCollider().SetEnabled(true); });
}

void FarmerUpgradePopupZone::OnEnable() {
    UpgradePopUpZone::OnEnable();
    if (!_doorAnimator)
        return;
    // `DoorSeconds()` stays 0 until the zone is first enabled, and for good when no animator is
    // set.
    _doorSeconds = _doorAnimator->ClipSeconds(kDoorClip);
    if (auto* handler = _doorAnimator->GetObject().GetInChildren<CharacterAnimationHandler>(Search::IncludeInactive))
        handler->SetAction(AnimationActionType::HRAnimation);
}

void FarmerUpgradePopupZone::SetDoorOpen(bool isOpen) {
    if (_doorAnimator)
        _doorAnimator->SetBool(kDoorOpen, isOpen);
}

void FarmerUpgradePopupZone::OnZoneUpdate(const ZoneAction& action) {
    _zoneUI.ChangeInteractionBar(action.progress);
    if (action.zoneState == ZoneState::CharacterExit) {
        if (Opener())
            Opener()->ClosePanel();
        // Kept apart from the opener, so the doors still close when none was found.
        SetDoorOpen(false);
    } else if (action.IsPlayerReady()) {
        SetDoorOpen(true);
        if (Opener())
            Opener()->OpenFromZone();
    }
}

} // namespace Game
