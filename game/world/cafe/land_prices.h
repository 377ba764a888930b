// What a sold item or a tip pays on this land: its economy manager's price, which also announces the sale. A scene
// without a land container asks the first economy manager it has.
#pragma once

#include "game/world/items/sellable_item_type.h"

namespace Game {

int LandPayPrice(SellableItemType kind);

} // namespace Game
