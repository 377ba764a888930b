// One row of the upgrade list: a title, a badge, a progress bar, prices in money and in tickets, and three ways to buy:
// with money, with tickets, or by watching a rewarded ad. The row reads its item's record from the inventory, works out
// what to show (`LoadData`), draws it (`RefreshUI`), and buys through the inventory. It reloads whenever it is enabled
// and whenever a total changes. The five kinds of row differ only in what they load and what a purchase does.
// A price that the player cannot pay yet is drawn in the designer's warning colours, on a button that greys and lies
// flat when it is an AnimatedButton, so that what can be bought now stands out.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "framework/idle/upgrades/exclamation_mark.h"
#include "framework/idle/upgrades/idle_view_item.h"

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace VornikStudio {

class UIIdleViewBase : public Component, public IUpgradeExclamation, public IUpgradePiece {
public:
    static constexpr float kProgressSeconds = 0.25f;

    // Designer events, after a purchase of each kind.
    Event<> onRewardComplete;
    Event<> onBuyComplete;
    Event<> onTicketComplete;

    void Describe(Fields& fields) override;

    void Reload(); // Throws when the row names no item.
    virtual void RefreshUI();
    void HandleActivityIndicator(bool show);

    void BuyButtonClick();
    void TicketButtonClick();
    void RewardButtonClick();

    // For binding to event assets.
    void OnCurrencyChange(std::any currency);
    void OnIdleItemBuy(std::any item);
    void OnRewardAdsReady() { Reload(); }

    // IUpgradePiece: a locked row shows its lock, which swallows the taps meant for its buttons.
    void SetAvailability(bool isAvailable) override;
    bool CanBeLocked() const override { return true; }
    bool IsLocked() const;

    // IUpgradeExclamation
    bool IsReadyToActivateCheckmark() const override { return _isReadyToActivateCheckmark; }
    void SetReadyToActivateCheckmark(bool isReady) override { _isReadyToActivateCheckmark = isReady; }
    Object* ExclamationMark() const override { return _exclamationMark.Get(); }
    bool IsUpgradeAvailable() override;
    void TryActivateUpgradeExclamation() override {}

    virtual const IdleViewNumbers* View() const = 0; // Null until the first load found something.

protected:
    virtual bool HasItem() const = 0;
    virtual const std::string& ItemId() const = 0;
    virtual void LoadData() = 0;
    virtual bool CanBuyNow() = 0; // Unlocked aside: whether the next purchase can be paid with money now.
    virtual bool OffersTickets() const { return true; } // Rows that cannot be bought with tickets hide both extras.
    // Whether the list shows the row at all; a row it hides is never called affordable.
    virtual bool IsShown() const;
    virtual Event<>& BuySuccess() const = 0; // The list of this kind of row.

    virtual void OnBuyCompleted(bool success) = 0;
    virtual void OnTicketCompleted(bool success) = 0;
    virtual void OnRewardCompleted(bool success) = 0;
    virtual void SendEvent(bool /*success*/, CostType /*costType*/) {}

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The colours of the price's letters and of their outline.
    struct PriceLook {
        Color color;
        Color outline;
    };

    void Succeed(Event<>& designerEvent, CostType costType);
    static Object* Holder(const Ref<Button>& button, const Object& row);
    void ShowPrice(const IdleViewNumbers& view);
    bool IsUnaffordable() const; // A next purchase exists and the money does not cover it.

    Ref<Image> _progressImage;
    Ref<Image> _unavailableImage;
    Ref<Label> _titleText;
    Ref<Label> _descriptionText;
    Ref<Label> _badgeText;
    Ref<Label> _priceText;
    Ref<Label> _ticketPriceText;
    Ref<Button> _rewardButton;
    Ref<Button> _buyButton;
    Ref<Button> _ticketButton;
    Ref<Object> _activityIndicator;
    Ref<Object> _lockImage;
    Ref<Object> _exclamationMark;
    std::string _analyticKey;
    std::string _skippedAnalyticKey;
    std::optional<Color> _unaffordablePriceColor;
    std::optional<Color> _unaffordablePriceOutline;
    std::optional<PriceLook> _designedPriceLook; // Read from the price label before it is first recoloured.
    bool _isReadyToActivateCheckmark = false;
};

// A row whose designer description is a `TView` over items of type `TIdle`.
template <class TIdle, class TView>
class UIIdleView : public UIIdleViewBase {
public:
    TView item;

    void Describe(Fields& fields) override {
        UIIdleViewBase::Describe(fields);
        fields("item", item);
    }

    const IdleViewNumbers* View() const override { return ViewItem ? &*ViewItem : nullptr; }

protected:
    bool HasItem() const override { return static_cast<bool>(item.idleItem); }
    const std::string& ItemId() const override { return item.idleItem->id; }
    TIdle& Item() const { return *item.idleItem; }

    std::optional<TView> ViewItem;
};

} // namespace VornikStudio
