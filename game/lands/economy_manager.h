// The land's price table. Whoever is paid for a sold item asks `GetPayPrice`, which first announces the sale. An
// item's price depends on the land's economy level: the highest level any conveyor band has reached or, when remote
// configuration opens the economy upgrades and the land has an income record, that record's level. Default prices
// come from the game settings, and remote prices replace them item by item for the rest of the run.
#pragma once

#include "engine/scene/component.h"
#include "game/lands/ticket_manager.h"
#include "game/world/items/sellable_item_type.h"

#include <map>

namespace VornikStudio {
class FeatureItem;
struct FeaturePersistData;
class TileMachine;
} // namespace VornikStudio

namespace Game {

class EconomyManager : public Component {
public:
    static constexpr int kMissingPrice = 5;

    Ref<FeatureItem> featureItem;
    int machineDependentEconomyLevel = 0;
    TicketManager ticketManager;

    // Every request for a price, before the price is looked up.
    static Event<SellableItemType>& onItemSold();

    void Describe(Fields& fields) override;

    void Initialize();
    int EconomyLevel() const;
    int GetPayPrice(SellableItemType soldItemType);
    // Bound in the scene to the economy's building-upgraded event, which carries the building or its item.
    void OnBuildingLevelUpgrade(const std::any& building);

private:
    // Only ever raises the level: the scene's start value is the floor.
    void RaiseToBandLevels();

    std::vector<Ref<TileMachine>> _carrierBands;
    std::shared_ptr<FeaturePersistData> _featurePersistData;
    std::map<std::string, std::vector<int>> _sellingPrices;
    bool _isSetIdleLevelUpgrade = false;
};

} // namespace Game
