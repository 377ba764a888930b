/*
 * Ties the run's level to the zones and dressing of one land. `Initialize` binds and prices the
 * zones, opens those already reached, picks the dressing, and only then subscribes to level
 * changes. From there a change runs through `CheckLevel` and `Announce` to `Reveal`, which waits
 * for the pop-up if one is shown; a bought zone comes back through `SetUnlocked`. `_announced` is
 * shared by the start, the level changes and `SkipLevel`, and keeps a record from being announced
 * twice. The records must stay in rising order of level, as the lookups depend on it.
 */
#include "game/lands/progression/land_level_connector.h"

#include "engine/content/fields.h"
#include "engine/tweens/tweens.h"
#include "framework/core/feedback/sound_manager.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/core/remote/remote_config_data.h"
#include "game/lands/map_controller.h"
#include "game/lands/progression/level_environment.h"
#include "game/lands/progression/level_lock_indicator.h"
#include "game/lands/progression/level_progress_pop_up.h"
#include "game/lands/progression/level_progression_handler.h"
#include "game/lands/progression/level_progression_zone.h"
#include "game/world/camera/camera_manager.h"
#include "services/events/land_event_handler.h"
#include "services/events/other_event_sender.h"

#include <fmt/format.h>

namespace Game {

using BrindelleEvents::LandEventHandler;

void LevelProgressionData::Describe(Fields& fields) {
    fields("level", level)("isLandOpener", isLandOpener)("isShowingWithCamera", isShowingWithCamera);
    fields("isZooming", isZooming)("targetProgressionZone", targetProgressionZone);
    fields("levelEnvironment", levelEnvironment)("onUnlock", onUnlock);
    fields("isUnlocked", isUnlocked);
}

void LandLevelConnector::Describe(Fields& fields) {
    fields("levelProgressions", _levelProgressions)("levelUpSound", _levelUpSound);
    fields("levelEnvironmentManager", _levelEnvironmentManager);
    if (!fields.IsReading())
        return;
    // `GetProgressionData` takes the last match and the dressing is searched from the back, so
    // both need strictly rising levels. Levels 1, 3, 3 fail at index 2.
    for (std::size_t i = 1; i < _levelProgressions.size(); ++i)
        if (_levelProgressions[i].level <= _levelProgressions[i - 1].level)
            fields.Fail(fmt::format("levelProgressions[{}] must name a higher level than the record before it", i));
}

void LandLevelConnector::Initialize(LevelProgressionHandler& levels, bool isStarPlayer) {
    _levels = &levels;
    // A diamond player gets the fixed dressing only; the zones stay unbound and no event is
    // subscribed to.
    if (!isStarPlayer)
        return InitializeLevelEnvironment(false);
    SetUnlockedLevels();
    LevelLockIndicator::NameLevelsOfHints(*this);
    // Each level already reached opens its zone, whatever land it was reached in. The zones start after the wiring
    // and show themselves as their records say.
    const int reached = levels.Level();
    for (LevelProgressionData& record : _levelProgressions) {
        // The level test comes first, so a record above `reached` is not put in `_announced` and
        // can still be announced when its level comes. With records 1, 3 and 6 and level 4,
        // records 1 and 3 go in.
        if (record.level > reached || !_announced.insert(record.level).second)
            continue;
        if (LevelProgressionZone* zone = record.targetProgressionZone.Get(); zone && !zone->IsAvailable()) {
            zone->OpenOnLandStart();
            // Read again after the opening, because the dressing picked after the loop goes by
            // this flag.
            record.isUnlocked = zone->IsUnlocked();
        }
        onLevelZoneReached(record.level);
    }
    InitializeLevelEnvironment(true);
    if (const Ref<CameraManager> camera = CameraManager::Instance())
        camera->availableZoneShower.onCollectTargets.Subscribe(this, &LandLevelConnector::CollectLevelZones);
    levels.onLevelChanged.Subscribe(this, &LandLevelConnector::CheckLevel);
    MapController::onMapChange().Subscribe(this, &LandLevelConnector::StopListening);
}

// The opening flight and the compass show the level zones that wait to be bought ahead of the buildings. A map zone
// counts as bought once revealed, so it is never among them.
void LandLevelConnector::CollectLevelZones(std::vector<Ref<Object>>& targets) const {
    for (const LevelProgressionData& record : _levelProgressions)
        if (const LevelProgressionZone* zone = record.targetProgressionZone.Get();
            zone && zone->IsAvailable() && !zone->IsUnlocked())
            targets.emplace_back(&zone->GetObject());
}

void LandLevelConnector::SetUnlockedLevels() {
    const auto& costs = RemoteConfigData::Configs().levelSystemConfigs.levelCosts;
    for (LevelProgressionData& record : _levelProgressions) {
        LevelProgressionZone* zone = record.targetProgressionZone.Get();
        if (!zone)
            continue;
        zone->Bind(*this, record.level);
        if (const int* cost = costs.Find(zone->ZoneID()))
            zone->SetCost(*cost);
        record.isUnlocked = zone->IsUnlocked();
    }
}

void LandLevelConnector::InitializeLevelEnvironment(bool isStarPlayer) {
    if (!_levelEnvironmentManager)
        return;
    _levelEnvironmentManager->Initialize(*this, isStarPlayer);
    if (!isStarPlayer)
        return;
    // Scanned from the highest level down, so the first bought record wins: with 1 and 3 bought
    // and 6 not, the dressing is that of 3. With none bought, no dressing is set here.
    for (auto record = _levelProgressions.rbegin(); record != _levelProgressions.rend(); ++record)
        if (record->isUnlocked) {
            _levelEnvironmentManager->SetLevelEnvironment(record->levelEnvironment.Get());
            return;
        }
}

// Marks the zone's record, then hands `onComplete` to the environment manager, or runs it here
// when the land has none, so the caller's next step is not lost.
void LandLevelConnector::SetUnlocked(LevelProgressionZone& zone, std::function<void()> onComplete) {
    for (LevelProgressionData& record : _levelProgressions)
        if (record.targetProgressionZone.Get() == &zone)
            record.isUnlocked = true;
    if (_levelEnvironmentManager)
        return _levelEnvironmentManager->UpdateEnvironment(std::move(onComplete));
    if (onComplete)
        onComplete();
}

void LandLevelConnector::SkipLevel() {
    const LevelProgressionData* record = GetCurrentLevelProgressionData();
    if (!record || !record->targetProgressionZone)
        return;
    LevelProgressionZone& zone = *record->targetProgressionZone;
    // Entered before the zone opens, so that a later level change resolving to this record does
    // not announce it again.
    _announced.insert(record->level);
    zone.MakeAvailable(false, true);
    record->onUnlock();
    zone.UnlockZone();
}

void LandLevelConnector::StopListening() {
    if (_levels)
        _levels->onLevelChanged.Unsubscribe(this);
    MapController::onMapChange().Unsubscribe(this);
}

int LandLevelConnector::GetLevel() const {
    return _levels ? _levels->GetLevel() : 0;
}

// Keeps overwriting `found` while the records' levels fit, so the last fit wins. With records 1, 3
// and 6, level 5 gives record 3, and level 0 gives null.
const LevelProgressionData* LandLevelConnector::GetProgressionData(int level) const {
    const LevelProgressionData* found = nullptr;
    for (const LevelProgressionData& record : _levelProgressions)
        if (record.level <= level)
            found = &record;
    return found;
}

const LevelProgressionData* LandLevelConnector::GetCurrentLevelProgressionData() const {
    return GetProgressionData(GetLevel());
}

int LandLevelConnector::PrizeOf(int level) {
    const auto& prizes = RemoteConfigData::Configs().levelSystemConfigs.givenMoneyOnLevel;
    const int* prize = prizes.Find(level);
    return prize ? *prize : kDefaultLevelPrize;
}

// When several thresholds are passed at once, only the highest level reached is announced; the others open their
// zones at the next land start.
void LandLevelConnector::CheckLevel(int level) {
    // A level without a record of its own falls back to the one below: with records 3 and 6, level
    // 4 finds record 3, and if that was announced nothing happens.
    const LevelProgressionData* record = GetProgressionData(level);
    if (!record || _announced.contains(record->level))
        return;
    Announce(*record, level);
}

void LandLevelConnector::Announce(const LevelProgressionData& record, int level) {
    _announced.insert(record.level);
    // The prize and the pop-up go by the level reached, not the record's. A jump to level 7 with
    // records 3 and 6 announces record 6 but shows the prize of 7 and reports `lvl_6`.
    const int prize = PrizeOf(level);
    onLevelUp(level, prize);
    if (const Ref<SoundManager> sounds = SoundManager::Instance(); sounds && !_levelUpSound.empty())
        sounds->PlaySound(_levelUpSound);
    // Analytics name the level that was left.
    if (const Ref<LandEventHandler> events = LandEventHandler::Instance(); events && events->HasSenders())
        events->GetOtherEventSender().SendLevelUpEvent(fmt::format("lvl_{}", level - 1));
    record.onUnlock();
    LevelProgressionZone* zone = record.targetProgressionZone.Get();
    // Saved at once, so that a game that ends before the reveal still has it next time.
    if (zone && !zone->IsUnlocked())
        zone->MarkAvailable();
    onLevelZoneReached(record.level);
    auto* popUp =
        PopUpCanvas::Instance()
            ? dynamic_cast<LevelProgressPopUp*>(PopUpCanvas::Instance()->GetPopUp(PopUpTypes::LevelProgressPopUp))
            : nullptr;
    // Works only because `record` is an element of `_levelProgressions`, not a copy. The pop-up
    // may run `reveal` much later, so the lambda keeps the index and checks it, rather than
    // holding a reference into the vector.
    const std::size_t index = static_cast<std::size_t>(&record - _levelProgressions.data());
    auto reveal = [self = Ref<LandLevelConnector>(this), index] {
        if (self && index < self->_levelProgressions.size())
            self->Reveal(self->_levelProgressions[index]);
    };
    // A pop-up that is missing or still open cannot carry this reveal, so the zone is shown
    // straight away.
    if (popUp && !popUp->IsOpen())
        return popUp->Show(level, prize, std::move(reveal));
    reveal();
}

// The camera flies to the zone, which appears a moment after it has arrived.
void LandLevelConnector::Reveal(const LevelProgressionData& record) {
    const Ref<LevelProgressionZone> zone = record.targetProgressionZone;
    const Ref<CameraManager> camera = CameraManager::Instance();
    if (!zone || zone->IsUnlocked())
        return;
    if (!record.isShowingWithCamera || !camera)
        return zone->MakeAvailable(false, true);
    const bool isZooming = record.isZooming;
    Ref<LandLevelConnector> self = this;
    auto onStart = [isZooming] {
        if (const Ref<CameraManager> manager = CameraManager::Instance(); manager && isZooming) {
            manager->SetCameraOrthographicState(OrthographicSizeTarget::Target);
            manager->AddOrhtographicSize("lock_show_zone", kRevealZoom, kRevealZoomPriority);
        }
    };
    auto onArrived = [self, zone] {
        if (self)
            self->After(kRevealDelay, [zone] {
                if (zone)
                    zone->MakeAvailable(false, true);
            });
    };
    // Takes back, by the same id, the zoom that `onStart` added; otherwise the camera would stay
    // at the reveal's size.
    auto onComplete = [self, isZooming] {
        if (!isZooming)
            return;
        if (const Ref<CameraManager> manager = CameraManager::Instance()) {
            manager->RemoveOrthographicSize("lock_show_zone");
            manager->SetCameraOrthographicState(OrthographicSizeTarget::Default);
        }
        if (self)
            self->onLevelShowComplete();
    };
    camera->ShowObject(&zone->GetObject(), kRevealSeconds, std::move(onComplete), std::move(onStart), 0,
                       std::move(onArrived));
}

} // namespace Game
