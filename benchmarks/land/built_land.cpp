/*
 * Edits the economy's records in place to make everything bought, and checks the result against
 * the buildings in the scenes. The edit goes through the inventory's records, while both checks
 * ask the building objects themselves, inactive ones included, and pass over those without a
 * building item.
 */
#include "benchmarks/land/built_land.h"

#include "engine/scene/scenes.h"
#include "framework/idle/buildings/building.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/economy/save_manager.h"

namespace Bench {

void BuyEverything() {
    using VornikStudio::IdleInventory;
    for (auto& [id, record] : IdleInventory::Buildings()) {
        record->available = true;
        record->unlocked = true;
    }
    // The player's own record has no hires, and a kind that is hired has as many as it may.
    for (auto& [id, record] : IdleInventory::Characters()) {
        record->available = true;
        record->unlocked = true;
        // Only ever raises the count: 1 hired of 3 becomes 3, while a record with a total of 0
        // keeps what it has.
        record->buyCount = std::max(record->buyCount, record->totalCount);
    }
    // Saved once, after both loops, so that the save holds buildings and characters alike.
    VornikStudio::SaveManager::Save();
}

std::vector<std::string> LockedBuildings() {
    std::vector<std::string> locked;
    for (const VornikStudio::Building* building :
         Engine::FindAll<VornikStudio::Building>(Engine::Search::IncludeInactive))
        if (building->buildingItem && !building->IsUnlocked())
            locked.push_back(building->buildingItem->id);
    return locked;
}

int UnlockedBuildingCount() {
    int count = 0;
    for (const VornikStudio::Building* building :
         Engine::FindAll<VornikStudio::Building>(Engine::Search::IncludeInactive))
        count += building->buildingItem && building->IsUnlocked() ? 1 : 0;
    return count;
}

} // namespace Bench
