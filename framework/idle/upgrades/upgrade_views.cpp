/*
 * Fills the upgrade rows from the saved records and carries out their purchases. `LoadData` finds
 * the item's record and its line of the row's type, and the buying methods then read that line, so
 * loading comes first. Items that rise along are raised before the row's own. Character and
 * feature rows also announce the purchase through `UpgradeLinks` before `IdleInventory` carries it
 * out.
 */
#include "framework/idle/upgrades/upgrade_views.h"

#include "framework/core/remote/remote_config_data.h"
#include "framework/idle/upgrades/upgrade_links.h"

namespace VornikStudio {
namespace {

// How analytics hears of a level bought with money or for an ad.
CostType ReportedCostType(IdleLevelUpgrade& line, bool isFree) {
    // An ad counts as rewarded even when the level costs 0. Otherwise a next level priced 0 is
    // free and one priced 50 is currency, as is a line with no next level.
    if (isFree)
        return CostType::Rewarded;
    const IdleUpgradeSlot* next = line.NextUpgradeSlot();
    return next && next->cost.amount == 0 ? CostType::Free : CostType::Currency;
}

} // namespace

// Buildings

Event<>& BuildingUpgradeView::onIdleViewBuySuccess() {
    // The local type gives this kind of row a shared list of its own; sharing a plain `Event<>`
    // would mix the purchases of all three kinds.
    struct List : Event<> {};
    return Shared<List>();
}

void BuildingUpgradeView::LoadData() {
    // `upgradeData` is a plain pointer obtained from this record, so the row holds the record for
    // as long as it uses the line.
    _data = IdleInventory::GetBuildingData(Item());
    upgradeData = _data ? _data->GetUpgradeBy(item.upgradeType) : nullptr;
    // Without a record or a matching line, the row falls back to the values set on `item` and
    // stays unavailable.
    if (!upgradeData) {
        ViewItem = item;
        ViewItem->IsAvailable = false;
        return;
    }
    ViewItem = ViewOf(*upgradeData);
    ViewItem->IsAvailable = _data->unlocked;
}

void BuildingUpgradeView::OnBuyCompleted(bool success) {
    if (success)
        UpgradeLevel();
}

const std::vector<Ref<BuildingItem>>& BuildingUpgradeView::RisingTogether() const {
    return Item().mutualItems;
}

void BuildingUpgradeView::UpgradeLevel() {
    // Empty entries, items without a record and items lacking this line are skipped. The others
    // gain one level with no price passed, and the inventory is told of each.
    for (const Ref<BuildingItem>& mutual : RisingTogether()) {
        const std::shared_ptr<BuildingPersistData> record = mutual ? IdleInventory::GetBuildingData(*mutual) : nullptr;
        if (record && record->GetUpgradeBy(item.upgradeType)) {
            record->UpgradeLevel(item.upgradeType);
            IdleInventory::OnBuildingLevelUpgrade(*mutual);
        }
    }
    IdleInventory::UpgradeBuildingLevel(Item(), ViewItem->Price, item.upgradeType, false);
}

void MultipleBuildingUpgradeView::Describe(Fields& fields) {
    BuildingUpgradeView::Describe(fields);
    fields("multipleUpgradeItems", _multipleUpgradeItems);
}

// Characters

Event<>& CharacterUpgradeView::onIdleViewBuySuccess() {
    struct List : Event<> {};
    return Shared<List>();
}

void CharacterUpgradeView::LoadData() {
    _data = IdleInventory::GetCharacterData(Item());
    // The row opens once the character has been bought at least once. When no line is found, the
    // view stays as `ShowLineOf` left it.
    if (ShowLineOf(_data.get()))
        ViewItem->IsAvailable = _data->buyCount != 0;
}

void CharacterUpgradeView::RaiseFollowers() {
    for (const Ref<CharacterItem>& mutual : Item().mutualItems) {
        const std::shared_ptr<CharacterPersistData> record =
            mutual ? IdleInventory::GetCharacterData(*mutual) : nullptr;
        if (record && record->GetUpgradeBy(item.upgradeType)) {
            record->UpgradeLevel(item.upgradeType);
            IdleInventory::OnCharacterLevelUpgrade(*mutual);
        }
    }
}

void CharacterUpgradeView::BuyLevel(bool isFree) {
    RaiseFollowers();
    // Reported before the purchase, while the line still stands at the old level: a line at level
    // 3 is reported as 4, with the cost type of that same step.
    Shared<UpgradeLinks>().onCharacterUpgrade(Item().id, item.upgradeType, upgradeData->level + 1,
                                              ReportedCostType(*upgradeData, isFree));
    IdleInventory::UpgradeCharacterLevel(Item(), ViewItem->Price, item.upgradeType, isFree);
}

void CharacterUpgradeView::BuyLevelWithTicket() {
    RaiseFollowers();
    Shared<UpgradeLinks>().onCharacterUpgrade(Item().id, item.upgradeType, upgradeData->level + 1, CostType::Ticket);
    IdleInventory::UpgradeCharacterLevelWithTicket(Item(), ViewItem->TicketPrice, item.upgradeType);
}

// Features

Event<>& FeatureUpgradeView::onIdleViewBuySuccess() {
    struct List : Event<> {};
    return Shared<List>();
}

void FeatureUpgradeView::OnEnable() {
    UIUpgradeView::OnEnable();
    if (!RemoteConfigData::Configs().isEconomyUpgradesOpen)
        GetObject().SetActive(false);
}

// Asked before the list first opens too, when the row has not yet hidden itself.
bool FeatureUpgradeView::IsShown() const {
    return RemoteConfigData::Configs().isEconomyUpgradesOpen && UIUpgradeView::IsShown();
}

void FeatureUpgradeView::LoadData() {
    _data = IdleInventory::GetFeatureData(Item());
    // No unlocking condition is added here: on success, availability stays as set on `item`, which
    // the view starts from as a copy.
    ShowLineOf(_data.get());
}

void FeatureUpgradeView::BuyLevel(bool isFree) {
    Shared<UpgradeLinks>().onFeatureUpgrade(Item().id, item.upgradeType, upgradeData->level + 1,
                                            ReportedCostType(*upgradeData, isFree));
    IdleInventory::UpgradeFeatureLevel(Item(), ViewItem->Price, item.upgradeType, isFree);
}

void FeatureUpgradeView::BuyLevelWithTicket() {
    Shared<UpgradeLinks>().onFeatureUpgrade(Item().id, item.upgradeType, upgradeData->level + 1, CostType::Ticket);
    IdleInventory::UpgradeFeatureWithTicket(Item(), ViewItem->TicketPrice, item.upgradeType);
}

} // namespace VornikStudio
