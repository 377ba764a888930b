/*
 * Turns the type of a sold item into a price: the type's name finds a price list, and the economy
 * level picks the entry in it. `Initialize` has to run first, since it collects the bands, reads
 * their levels and builds the table. After that, upgrades of those bands can raise the level.
 */
#include "game/lands/economy_manager.h"

#include "engine/content/fields.h"
#include "engine/scene/scenes.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/core/settings/game_settings.h"
#include "framework/core/utilities/enum_extensions.h"
#include "framework/idle/buildings/tile_machine.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/economy/records.h"
#include "platform/log.h"

#include <algorithm>
#include <any>

namespace Game {

namespace {

// A record without an income line counts as level 0, which is the first price of a list.
int IncomeLevel(FeaturePersistData& record) {
    const IdleLevelUpgrade* income = record.GetUpgradeBy(FeatureUpgradeType::Income);
    return income ? income->level : 0;
}

} // namespace

Event<SellableItemType>& EconomyManager::onItemSold() {
    struct Sales {
        Event<SellableItemType> event;
    };
    return Shared<Sales>().event;
}

void EconomyManager::Describe(Fields& fields) {
    fields("featureItem", featureItem)("machineDependentEconomyLevel", machineDependentEconomyLevel);
    fields.Method("OnBuildingLevelUpgrade", [this](const std::any& building) { OnBuildingLevelUpgrade(building); });
    fields.Status("economyLevel", _sellingPrices.empty() ? machineDependentEconomyLevel : EconomyLevel());
}

void EconomyManager::Initialize() {
    // Without a feature item there is no record, and prices then follow the band level even when
    // the economy upgrades are open.
    _featurePersistData = featureItem ? IdleInventory::GetFeatureData(*featureItem) : nullptr;
    _carrierBands.clear();
    for (TileMachine* band : FindAll<TileMachine>(Search::IncludeInactive))
        _carrierBands.emplace_back(band);
    // Needs the bands collected just above, and brings in the levels they had already reached in
    // their records.
    RaiseToBandLevels();
    _isSetIdleLevelUpgrade = _featurePersistData && _featurePersistData->GetUpgradeBy(FeatureUpgradeType::Income);

    // The remote prices go into the settings themselves, so that they hold for the lands loaded later in the run.
    std::vector<PriceContainer>& defaults = GameSettings::Current().itemSellingPrices;
    for (const auto& [key, prices] : RemoteConfigData::Configs().itemSellingPrices) {
        // An empty list is skipped so that the item keeps its default prices; taken over, it would
        // send the item to `kMissingPrice`.
        if (prices.empty()) {
            Platform::Log::Warning("remote \"item_selling_prices\": \"{}\" has no prices and is ignored", key);
            continue;
        }
        for (PriceContainer& container : defaults)
            if (container.itemID == key)
                container.priceArray = prices;
    }
    _sellingPrices.clear();
    for (const PriceContainer& container : defaults)
        _sellingPrices[container.itemID] = container.priceArray;
}

int EconomyManager::EconomyLevel() const {
    // The flag is set only when a record was found, so the record can be dereferenced here without
    // another check.
    if (RemoteConfigData::Configs().isEconomyUpgradesOpen && _isSetIdleLevelUpgrade)
        return IncomeLevel(*_featurePersistData);
    return machineDependentEconomyLevel;
}

int EconomyManager::GetPayPrice(SellableItemType soldItemType) {
    onItemSold()(soldItemType);
    const auto found = _sellingPrices.find(EnumExtensions::GetEnumMemberValue(soldItemType));
    if (found == _sellingPrices.end() || found->second.empty())
        return kMissingPrice;
    const std::vector<int>& prices = found->second;
    const int last = static_cast<int>(prices.size()) - 1;
    // With prices 5, 8 and 12, level 1 pays 8 and level 7 pays 12. The check for an empty list
    // above keeps `last` from being -1, which `clamp` could not take as an upper bound.
    return prices[std::clamp(EconomyLevel(), 0, last)];
}

// Takes the highest of the current level and the bands' levels: from a start of 2, bands at 1 and
// 4 give 4. A band without an item, a record or a duration line is passed over.
void EconomyManager::RaiseToBandLevels() {
    for (const Ref<TileMachine>& band : _carrierBands) {
        const std::shared_ptr<BuildingPersistData> record =
            band && band->buildingItem ? IdleInventory::GetBuildingData(*band->buildingItem) : nullptr;
        if (const IdleLevelUpgrade* line =
                record ? record->GetUpgradeBy(BuildingUpgradeType::ProduceDuration) : nullptr)
            machineDependentEconomyLevel = std::max(machineDependentEconomyLevel, line->level);
    }
}

void EconomyManager::OnBuildingLevelUpgrade(const std::any& building) {
    // The pointer form of `any_cast` gives null instead of throwing when the event carries
    // something other than a `Building*`, such as an item.
    const Building* const* upgraded = std::any_cast<Building*>(&building);
    const bool isBand = upgraded && std::ranges::any_of(_carrierBands, [upgraded](const Ref<TileMachine>& band) {
                            return band.Get() == *upgraded;
                        });
    if (isBand)
        RaiseToBandLevels();
    Platform::Log::Info("Economy level updated: {}", machineDependentEconomyLevel);
}

} // namespace Game
