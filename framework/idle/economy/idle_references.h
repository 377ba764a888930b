// The designer's list of everything that has a total or a record, in all lands. The inventory builds its state from it.
// A later content folder adds to the lists with a "MoreIdleReferences" file, rather than a copy of the whole list.
#pragma once

#include "framework/idle/economy/currency.h"
#include "framework/idle/economy/items.h"
#include "framework/idle/economy/zone_records.h"

namespace VornikStudio {

// What has a total or a saved record.
class IdleReferenceLists : public Asset {
public:
    std::vector<Ref<Currency>> currencies;
    std::vector<Ref<CharacterItem>> characters;
    std::vector<Ref<BuildingItem>> buildings;
    std::vector<Ref<FeatureItem>> features;
    std::vector<Ref<ZoneData>> zones;

    void Describe(Fields& fields) override;
};

// More of the lists, which a content folder adds to those of IdleReferences.
class MoreIdleReferences : public IdleReferenceLists {
public:
    static constexpr std::string_view kDefaultPath = "MoreIdleReferences";
};

class IdleReferences : public IdleReferenceLists {
public:
    static constexpr std::string_view kDefaultPath = "IdleReferences";

    Template<ResourceItem> moneyResourceItem;
    Ref<Currency> moneyCurrency;
    Ref<Currency> ticketCurrency;
    Ref<Currency> diamondCurrency;
    Ref<Currency> keyCurrency;

    // Whether the game's references list the item. With none that load, nothing can be told, and it counts as listed:
    // their own mistakes are reported under their own file.
    static bool ListsBuilding(const BuildingItem& item);

    void Describe(Fields& fields) override;
    void OnLoaded() override;
};

} // namespace VornikStudio
