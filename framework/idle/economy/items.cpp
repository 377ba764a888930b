/*
 * Binds the fields of items to the names they have in content files, and sizes the price list of a
 * character. Each Describe of a derived type calls its base first, so a building, for example, has
 * the fields of IdleItem as well as its own.
 */
#include "framework/idle/economy/items.h"

#include "engine/content/fields.h"
#include "engine/ui/picture.h"
#include "framework/idle/economy/content_ranges.h"
#include "framework/idle/economy/currency.h"
#include "framework/idle/items/resource_item.h"

namespace VornikStudio {

void IdleItem::Describe(Fields& fields) {
    // Only the id is required, because records and totals are keyed by it.
    fields.Required("id", id)("title", title)("icon", icon)("templateObject", templateObject);
}

void Currency::Describe(Fields& fields) {
    IdleItem::Describe(fields);
    fields("iconTemplate", iconTemplate);
}

void ProduceItem::Describe(Fields& fields) {
    fields("yieldResource", yieldResource)("amount", amount);
}

void CraftItem::Describe(Fields& fields) {
    ProduceItem::Describe(fields);
    fields("resource", resource);
}

void BuildingItem::Describe(Fields& fields) {
    IdleItem::Describe(fields);
    fields("isAvailable", isAvailable)("isUnlocked", isUnlocked)("buildingType", buildingType)("cost", cost);
    // The stats with a ContentRange are declared together with their limits; those without one,
    // such as cost, are bound by name alone.
    fields("produceDuration", produceDuration, ContentRange::kSeconds)("tileSpeed", tileSpeed, ContentRange::kSpeed);
    fields("inputCapacity", inputCapacity, ContentRange::kCapacity);
    fields("outputCapacity", outputCapacity, ContentRange::kCapacity);
    fields("produceItem", produceItem)("craftItem", craftItem);
    fields("upgrades", upgrades)("mutualItems", mutualItems);
}

void CharacterItem::Describe(Fields& fields) {
    IdleItem::Describe(fields);
    fields("purchaseCount", purchaseCount, ContentRange::kCapacity)("cost", cost)("costAmounts", costAmounts);
    fields("frontCollectCapacity", frontCollectCapacity, ContentRange::kCapacity);
    fields("backCollectCapacity", backCollectCapacity, ContentRange::kCapacity);
    fields("stackDuration", stackDuration)("movementSpeed", movementSpeed)("hitPower", hitPower);
    fields("upgrades", upgrades)("mutualItems", mutualItems);
}

void CharacterItem::InitCostAmounts() {
    // Replaces the whole list, so prices entered before are lost. A purchaseCount of 3 gives
    // entries 0 to 2, one for each hire. A negative count gives an empty list; without the max it
    // would turn into a huge unsigned size.
    costAmounts.assign(std::max(purchaseCount, 0), Cost());
}

void FeatureItem::Describe(Fields& fields) {
    IdleItem::Describe(fields);
    fields("upgrades", upgrades);
}

} // namespace VornikStudio
