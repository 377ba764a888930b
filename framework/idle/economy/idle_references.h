// The designer's list of everything that has a total or a record, in all lands. The inventory builds its state from it.
#pragma once

#include "framework/idle/economy/currency.h"
#include "framework/idle/economy/items.h"
#include "framework/idle/economy/zone_records.h"

namespace VornikStudio {

class IdleReferences : public Asset {
public:
    static constexpr std::string_view kDefaultPath = "IdleReferences";

    Template<ResourceItem> moneyResourceItem;
    Ref<Currency> moneyCurrency;
    Ref<Currency> ticketCurrency;
    Ref<Currency> diamondCurrency;
    Ref<Currency> keyCurrency;

    std::vector<Ref<Currency>> currencies;
    std::vector<Ref<CharacterItem>> characters;
    std::vector<Ref<BuildingItem>> buildings;
    std::vector<Ref<FeatureItem>> features;
    std::vector<Ref<ZoneData>> zones;

    void Describe(Fields& fields) override;
};

} // namespace VornikStudio
