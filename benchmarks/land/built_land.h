// The land as a player has it once everything is bought: every building open and every worker hired. It changes the
// economy's records as purchases would and saves them through the game's own saves, so that the next start loads the
// land fully built.
#pragma once

#include <string>
#include <vector>

namespace Bench {

// Marks every record of the running economy bought and hired, and saves. What the scene holds then counts too: the
// land's own buildings have filed their records by the time it is playable.
void BuyEverything();

// The buildings in the loaded scenes that are still locked, by id: none once the land is fully built.
std::vector<std::string> LockedBuildings();
int UnlockedBuildingCount();

} // namespace Bench
