// What the floor zones have to tell analytics: `Shared<ZoneReports>()`. Each report goes on to the land's event
// senders once the start-up chain has made them; a yard without any has nobody to tell. Tests listen here too.
#pragma once

#include "engine/base/event.h"
#include "framework/core/remote/cost_type.h"
#include "game/prelude.h"

#include <string>

namespace VornikStudio {
class Building;
struct IdleLevelUpgrade;
} // namespace VornikStudio

namespace Game {

struct ZoneReports : Tracked {
    ZoneReports();

    Event<Building&, const IdleLevelUpgrade&, CostType> onBuildingUpgraded;
    Event<const std::string&> onLockedZoneShown;   // With the zone's id.
    Event<const std::string&> onLockedZoneVisited; // Likewise.
    Event<> onFarmUpgradeZoneShown;
};

// Bands and counters report the level their produce-duration line opens at, as a free upgrade, when they open.
void ReportOpeningLevel(Building& building);

} // namespace Game
