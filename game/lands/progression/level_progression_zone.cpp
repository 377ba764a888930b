/*
 * Carries a level's floor zone from its binding to a level, through its purchase, to the unlocking
 * of the land's next state. The purchase raises the bought event, starts the opening once, hides
 * the zone and, after the hiding time, hands over to the connector, whose callback ends the
 * opening. The passive zone stops after the hiding, and the map zone runs the purchase itself as
 * soon as it is made available. The ground indicator listens for the same bought event to fade out
 * and save that it is gone.
 */
#include "game/lands/progression/level_progression_zone.h"

#include "engine/content/fields.h"
#include "engine/scene/world.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "framework/core/saves/extra_data_handler.h"
#include "game/lands/preland_system_container.h"
#include "game/lands/progression/land_level_connector.h"
#include "game/lands/progression/map_progression_recorder.h"
#include "game/world/zones/locked_pop_up_zone.h"
#include "game/world/zones/progression_mode.h"
#include "services/events/land_event_handler.h"
#include "services/events/other_event_sender.h"

#include <fmt/format.h>

namespace Game {

using BrindelleEvents::LandEventHandler;

// The level zone

void LevelProgressionZone::Describe(Fields& fields) {
    MoneyDropZone::Describe(fields);
    fields("lockLevelText", _lockLevelText)("levelLockZone", _levelLockZone);
    fields.Status("level", _level);
}

// The zone keeps the connector for the later purchase; a zone that was never bound has no
// connector and ends its opening at once when bought.
void LevelProgressionZone::Bind(LandLevelConnector& connector, int level) {
    _connector = connector;
    _level = level;
    if (_lockLevelText)
        _lockLevelText->SetText(fmt::format("{}", level));
}

void LevelProgressionZone::SetCost(int money) {
    _costOverride = money;
}

void LevelProgressionZone::Initialize() {
    MoneyDropZone::Initialize();
    // Applied after the base initialization and followed by a refresh of the shown cost. Since -1
    // stands for no override, a price of 0 is a real override.
    if (_costOverride >= 0) {
        _cost.amount = _costOverride;
        SetCostUI();
    }
    if (IsUnlocked())
        HideZone(0);
    // A diamond player never reaches a level, so its hint would stand there for good.
    if (_levelLockZone && !Shared<ProgressionMode>().isStarSystemActive)
        _levelLockZone->GetObject().SetActive(false);
}

// Whether or not the zone has started yet: a started zone hid itself while it was not available.
void LevelProgressionZone::OpenOnLandStart() {
    MarkAvailable();
    ShowZone();
}

// Each call raises the bought event, but the opening runs only once in the life of this zone,
// because the flag is never reset.
void LevelProgressionZone::InvokeMoneyDropZoneBought() {
    onMoneyDropZoneBought();
    if (_isOpening)
        return;
    _isOpening = true;
    OnDropZoneBuy();
}

void LevelProgressionZone::SendExpandZoneEvent() const {
    if (const Ref<LandEventHandler> events = LandEventHandler::Instance(); events && events->HasSenders())
        events->GetOtherEventSender().SendExpandZoneUnlockEvent(ZoneID());
}

void LevelProgressionZone::HideGradually() {
    // A zone that is already inactive needs no shrinking, so no hide animation is started on it.
    if (GetObject().IsActiveSelf())
        HideZone(kHideSeconds, {});
}

void LevelProgressionZone::OnDropZoneBuy() {
    // The start is announced before the hiding, and its counterpart follows either at once,
    // without a connector, or from the connector's callback after the wait.
    onOpeningAnimationStarted();
    SendExpandZoneEvent();
    HideGradually();
    // Held by the land's levels, which outlive the zone's hiding.
    if (!_connector)
        return onOpeningAnimationFinished();
    Ref<LevelProgressionZone> self = this;
    _connector->After(kHideSeconds, [self, connector = _connector] {
        // Either may have been destroyed during the wait, for example when the land is left, so
        // both are checked before the unlock goes on.
        if (!self || !connector)
            return;
        connector->SetUnlocked(*self, [self] {
            if (self)
                self->onOpeningAnimationFinished();
        });
    });
}

// Leaves the connector out even when the zone is bound to one, so neither the wait nor the unlock
// callback happens.
void PassiveLevelZone::OnDropZoneBuy() {
    onOpeningAnimationStarted();
    SendExpandZoneEvent();
    HideGradually();
}

// The map zone

Event<>& MapProgressionZone::onTeleportRequested() {
    // One event shared by all map zones, so a listener needs no particular zone; it carries no
    // argument to tell which one asked.
    static Event<> event;
    return event;
}

void MapProgressionZone::Describe(Fields& fields) {
    LevelProgressionZone::Describe(fields);
    fields("nextLand", _nextLand);
}

// True from the moment the zone is available or unlocked until the recorder lists its land as
// opened. Without a recorder there is no journey to ask for.
bool MapProgressionZone::IsJourneyPending() const {
    if (!IsAvailable() && !IsUnlocked())
        return false;
    const Ref<PrelandSystemContainer> preland = PrelandSystemContainer::Instance();
    return preland && preland->mapProgressionRecorder && !preland->mapProgressionRecorder->IsMapOpened(_nextLand);
}

void MapProgressionZone::Initialize() {
    LevelProgressionZone::Initialize();
    if (!IsAvailable())
        return;
    HideZone(0);
    // Once the whole land is wired and the journey's owner listens.
    World::Current().Post(this, [this] {
        // Judged when the posted call runs, not when it is queued, so a land opened in between is
        // not asked for again.
        if (IsJourneyPending())
            onTeleportRequested()();
    });
}

// Only sets the two marks. Unlike the reveal, it shows nothing and requests no journey itself.
void MapProgressionZone::OpenOnLandStart() {
    MarkAvailable();
    MarkBought();
}

// The zone is marked available before its listeners hear of it, and bought before the purchase
// runs, so handlers of either event find the matching state. The journey is requested last.
void MapProgressionZone::MakeAvailable(bool, bool) {
    GetObject().SetLocalScale(kAppearingScale);
    MarkAvailable();
    ShowZone();
    onZoneMadeAvailable();
    MarkBought();
    InvokeMoneyDropZoneBought();
    // The purchase above has started the gradual hide; this one takes no time, so the zone is gone
    // before the journey begins.
    HideZone(0);
    onTeleportRequested()();
}

// The indicator

void LevelZoneIndicator::Describe(Fields& fields) {
    fields("levelProgressionZone", _levelProgressionZone)("canvasGroup", _canvasGroup);
    fields("levelText", _levelText)("progressIndicatorSaveKey", _progressIndicatorSaveKey);
    fields.Status("isProgressAchieved", _isProgressAchieved);
}

// Joins the prefix and the zone's id, so each zone keeps its own flag. Changing either orphans the
// saved flag, though a zone that is unlocked still counts as achieved at start.
std::string LevelZoneIndicator::SaveKey() const {
    return _progressIndicatorSaveKey + _levelProgressionZone->ZoneID();
}

// After the land's wiring, which has told the zone its level.
void LevelZoneIndicator::OnStart() {
    if (!_levelProgressionZone)
        return GetObject().SetActive(false);
    // The unlocked check covers a zone bought without a saved flag, so its marking does not come
    // back.
    _isProgressAchieved = Shared<ExtraDataHandler>().LoadExtraData<bool>(SaveKey()).value_or(_isProgressAchieved) ||
                          _levelProgressionZone->IsUnlocked();
    if (_isProgressAchieved || !Shared<ProgressionMode>().isStarSystemActive)
        return GetObject().SetActive(false);
    // A level of 0 means the zone was never bound, and the label then keeps the text it has.
    if (_levelText && _levelProgressionZone->Level() > 0)
        _levelText->SetText(fmt::format("Level {}", _levelProgressionZone->Level()));
    _levelProgressionZone->onMoneyDropZoneBought.Subscribe(this, &LevelZoneIndicator::OnZoneBought);
}

void LevelZoneIndicator::OnZoneBought() {
    // Unsubscribed first, so a repeated bought event cannot start the fade again.
    _levelProgressionZone->onMoneyDropZoneBought.Unsubscribe(this);
    _isProgressAchieved = true;
    // Saved before the fade starts, so quitting halfway through still leaves the marking gone next
    // time.
    Shared<ExtraDataHandler>().SaveExtraData(SaveKey(), true);
    Tweens::Scale(GetObject(), 0, kFadeSeconds).Ease(Ease::InBack);
    if (_canvasGroup)
        Tweens::Fade(*_canvasGroup, 0, kFadeSeconds);
    After(kFadeSeconds, [this] { GetObject().SetActive(false); });
}

} // namespace Game
