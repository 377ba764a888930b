/*
 * Reads the references asset from its content fields and joins the lists of an optional second
 * file to its own, so that the inventory can build its state from one set of lists.
 */
#include "framework/idle/economy/idle_references.h"

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "framework/idle/items/resource_item.h"

namespace VornikStudio {
namespace {

template <class T>
void Append(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

} // namespace

void IdleReferenceLists::Describe(Fields& fields) {
    fields("currencies", currencies)("characters", characters)("buildings", buildings);
    fields("features", features)("zones", zones);
}

bool IdleReferences::ListsBuilding(const BuildingItem& item) {
    Content& content = Shared<Content>();
    if (!content.Exists(kDefaultPath))
        return true;
    try {
        const auto& listed = LoadAsset<IdleReferences>(kDefaultPath).buildings;
        // Compares the objects themselves, not their ids: another item with an equal id does not
        // count as listed.
        return std::ranges::find(listed, &item, [](const Ref<BuildingItem>& entry) { return entry.Get(); }) !=
               listed.end();
    } catch (const ContentError&) {
        return true;
    }
}

void IdleReferences::Describe(Fields& fields) {
    fields("moneyResourceItem", moneyResourceItem);
    // TotalOf dereferences whichever of these four it is asked for, so none of them may be absent.
    fields.Required("moneyCurrency", moneyCurrency).Required("ticketCurrency", ticketCurrency);
    fields.Required("diamondCurrency", diamondCurrency).Required("keyCurrency", keyCurrency);
    IdleReferenceLists::Describe(fields);
}

void IdleReferences::OnLoaded() {
    if (!Shared<Content>().Exists(MoreIdleReferences::kDefaultPath))
        return;
    // The additions go behind the existing entries, whose positions therefore hold: 3 buildings
    // and 2 more make 5, with the first 3 unmoved.
    const auto& more = LoadAsset<MoreIdleReferences>(MoreIdleReferences::kDefaultPath);
    Append(currencies, more.currencies);
    Append(characters, more.characters);
    Append(buildings, more.buildings);
    Append(features, more.features);
    Append(zones, more.zones);
}

} // namespace VornikStudio
