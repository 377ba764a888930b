#include "game/lands/economy_manager.h"

#include "engine/content/fields.h"
#include "engine/scene/scenes.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/core/settings/game_settings.h"
#include "framework/core/utilities/enum_extensions.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/economy/records.h"
#include "platform/log.h"

#include <algorithm>
#include <any>

namespace Game {

namespace {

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
    _featurePersistData = featureItem ? IdleInventory::GetFeatureData(*featureItem) : nullptr;
    // The conveyor bands raise `machineDependentEconomyLevel` to their highest produce-duration level once bands
    // are built; until then the scene's start value holds.
    _isSetIdleLevelUpgrade = _featurePersistData && _featurePersistData->GetUpgradeBy(FeatureUpgradeType::Income);

    // The remote prices go into the settings themselves, so that they hold for the lands loaded later in the run.
    std::vector<PriceContainer>& defaults = GameSettings::Current().itemSellingPrices;
    for (const auto& [key, prices] : RemoteConfigData::Configs().itemSellingPrices) {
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
    return prices[std::clamp(EconomyLevel(), 0, last)];
}

void EconomyManager::OnBuildingLevelUpgrade(const std::any& /*building*/) {
    Platform::Log::Info("Economy level updated: {}", machineDependentEconomyLevel);
}

} // namespace Game
