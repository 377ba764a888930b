#include "game/lands/progression/level_lock_indicator.h"

#include "engine/content/fields.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "game/lands/progression/land_level_connector.h"
#include "game/lands/progression/level_progression_zone.h"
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

// The level of the expansion that stands behind `hint`, or else the level that opens the next land.
std::optional<int> LevelOf(const LandLevelConnector& connector, const ZoneLockedPopUpZone& hint) {
    std::optional<int> landOpening;
    for (const LevelProgressionData& record : connector.Records()) {
        if (const LevelProgressionZone* zone = record.targetProgressionZone.Get();
            zone && zone->LevelLockZone() == &hint)
            return record.level;
        if (record.isLandOpener && !landOpening)
            landOpening = record.level;
    }
    return landOpening;
}

void Name(const LandLevelConnector& connector, ZoneLockedPopUpZone& hint) {
    auto* indicator = dynamic_cast<LevelLockIndicator*>(hint.Indicator());
    if (const std::optional<int> level = LevelOf(connector, hint); indicator && level)
        indicator->SetLevelText(*level);
}

} // namespace

// The hints take their bubbles as they are created, which may be before the land is wired or after.
void LevelLockIndicator::NameLevelsOfHints(LandLevelConnector& connector) {
    for (ZoneLockedPopUpZone* hint : FindAll<ZoneLockedPopUpZone>(Search::IncludeInactive))
        Name(connector, *hint);
    ZoneLockedPopUpZone::onStarIndicatorTaken().Subscribe(
        &connector, [&connector](ZoneLockedPopUpZone& hint) { Name(connector, hint); });
}

} // namespace Game
