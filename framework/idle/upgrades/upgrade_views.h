// The rows that buy the next level of one upgrade line: of a building (and the buildings that rise with it), of a kind
// of character (and the kinds that follow it), or of the land's income. Each kind of row has its own list of
// successful purchases, to which the pop-up and its opener listen.
#pragma once

#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/upgrades/ui_idle_view.h"

namespace VornikStudio {

template <class TItem, class TUpgradeType>
class UIUpgradeView : public UIIdleView<TItem, UpgradeViewItem<TItem, TUpgradeType>> {
protected:
    using Line = IdleLevelUpgrade;

    // The numbers that every upgrade row takes from its line. Tickets are left to the rows that take them.
    UpgradeViewItem<TItem, TUpgradeType> ViewOf(Line& line) const {
        UpgradeViewItem<TItem, TUpgradeType> view = this->item;
        const IdleUpgradeSlot* next = line.NextUpgradeSlot();
        view.Level = line.level;
        view.TotalCount = line.SlotCount();
        view.SetProgress(line.level, line.SlotCount());
        view.Price = next ? next->cost.amount : 0;
        view.CanBuy = next && IdleInventory::CanBuy(next->cost.amount);
        view.IsMax = line.IsMaxLevel();
        view.CostType = next ? next->cost.costType : CostType::Currency;
        return view;
    }

    bool CanBuyNow() override {
        const IdleUpgradeSlot* next = upgradeData ? upgradeData->NextUpgradeSlot() : nullptr;
        return next && IdleInventory::CanBuy(next->cost.amount);
    }

    Line* upgradeData = nullptr; // The record's line of the row's type, found by `LoadData`.
};

// A row bought with money, an ad or tickets, whose line is the whole story: characters and features. Each answer
// that arrives once the line is known buys the next level; the row says how.
template <class TItem, class TUpgradeType>
class PaidLevelUpgradeView : public UIUpgradeView<TItem, TUpgradeType> {
protected:
    void OnBuyCompleted(bool success) final {
        if (success && this->upgradeData)
            BuyLevel(false);
    }
    void OnRewardCompleted(bool success) final {
        if (success && this->upgradeData)
            BuyLevel(true);
    }
    void OnTicketCompleted(bool success) final {
        if (success && this->upgradeData)
            BuyLevelWithTicket();
    }

    virtual void BuyLevel(bool isFree) = 0;
    virtual void BuyLevelWithTicket() = 0;

    // Finds the row's line in `record` and shows it with its tickets; false when there is none to show.
    template <class Record>
    bool ShowLineOf(Record* record) {
        this->upgradeData = record ? record->GetUpgradeBy(this->item.upgradeType) : nullptr;
        if (!this->upgradeData) {
            // Records gain every line of their item at load, so only a line that the item lacks gets here: the row
            // stays shut, at its most.
            if (!this->ViewItem) {
                this->ViewItem = this->item;
                this->ViewItem->IsAvailable = false;
                this->ViewItem->IsMax = true;
            }
            return false;
        }
        this->ViewItem = this->ViewOf(*this->upgradeData);
        const IdleUpgradeSlot* next = this->upgradeData->NextUpgradeSlot();
        this->ViewItem->TicketPrice = next ? next->cost.ticketAmount : 0;
        this->ViewItem->CanBuyWithTicket = next && IdleInventory::CanBuyWithTicket(next->cost.ticketAmount);
        return true;
    }
};

class BuildingUpgradeView : public UIUpgradeView<BuildingItem, BuildingUpgradeType> {
public:
    static Event<>& onIdleViewBuySuccess();

protected:
    void LoadData() override;
    bool OffersTickets() const override { return false; }
    Event<>& BuySuccess() const override { return onIdleViewBuySuccess(); }

    void OnBuyCompleted(bool success) override;
    void OnTicketCompleted(bool /*success*/) override {}
    void OnRewardCompleted(bool success) override { OnBuyCompleted(success); }

    // The buildings that rise for free with the row's own; its mutual items unless a subclass says otherwise.
    virtual const std::vector<Ref<BuildingItem>>& RisingTogether() const;
    virtual void UpgradeLevel();

    std::shared_ptr<BuildingPersistData> _data;
};

// A building row that raises a list of its own in place of the item's mutual items.
class MultipleBuildingUpgradeView : public BuildingUpgradeView {
public:
    void Describe(Fields& fields) override;

protected:
    const std::vector<Ref<BuildingItem>>& RisingTogether() const override { return _multipleUpgradeItems; }

private:
    std::vector<Ref<BuildingItem>> _multipleUpgradeItems;
};

class CharacterUpgradeView : public PaidLevelUpgradeView<CharacterItem, CharacterUpgradeType> {
public:
    static Event<>& onIdleViewBuySuccess();

protected:
    void LoadData() override;
    Event<>& BuySuccess() const override { return onIdleViewBuySuccess(); }

    void BuyLevel(bool isFree) override;
    void BuyLevelWithTicket() override;

private:
    void RaiseFollowers();

    std::shared_ptr<CharacterPersistData> _data;
};

class FeatureUpgradeView : public PaidLevelUpgradeView<FeatureItem, FeatureUpgradeType> {
public:
    static Event<>& onIdleViewBuySuccess();

protected:
    void OnEnable() override; // The row shows only while remote values open the income levels.
    bool IsShown() const override;
    void LoadData() override;
    Event<>& BuySuccess() const override { return onIdleViewBuySuccess(); }

    void BuyLevel(bool isFree) override;
    void BuyLevelWithTicket() override;

private:
    std::shared_ptr<FeaturePersistData> _data;
};

} // namespace VornikStudio
