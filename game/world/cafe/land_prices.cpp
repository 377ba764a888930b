/*
 * Takes the price from the land container's economy manager, searches the scene if there is no
 * container or it holds no manager, and otherwise returns kMissingPrice.
 */
#include "game/world/cafe/land_prices.h"

#include "engine/scene/scenes.h"
#include "game/lands/economy_manager.h"
#include "game/lands/land_system_container.h"

namespace Game {

int LandPayPrice(SellableItemType kind) {
    EconomyManager* economy = nullptr;
    if (const Ref<LandSystemContainer> land = LandSystemContainer::Instance())
        economy = land->economyManager.Get();
    if (!economy)
        economy = FindFirst<EconomyManager>();
    return economy ? economy->GetPayPrice(kind) : EconomyManager::kMissingPrice;
}

} // namespace Game
