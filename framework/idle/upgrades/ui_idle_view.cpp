/*
 * Keeps one row of the upgrade list in step with its item and turns taps into purchases. Nearly
 * everything leads to Reload: enabling, a currency change, a purchase of the same item and a
 * successful tap all load the numbers first and then draw them, and both halves meet in View(). A
 * tap on a buy button runs the derived row's completion hook, raises the event of that kind of row
 * and the designer's own event, and reports the outcome. Tickets and ads share Succeed, while
 * money has its own order of steps.
 */
#include "framework/idle/upgrades/ui_idle_view.h"

#include "engine/tweens/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "framework/core/feedback/feedback_manager.h"
#include "framework/core/feedback/sound_manager.h"
#include "framework/core/hud/animated_button.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/upgrades/upgrade_links.h"

#include <fmt/format.h>

namespace VornikStudio {
namespace {

constexpr std::string_view kMaxText = "MAX";
constexpr std::string_view kFreeText = "Free!";
constexpr std::string_view kUpgradeSound = "upgrade";

// Read again at each redraw and not kept, so a changed config shows at the next Reload.
bool IsRewardedActive() {
    return RemoteConfigData::Configs().isRewardedActive;
}

// Null passes silently here and in the helpers below, so a row may lack a label, a button or an
// image.
void SetActive(Object* object, bool active) {
    if (object)
        object->SetActive(active);
}

void SetText(const Ref<Label>& label, std::string text) {
    if (label)
        label->SetText(std::move(text));
}

// An animated button also greys and flattens; a plain one only stops taking taps.
void EnableButton(const Ref<Button>& button, bool enabled) {
    if (!button)
        return;
    if (AnimatedButton* animated = button->GetObject().Get<AnimatedButton>())
        animated->SetIsEnabled(enabled);
    else
        button->interactable = enabled;
}

// The id of the item that an event asset carried, or nothing.
std::optional<std::string> IdOf(const std::any& payload) {
    // Given a pointer, any_cast answers null on another type instead of throwing, which lets the
    // kinds be tried in turn. The match is exact: an item stored as a pointer to a base class is
    // not recognised.
    if (const auto* item = std::any_cast<CharacterItem*>(&payload))
        return (*item)->id;
    if (const auto* item = std::any_cast<BuildingItem*>(&payload))
        return (*item)->id;
    if (const auto* item = std::any_cast<FeatureItem*>(&payload))
        return (*item)->id;
    return std::nullopt;
}

void CelebratePurchase() {
    if (const Ref<FeedbackManager> feedback = FeedbackManager::Instance())
        feedback->GenerateHaptic(HapticType::Success);
}

void PlayUpgradeSound() {
    if (const Ref<SoundManager> sounds = SoundManager::Instance())
        sounds->PlaySound(kUpgradeSound, 1);
}

} // namespace

// The two handlers that take a payload are bound with a std::any; the other four methods take
// nothing.
void UIIdleViewBase::Describe(Fields& fields) {
    fields("progressImage", _progressImage)("unavailableImage", _unavailableImage);
    fields("titleText", _titleText)("descriptionText", _descriptionText)("badgeText", _badgeText);
    fields("priceText", _priceText)("ticketPriceText", _ticketPriceText);
    fields("rewardButton", _rewardButton)("buyButton", _buyButton)("ticketButton", _ticketButton);
    fields("activityIndicator", _activityIndicator)("lockImage", _lockImage)("exclamationMark", _exclamationMark);
    fields("analyticKey", _analyticKey)("skippedAnalyticKey", _skippedAnalyticKey);
    fields("unaffordablePriceColor", _unaffordablePriceColor)("unaffordablePriceOutline", _unaffordablePriceOutline);
    fields("onRewardComplete", onRewardComplete)("onBuyComplete", onBuyComplete)("onTicketComplete", onTicketComplete);
    fields.Method("OnCurrencyChange", [this](const std::any& currency) { OnCurrencyChange(currency); });
    fields.Method("OnIdleItemBuy", [this](const std::any& item) { OnIdleItemBuy(item); });
    fields.Method("OnRewardAdsReady", [this] { OnRewardAdsReady(); });
    fields.Method("BuyButtonClick", [this] { BuyButtonClick(); });
    fields.Method("TicketButtonClick", [this] { TicketButtonClick(); });
    fields.Method("RewardButtonClick", [this] { RewardButtonClick(); });
}

// Life

void UIIdleViewBase::OnCreate() {
    // Taps stay bound from creation on, while the currency subscription below comes and goes with
    // the row being enabled.
    if (_buyButton)
        _buyButton->onClick.Subscribe(this, &UIIdleViewBase::BuyButtonClick);
    if (_rewardButton)
        _rewardButton->onClick.Subscribe(this, &UIIdleViewBase::RewardButtonClick);
    if (_ticketButton)
        _ticketButton->onClick.Subscribe(this, &UIIdleViewBase::TicketButtonClick);
}

void UIIdleViewBase::OnEnable() {
    // Comes before the subscription, so a row without an item throws here and is not left
    // listening.
    Reload();
    // A row that missed a change of a total would offer what cannot be paid, so it listens itself.
    IdleInventory::onCurrencyChange().Subscribe(this, [this](Currency&, int) { Reload(); });
}

void UIIdleViewBase::OnDisable() {
    // Changes missed from here on are made up for by the Reload in OnEnable.
    IdleInventory::onCurrencyChange().Unsubscribe(this);
}

// Drawing

void UIIdleViewBase::Reload() {
    if (!HasItem())
        throw std::invalid_argument(fmt::format("{}: item: Idle item must be selected.", GetObject().Path()));
    // Loading comes first because RefreshUI draws whatever View() holds by then.
    LoadData();
    RefreshUI();
}

void UIIdleViewBase::RefreshUI() {
    const IdleViewNumbers* view = View();
    // With nothing loaded yet, the row keeps the look it had.
    if (!view)
        return;
    if (_unavailableImage)
        _unavailableImage->GetObject().SetActive(!view->IsAvailable);

    ShowPrice(*view);
    SetText(_ticketPriceText, view->IsMax ? std::string(kMaxText) : fmt::format("{}", view->TicketPrice));

    // The ad is the way out for a player short of tickets.
    const bool offersExtras = !view->IsMax && OffersTickets();
    // At most one of the two extras shows. For a price of 3 tickets, a player holding 3 sees the
    // ticket button; one holding 2 sees the ad button, provided rewarded ads are switched on. At
    // the maximum both are hidden.
    const bool hasTickets = Shared<UpgradeLinks>().HeldTickets() >= view->TicketPrice;
    SetActive(Holder(_ticketButton, GetObject()), offersExtras && hasTickets);
    SetActive(Holder(_rewardButton, GetObject()), offersExtras && !hasTickets && IsRewardedActive());

    SetText(_badgeText, fmt::format("{}", view->TotalCount));
    if (_progressImage) {
        // Reloads can follow each other faster than the quarter second a fill takes, and two fills
        // would pull the same bar in different directions.
        Tweens::Kill(_progressImage);
        Tweens::Fill(*_progressImage, view->Progress, kProgressSeconds);
    }

    EnableButton(_buyButton, !view->IsMax && view->CanBuy);
    // Enabled whatever the tickets held, since TicketButtonClick checks CanBuyWithTicket itself on
    // the tap.
    EnableButton(_ticketButton, !view->IsMax);
    EnableButton(_rewardButton, !view->IsMax);
    // An item without a title leaves the label's own text in place.
    if (!view->title.empty())
        SetText(_titleText, view->title);
    HandleActivityIndicator(false);
}

void UIIdleViewBase::ShowPrice(const IdleViewNumbers& view) {
    if (!_priceText)
        return;
    // The maximum wins over the price: a finished item reads MAX even if its price is 0. Otherwise
    // 0 reads Free! and 250 reads $250.
    if (view.IsMax)
        _priceText->SetText(std::string(kMaxText));
    else
        _priceText->SetText(view.Price != 0 ? fmt::format("${}", view.Price) : std::string(kFreeText));

    Label& label = *_priceText;
    // Taken once only. Read again after a warning, the label would give the warning colours as the
    // designed ones, and the price could never return to normal.
    if (!_designedPriceLook)
        _designedPriceLook = PriceLook{label.color, label.OutlineColor()};
    const bool warns = IsUnaffordable();
    // Letters and outline fall back separately: if only one warning colour is set, the other part
    // keeps its designed look.
    label.color = warns ? _unaffordablePriceColor.value_or(_designedPriceLook->color) : _designedPriceLook->color;
    label.SetOutlineColor(warns ? _unaffordablePriceOutline.value_or(_designedPriceLook->outline)
                                : _designedPriceLook->outline);
}

// False before the first load and at the maximum, so neither is drawn as a warning.
bool UIIdleViewBase::IsUnaffordable() const {
    const IdleViewNumbers* view = View();
    return view && !view->IsMax && !view->CanBuy;
}

bool UIIdleViewBase::IsShown() const {
    // Looks at the row's own flag, so that rows in a closed pop-up can still be counted as
    // affordable.
    return GetObject().IsActiveSelf();
}

// Swaps the ad button's face for the waiting sign and back. The sign may itself be a child of the
// button, so the loop passes over it; otherwise it would undo the line above.
void UIIdleViewBase::HandleActivityIndicator(bool show) {
    SetActive(_activityIndicator.Get(), show);
    if (_rewardButton && IsRewardedActive())
        for (Object* child : _rewardButton->GetObject().Children())
            if (child != _activityIndicator.Get())
                child->SetActive(!show);
}

// Finds what to hide along with a button: its parent, so that a frame around the button goes too.
// When the parent is the row itself, hiding it would take away the whole row, so the button alone
// is returned.
Object* UIIdleViewBase::Holder(const Ref<Button>& button, const Object& row) {
    if (!button)
        return nullptr;
    Object* parent = button->GetObject().Parent();
    return parent && parent != &row ? parent : &button->GetObject();
}

// Buying

void UIIdleViewBase::BuyButtonClick() {
    const IdleViewNumbers* view = View();
    // A refused tap changes nothing and redraws nothing, but the derived row and the report still
    // hear of it.
    if (!view || !view->CanBuy) {
        OnBuyCompleted(false);
        SendEvent(false, CostType::Currency);
        return;
    }
    // The tap is answered before the purchase, which may set off a save, so the feedback is not held up by the disk.
    CelebratePurchase();
    // The first call fetches the event of this kind of row, the second raises it. Its listeners
    // run before OnBuyCompleted and must not count on what that hook changes.
    BuySuccess()();
    PlayUpgradeSound();
    OnBuyCompleted(true);
    // Follows OnBuyCompleted so that the new state is drawn, and precedes the designer's event so
    // that its listeners find the row up to date.
    Reload();
    onBuyComplete();
    SendEvent(true, CostType::Currency);
}

void UIIdleViewBase::TicketButtonClick() {
    const IdleViewNumbers* view = View();
    if (!view || !view->CanBuyWithTicket) {
        OnTicketCompleted(false);
        SendEvent(false, CostType::Ticket);
        return;
    }
    // Must run before Succeed, whose Reload draws what this hook changed.
    OnTicketCompleted(true);
    Succeed(onTicketComplete, CostType::Ticket);
}

void UIIdleViewBase::RewardButtonClick() {
    const std::function<void(std::function<void(bool)>)>& display = Shared<UpgradeLinks>().displayRewardedAd;
    // With no ad system connected the tap is dropped without a report.
    if (!display)
        return;
    // Stays off until the ad calls back, so a second tap cannot ask for another ad meanwhile.
    EnableButton(_rewardButton, false);
    HandleActivityIndicator(true);
    const Ref<UIIdleViewBase> self = this;
    display([self](bool isRewarded) {
        // The ad ends at a time the row does not control, and the row may be gone by then.
        if (!self)
            return;
        EnableButton(self->_rewardButton, true);
        self->HandleActivityIndicator(false);
        if (!isRewarded) {
            self->OnRewardCompleted(false);
            self->SendEvent(false, CostType::Rewarded);
            return;
        }
        self->OnRewardCompleted(true);
        self->Succeed(self->onRewardComplete, CostType::Rewarded);
    });
}

// The shared end of ticket and ad purchases, called once the completion hook has run. Unlike a
// purchase with money, the designer's event comes before that of the row's kind.
void UIIdleViewBase::Succeed(Event<>& designerEvent, CostType costType) {
    CelebratePurchase();
    Reload();
    designerEvent();
    BuySuccess()();
    SendEvent(true, costType);
    PlayUpgradeSound();
}

void UIIdleViewBase::OnCurrencyChange(std::any currency) {
    // The payload only has to be a currency; which one does not matter, and anything else is
    // ignored.
    if (std::any_cast<Currency*>(&currency))
        Reload();
}

void UIIdleViewBase::OnIdleItemBuy(std::any item) {
    // HasItem is asked before ItemId, which reads through the item and needs one to be set.
    if (const std::optional<std::string> id = IdOf(item); id && HasItem() && *id == ItemId())
        Reload();
}

// Locks and marks

void UIIdleViewBase::SetAvailability(bool isAvailable) {
    // The lock image is itself the record of the state: IsLocked reads it back, so a row without
    // one never counts as locked.
    SetActive(_lockImage.Get(), !isAvailable);
}

bool UIIdleViewBase::IsLocked() const {
    return _lockImage && _lockImage->IsActiveSelf();
}

// Renews the numbers without drawing them, and unlike Reload it accepts a row with no item, which
// simply answers false.
bool UIIdleViewBase::IsUpgradeAvailable() {
    // Rows of a closed pop-up have not loaded since their records last changed.
    if (HasItem())
        LoadData();
    // A row that shows itself unavailable must not be called affordable either.
    const IdleViewNumbers* view = View();
    // The answer is kept as well as returned, so it can be read later without loading again.
    _isReadyToActivateCheckmark = view && view->IsAvailable && IsShown() && !IsLocked() && CanBuyNow();
    return _isReadyToActivateCheckmark;
}

} // namespace VornikStudio
