/*
 * Shows a hint bubble while the player stands on a zone whose target is still closed, and removes
 * the zone when the target opens. The shared base takes a bubble from the indicator system, fills
 * in its text, drives it from zone actions and reports showings and visits. The building and zone
 * variants answer whether the target is open and forward its availability event to the common
 * check, subscribing on enable and unsubscribing on disable. The gate variant adds a door and
 * fences that move when the hint first becomes available.
 */
#include "game/world/zones/locked_pop_up_zone.h"

#include "engine/tweens/tweens.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/idle/buildings/building.h"
#include "game/world/feedback/one_shot.h"
#include "game/world/indicators/indicator_system.h"
#include "game/world/zones/progression_mode.h"
#include "game/world/zones/zone_reports.h"

namespace Game {
// Shared

void LockedHintZone::Describe(Fields& fields) {
    GenericDropZone::Describe(fields);
    fields("isLoud", _isLoud)("soundKey", _soundKey);
}

void LockedHintZone::Initialize() {
    GenericDropZone::Initialize();
    // Taken before the text is set, since the text is written onto the bubble.
    TakeIndicator();
    // A remote text for this zone's id replaces the one from the content.
    if (const std::string* remote = RemoteConfigData::Configs().lockedZoneTexts.Find(ZoneID()))
        _text = *remote;
    if (!_text.empty()) // A hint without a line of its own keeps its bubble's.
        _indicator->SetText(_text);
    if (IsTargetOpen())
        GetObject().SetActive(false);
    else if (_isAvailable)
        Shared<ZoneReports>().onLockedZoneShown(ZoneID());
}

void LockedHintZone::MakeAvailable(bool isCameraShowTarget, bool /*isSphereCasting*/) {
    if (IsTargetOpen())
        return GetObject().SetActive(false);
    // Asked before the base call, which makes the zone available; afterwards a first showing could
    // no longer be told from a repeat.
    if (!_isAvailable)
        Shared<ZoneReports>().onLockedZoneShown(ZoneID());
    // Always cast: a hint that grows under the player must not open its bubble before the player steps on it.
    GenericDropZone::MakeAvailable(isCameraShowTarget, true);
}

void LockedHintZone::OnZoneUpdate(const ZoneAction& action) {
    _zoneUI.ChangeInteractionBar(action.progress);
    if (!_indicator)
        return;
    if (action.zoneState == ZoneState::CharacterExit) {
        _indicator->Deactivate();
    } else if (action.IsPlayerReady()) {
        _indicator->Activate(GetObject());
        // An empty hook at this level, called after activation so that a subclass can write its
        // text on a bubble that is already up.
        SetText();
        Shared<ZoneReports>().onLockedZoneVisited(ZoneID());
        Shared<ZoneReports>().onLockedZoneShown(ZoneID());
        if (_isLoud)
            PlayOneShot(_soundKey);
    }
}

void LockedHintZone::TakeIndicator() {
    // Later calls keep the first bubble, so a variant can take its own early and Initialize will
    // not replace it.
    if (!_indicator)
        _indicator = IndicatorSystem::Of(GetObject()).GetType(HintIndicatorType());
}

void LockedHintZone::CheckTarget() {
    // The target is tested first, so a call that comes too early does not set the leaving flag.
    // Once it is set, further events return here and the shrinking starts a single time.
    if (!IsTargetOpen() || std::exchange(_isLeaving, true))
        return;
    // A player standing on it when it goes would otherwise keep the bubble for good: the exit never comes.
    if (_indicator)
        _indicator->Deactivate();
    HideZone(kShrinkSeconds, {});
}

// For a building

void BuildingLockedPopUpZone::Describe(Fields& fields) {
    LockedHintZone::Describe(fields);
    fields("targetBuilding", _targetBuilding)("descriptionText", _text)("indicatorType", _indicatorType);
}

void BuildingLockedPopUpZone::OnCreate() {
    // Checked ahead of the base's creation because IsTargetOpen and the event handler use the
    // target without a null test.
    if (!_targetBuilding)
        throw ContentError(GetObject().Path() + ": a building hint needs its targetBuilding");
    LockedHintZone::OnCreate();
}

bool BuildingLockedPopUpZone::IsTargetOpen() const {
    return _targetBuilding->IsAvailable();
}

void BuildingLockedPopUpZone::OnEnable() {
    LockedHintZone::OnEnable();
    // The event is shared by all buildings, hence the comparison of ids.
    Building::onBuildingSetToAvailable().Subscribe(this, [this](int id) {
        if (id == _targetBuilding->Id())
            CheckTarget();
    });
}

void BuildingLockedPopUpZone::OnDisable() {
    LockedHintZone::OnDisable();
    Building::onBuildingSetToAvailable().Unsubscribe(this);
}

// For a zone

void ZoneLockedPopUpZone::Describe(Fields& fields) {
    LockedHintZone::Describe(fields);
    fields("targetZone", _targetZone)("popUpText", _text);
    fields("diamondIndicatorType", _diamondIndicatorType)("starIndicatorType", _starIndicatorType);
}

void ZoneLockedPopUpZone::OnCreate() {
    if (!_targetZone)
        throw ContentError(GetObject().Path() + ": a zone hint needs its targetZone");
    LockedHintZone::OnCreate();
    const bool isStarMode = Shared<ProgressionMode>().isStarSystemActive;
    // Must be chosen before TakeIndicator, which asks HintIndicatorType for it and then keeps the
    // bubble it got.
    _targetIndicatorType = isStarMode ? _starIndicatorType : _diamondIndicatorType;
    TakeIndicator();
    if (isStarMode && _indicator)
        onStarIndicatorTaken()(*this);
}

Event<ZoneLockedPopUpZone&>& ZoneLockedPopUpZone::onStarIndicatorTaken() {
    // A type of its own gives Shared something distinct to look up, apart from other events with
    // the same signature.
    struct StarIndicatorTaken : Event<ZoneLockedPopUpZone&> {};
    return Shared<StarIndicatorTaken>();
}

bool ZoneLockedPopUpZone::IsTargetOpen() const {
    return _targetZone->IsAvailable();
}

void ZoneLockedPopUpZone::OnEnable() {
    LockedHintZone::OnEnable();
    _targetZone->onZoneMadeAvailable.Subscribe(this, [this] { CheckTarget(); });
}

void ZoneLockedPopUpZone::OnDisable() {
    LockedHintZone::OnDisable();
    if (_targetZone) // It may go first when the land closes.
        _targetZone->onZoneMadeAvailable.Unsubscribe(this);
}

// The third land's gate

void CrundaLockedZone::Describe(Fields& fields) {
    ZoneLockedPopUpZone::Describe(fields);
    fields("placeHolderFences", _placeHolderFences)("doorTransform", _doorTransform);
}

// Puts the gate in its final state without animation, for a hint that was already available or
// whose target is open on entry. Either object may be left unset.
void CrundaLockedZone::ShowDoor() {
    if (_doorTransform)
        _doorTransform->SetActive(true);
    if (_placeHolderFences)
        _placeHolderFences->SetActive(false);
}

void CrundaLockedZone::Initialize() {
    // The base's Initialize may deactivate the hint when the target is open, but the door has to
    // stand in that case too.
    const bool isTargetOpen = IsTargetOpen();
    ZoneLockedPopUpZone::Initialize();
    if (isTargetOpen || _isAvailable)
        ShowDoor();
}

void CrundaLockedZone::MakeAvailable(bool isCameraShowTarget, bool /*isSphereCasting*/) {
    // Door and fences move on the first availability alone; a repeat would sink the fences by a
    // further offset.
    if (!_isAvailable) {
        if (_doorTransform) {
            _doorTransform->SetActive(true);
            const Vec3 place = _doorTransform->LocalPosition();
            // Ends at the authored place and starts 2 units lower on each axis: a door at (5, 0,
            // 3) rises from (3, -2, 1).
            Tweens::LocalMove(_doorTransform, place, kRiseSeconds).From(place - kSunkenOffset);
        }
        if (_placeHolderFences) {
            // The callback holds its own reference and tests it, as the fences may be gone when
            // the tween ends.
            const Ref<Object> fences = _placeHolderFences;
            Tweens::LocalMove(fences, fences->LocalPosition() - kSunkenOffset, kRiseSeconds).OnComplete(this, [fences] {
                if (fences)
                    fences->SetActive(false);
            });
        }
    }
    // Comes after the door's part, so the gate changes even when the hint itself has nothing left
    // to say.
    if (IsTargetOpen())
        return GetObject().SetActive(false);
    if (!_isAvailable)
        Shared<ZoneReports>().onLockedZoneShown(ZoneID());
    // Announces directly instead of calling the base's MakeAvailable, so the hint rises with the
    // door using the movement below.
    Announce(isCameraShowTarget);
    const Vec3 place = GetObject().LocalPosition();
    Tweens::LocalMove(GetObject(), place, kRiseSeconds).From(place - kSunkenOffset);
}

} // namespace Game
