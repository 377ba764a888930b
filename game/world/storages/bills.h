// Paying someone in bills: each bill comes from the game's money pool, starts where the payer is and jumps onto the
// money pile. The payer runs the flights, so they end with it. A bill is worth one, but a sum of more than
// `kMostBillsPerPayment` is shared among that many bills, so that a large price costs no more objects than a small one.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "game/world/items/sellable_item_type.h"

namespace VornikStudio {
class Storage;
}

namespace Game {

inline constexpr float kBillFlightSeconds = 0.3f;
inline constexpr int kMostBillsPerPayment = 50;

void PayBills(Component& payer, Storage& moneyPile, int amount);

// What one item of that kind pays in this land: its economy manager's price, which also announces the sale. A scene
// wired without a land container asks the first economy manager it has; with none, the manager's missing price holds.
int PayPriceOf(SellableItemType itemType);

} // namespace Game
