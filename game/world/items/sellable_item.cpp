/*
 * Reads the kind of product, which has to be given, and the part objects of those products that
 * have them. Each override calls its base first, so a new product must do the same or lose the
 * kind.
 */
#include "game/world/items/sellable_item.h"

namespace Game {

void SellableItem::Describe(Fields& fields) {
    ResourceItem::Describe(fields);
    fields.Required("sellableItemType", sellableItemType);
}

void CollectablePlommiPack::Describe(Fields& fields) {
    SellableItem::Describe(fields);
    fields("plommiModel1", plommiModel1)("plommiModel2", plommiModel2)("plommiModel3", plommiModel3);
}

void CollectableMilkshake::Describe(Fields& fields) {
    SellableItem::Describe(fields);
    fields("milkshakeModel1", milkshakeModel1)("milkshakeModel2", milkshakeModel2);
}

void Cupcake::Describe(Fields& fields) {
    SellableItem::Describe(fields);
    fields("cupcakeCrunda", cupcakeCrunda)("cupcakeCream", cupcakeCream);
}

void Crundashake::Describe(Fields& fields) {
    SellableItem::Describe(fields);
    fields("milkshakeCream", milkshakeCream)("milkshakeLid", milkshakeLid);
}

} // namespace Game
