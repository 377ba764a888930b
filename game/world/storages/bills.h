// Paying someone in bills: each bill comes from the game's money pool, worth one, starts where the payer is and jumps
// onto the money pile. The payer runs the flights, so they end with it.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace VornikStudio {
class Storage;
}

namespace Game {

enum class SellableItemType;

inline constexpr float kBillFlightSeconds = 0.3f;

void PayBills(Component& payer, Storage& moneyPile, int bills);

// What one item of that kind pays in this land, by its economy manager; a scene without one is an error.
int PayPriceOf(SellableItemType itemType);

} // namespace Game
