/*
 * Turns a sum into pooled bill objects, starts one flight for each on the payer, and looks up the
 * price that an item pays.
 */
#include "game/world/storages/bills.h"

#include "engine/scene/object.h"
#include "engine/scene/pool.h"
#include "engine/scene/scenes.h"
#include "framework/core/settings/game_settings.h"
#include "framework/idle/items/resource_item.h"
#include "framework/idle/storages/storage.h"
#include "game/lands/economy_manager.h"
#include "game/lands/land_system_container.h"

#include <algorithm>

namespace Game {

void PayBills(Component& payer, Storage& moneyPile, int amount) {
    // An amount of zero or less gives no turns of the loop, so the divisions by `bills` never see
    // a zero.
    const int bills = std::min(amount, kMostBillsPerPayment);
    for (int bill = 0; bill < bills; ++bill) {
        ResourceItem& item = Pool::Spawn(Template<ResourceItem>(GameSettings::Current().moneyPoolObject));
        item.GetObject().SetParent(&payer.GetObject());
        item.GetObject().SetLocalPosition(Vec3(0));
        // For 120, 50 bills fly: 120 / 50 = 2 with 20 left over, so the first 20 are worth 3 and
        // the other 30 worth 2, 60 + 60 in all.
        item.value = amount / bills + (bill < amount % bills ? 1 : 0); // The bills add up to the amount exactly.
        payer.Start(moneyPile.AddItem(item, kBillFlightSeconds, ProduceMethod::JumpOut));
    }
}

int PayPriceOf(SellableItemType itemType) {
    const Ref<LandSystemContainer> land = LandSystemContainer::Instance();
    EconomyManager* manager = land && land->economyManager ? land->economyManager.Get() : FindFirst<EconomyManager>();
    return manager ? manager->GetPayPrice(itemType) : EconomyManager::kMissingPrice;
}

} // namespace Game
