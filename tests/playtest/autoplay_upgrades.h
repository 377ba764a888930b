// Upgrades, as the autoplayer buys them: the floor zones beside machines that sell a building's next level while
// stood on, and the rows of an upgrade list, opened from its button or its floor zone and bought with a tap on a row's
// buy button. Like the rest of its work, these are found from the scene, never from a list for one land.
//
// An upgrade is worth buying only with the whole price in the purse, nothing on offer that the purse could buy
// outright, and a price well under the cheapest building or hire on offer: buildings and hires open the land, while an
// upgrade only hurries what is open.
#pragma once

#include "tests/playtest/autoplay_jobs.h"

#include <map>

namespace VornikStudio {
class BasePopUp;
}

namespace Playtest::Jobs {

// The level of every upgrade line in the records, by "item id/line". A rise is a purchase, however it was made.
std::map<std::string, int> UpgradeLevels();

// The jobs of the floor zones that sell an upgrade, and of the floor zones that open an upgrade list with a row worth
// buying while the lists are `isListWanted`.
void AddUpgradeJobs(std::vector<Job>& jobs, bool isListWanted);

// The HUD button that opens an upgrade list, when the list holds a row worth buying.
const Engine::Object* UpgradeListOpenerWorthPressing();

// In an open upgrade list, the buy button of a row worth buying that a finger can reach now. Null when there is none
// or `popUp` is not an upgrade list.
const Engine::Object* UpgradeRowWorthBuying(const VornikStudio::BasePopUp& popUp, glm::ivec2 screen);

} // namespace Playtest::Jobs
