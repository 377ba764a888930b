#include "game/lands/progression/level_lock_indicator.h"

#include "engine/content/fields.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "game/lands/progression/land_level_connector.h"
#include "game/world/zones/locked_pop_up_zone.h"

#include <fmt/format.h>

namespace Game {

void LevelLockIndicator::Describe(Fields& fields) {
    StorageInputIndicator::Describe(fields);
    fields("levelText", _levelText);
}

void LevelLockIndicator::SetLevelText(int level) {
    if (_levelText)
        _levelText->SetText(fmt::format("{}", level));
}

namespace {

std::optional<int> LandOpeningLevel(const LandLevelConnector& connector) {
    for (const LevelProgressionData& record : connector.Records())
        if (record.isLandOpener)
            return record.level;
    return std::nullopt;
}

void Name(StorageInputIndicator& indicator, int level) {
    if (auto* levelLock = dynamic_cast<LevelLockIndicator*>(&indicator))
        levelLock->SetLevelText(level);
}

} // namespace

// The hints start before the land is wired: those already there are named at once, and any taken later as it comes.
void LevelLockIndicator::NameLandOpeningLevel(const LandLevelConnector& connector, Tracked& owner) {
    const std::optional<int> level = LandOpeningLevel(connector);
    if (!level)
        return;
    for (ZoneLockedPopUpZone* hint : FindAll<ZoneLockedPopUpZone>(Search::IncludeInactive))
        if (StorageInputIndicator* indicator = hint->Indicator())
            Name(*indicator, *level);
    ZoneLockedPopUpZone::onStarIndicatorTaken().Subscribe(
        &owner, [level = *level](StorageInputIndicator& indicator) { Name(indicator, level); });
}

} // namespace Game
