#include "game/lands/progression/land_level_connector.h"

#include "engine/content/fields.h"
#include "framework/core/feedback/sound_manager.h"
#include "framework/core/remote/remote_config_data.h"
#include "game/lands/map_controller.h"
#include "game/lands/progression/level_progression_handler.h"
#include "services/events/land_event_handler.h"
#include "services/events/other_event_sender.h"

#include <fmt/format.h>

namespace Game {

using BrindelleEvents::LandEventHandler;

void LevelProgressionData::Describe(Fields& fields) {
    fields("level", level)("isLandOpener", isLandOpener)("isShowingWithCamera", isShowingWithCamera);
    fields("isZooming", isZooming)("onUnlock", onUnlock);
}

void LandLevelConnector::Describe(Fields& fields) {
    fields("levelProgressions", _levelProgressions)("levelUpSound", _levelUpSound);
    if (!fields.IsReading())
        return;
    for (std::size_t i = 1; i < _levelProgressions.size(); ++i)
        if (_levelProgressions[i].level <= _levelProgressions[i - 1].level)
            fields.Fail(fmt::format("levelProgressions[{}] must name a higher level than the record before it", i));
}

void LandLevelConnector::Initialize(LevelProgressionHandler& levels, bool isStarPlayer) {
    _levels = &levels;
    if (!isStarPlayer)
        return;
    // Each level already reached opens its zone, whatever land it was reached in.
    const int reached = levels.Level();
    for (const LevelProgressionData& record : _levelProgressions)
        if (record.level <= reached && _announced.insert(record.level).second)
            onLevelZoneReached(record.level);
    levels.onLevelChanged.Subscribe(this, &LandLevelConnector::CheckLevel);
    MapController::onMapChange().Subscribe(this, &LandLevelConnector::StopListening);
}

void LandLevelConnector::StopListening() {
    if (_levels)
        _levels->onLevelChanged.Unsubscribe(this);
    MapController::onMapChange().Unsubscribe(this);
}

int LandLevelConnector::GetLevel() const {
    return _levels ? _levels->GetLevel() : 0;
}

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
    const LevelProgressionData* record = GetProgressionData(level);
    if (!record || _announced.contains(record->level))
        return;
    Announce(*record, level);
}

void LandLevelConnector::Announce(const LevelProgressionData& record, int level) {
    _announced.insert(record.level);
    onLevelUp(level, PrizeOf(level));
    if (const Ref<SoundManager> sounds = SoundManager::Instance(); sounds && !_levelUpSound.empty())
        sounds->PlaySound(_levelUpSound);
    // Analytics name the level that was left.
    if (const Ref<LandEventHandler> events = LandEventHandler::Instance(); events && events->HasSenders())
        events->GetOtherEventSender().SendLevelUpEvent(fmt::format("lvl_{}", level - 1));
    record.onUnlock();
    onLevelZoneReached(record.level);
}

} // namespace Game
