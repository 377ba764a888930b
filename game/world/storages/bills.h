// Paying someone in bills: each bill comes from the game's money pool, worth one, starts where the payer is and jumps
// onto the money pile. The payer runs the flights, so they end with it.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "game/world/items/sellable_item_type.h"

namespace VornikStudio {
class Storage;
}

namespace Game {

inline constexpr float kBillFlightSeconds = 0.3f;

void PayBills(Component& payer, Storage& moneyPile, int bills);

// What one item of that kind pays in this land: its economy manager's price, which also announces the sale. A scene
// wired without a land container asks the first economy manager it has; with none, the manager's missing price holds.
int PayPriceOf(SellableItemType itemType);

} // namespace Game
