/*
 * Drives one reward window through opening, claiming and closing. Showing stores the level, prize
 * and closing call, then starts a scale-in, and only its completion makes the window accept a
 * claim or a close. Closing gives movement back, pays, shrinks the window and finally runs the
 * stored call. The ad path pays the doubled prize first and then goes through the same close, and
 * one claimed flag shared by both paths keeps the second payment from happening.
 */
#include "game/lands/progression/level_progress_pop_up.h"

#include "engine/content/fields.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "framework/core/managers/input_manager.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/economy/idle_references.h"
#include "game/features/prize_granter.h"
#include "services/ads/ads_manager.h"
#include "services/events/land_event_handler.h"
#include "services/events/other_event_sender.h"

#include <fmt/format.h>

namespace Game {

using BrindelleEvents::LandEventHandler;

namespace {

void SetMovement(bool isAvailable) {
    if (const Ref<InputManager> input = InputManager::Instance())
        input->SetMovementAvailability(isAvailable);
}

// Takes the call as a template parameter, so each caller decides which event goes out while the
// check for the handler and its senders stays here. Without either, the event is dropped.
template <class Send>
void SendOffer(const Send& send) {
    if (const Ref<LandEventHandler> events = LandEventHandler::Instance(); events && events->HasSenders())
        send(events->GetOtherEventSender());
}

// The money flies from the window to the money bar and counts up as it lands; where nothing can fly it is paid at once.
void PayMoney(const Object& from, int amount) {
    // A level without a prize ends here, so a claim of 0 still sends its events but moves no
    // money.
    if (amount <= 0)
        return;
    if (const Ref<PrizeGranter> granter = PrizeGranter::Instance())
        return granter->FloatToTargetUI(from, OfferValueType::Money, amount);
    const IdleData& data = IdleInventory::Data();
    if (data.references && data.references->moneyCurrency)
        IdleInventory::EarnCurrency(amount, *data.references->moneyCurrency);
}

} // namespace

void LevelProgressPopUp::Describe(Fields& fields) {
    BasePopUp::Describe(fields);
    fields("levelText", _levelText)("givenMoneyText", _givenMoneyText)("doublePrizeButton", _doublePrizeButton);
    fields.Status("prize", _prize)("isOpenedTotally", _isOpenedTotally)("isWaitingForAd", _isWaitingForAd);
}

void LevelProgressPopUp::Initialize(PopUpCanvas& canvas) {
    BasePopUp::Initialize(canvas);
    if (_doublePrizeButton)
        _doublePrizeButton->onClick.Subscribe(this, [this] { AskForDoublePrize(); });
}

// Movement is switched off while the window stands fully open, so a window destroyed in that state
// has to switch it on again or the player would stay unable to move.
void LevelProgressPopUp::OnDestroy() {
    if (IsOpen())
        SetMovement(true);
}

void LevelProgressPopUp::Show(int level, int prize, std::function<void()> onClosed) {
    if (IsOpen())
        return;
    // Level and prize are set before opening because the show event sent there already carries the
    // event string built from the level. Level 4 gives "lvl_4_reward".
    SetLevel(level);
    SetPrize(prize);
    _onClosed = std::move(onClosed);
    OpenPopUp();
}

void LevelProgressPopUp::SetLevel(int level) {
    if (_levelText)
        _levelText->SetText(fmt::format("{}", level));
    _eventString = fmt::format("lvl_{}_reward", level);
}

void LevelProgressPopUp::SetPrize(int money) {
    _prize = money;
    if (_givenMoneyText)
        _givenMoneyText->SetText(money == 0 ? std::string() : fmt::format("+{}", money));
}

void LevelProgressPopUp::OpenPopUp() {
    if (IsOpen())
        return;
    _isOpenedTotally = false;
    // Arms the claim for this opening. The flag starts as true, so a window that was never opened
    // has nothing to pay.
    _isPrizeClaimed = false;
    SendOffer([this](const auto& sender) { sender.SendLevelPopUpShowEvent(_eventString); });
    if (_popUpCanvas) {
        _popUpCanvas->CloseAllPopupsExceptOne(this);
        _popUpCanvas->OpenOverlay(kOverlayAlpha);
    }
    MarkOpen();
    _popUpTransform->SetActive(true);
    // Stops a scale-out that may still be running from the last close, since a closing window no
    // longer counts as open and can be opened again while it shrinks.
    Tweens::Kill(_popUpTransform);
    _popUpTransform->SetLocalScale(0);
    Tweens::Scale(_popUpTransform, 1, kScaleSeconds).Ease(Ease::OutBack).OnComplete(this, [this] {
        // From here on the window can be closed and its prize claimed; a press during the scale-in
        // finds this false and does nothing.
        _isOpenedTotally = true;
        if (IsOpen())
            SetMovement(false);
        onPopUpOpened();
    });
}

void LevelProgressPopUp::ClosePopUp() {
    if (!IsOpen() || !_isOpenedTotally)
        return;
    // Cleared before anything else, so a second press during the scale-out is turned away.
    _isOpenedTotally = false;
    SetMovement(true);
    MarkClosed();
    // Paid before the scale-out rather than at its end, so the payment does not depend on the
    // animation finishing. After a doubled claim this call finds the prize taken and pays nothing.
    ClaimPrize();
    if (_popUpCanvas)
        _popUpCanvas->CloseOverlay();
    Tweens::Kill(_popUpTransform);
    Tweens::Scale(_popUpTransform, 0, kScaleSeconds).Ease(Ease::InBack).OnComplete(this, [this] {
        // Taken first: the call may open the window again.
        std::function<void()> onClosed = std::move(_onClosed);
        _onClosed = nullptr;
        FinishClosing();
        if (onClosed)
            onClosed();
    });
}

void LevelProgressPopUp::ClaimPrize() {
    // Reads the old flag and sets it in one step, so whichever claim comes first is the only one
    // to pay.
    if (std::exchange(_isPrizeClaimed, true))
        return;
    SendOffer([this](const auto& sender) { sender.SendLevelPopUpEvents(_eventString, CostType::Currency); });
    PayMoney(*_popUpTransform, _prize);
}

void LevelProgressPopUp::ClaimDoublePrize() {
    if (std::exchange(_isPrizeClaimed, true))
        return;
    PayMoney(*_popUpTransform, 2 * _prize);
    SendOffer([this](const auto& sender) { sender.SendLevelPopUpEvents(_eventString, CostType::Rewarded); });
}

// One ad at a time: a second press while the first waits for its answer asks for nothing. A refused or unwatched ad
// leaves the window open with its prize still to take.
void LevelProgressPopUp::AskForDoublePrize() {
    const Ref<AdsManager> ads = AdsManager::Instance();
    if (!ads || !CanClaim() || _isWaitingForAd)
        return;
    // Set before the ad is requested, so an answer that arrives within the call itself still
    // clears it afterwards.
    _isWaitingForAd = true;
    ads->DisplayRewardedAd([self = Ref<LevelProgressPopUp>(this)](bool isRewarded) {
        if (!self)
            return;
        self->_isWaitingForAd = false;
        // Checked again because the window may have been closed while the ad was pending, and that
        // close has already paid the single prize.
        if (!isRewarded || !self->CanClaim())
            return;
        // Must come before the close. With a prize of 50 this pays 100 and the close then adds
        // nothing; the other way round the close would pay 50 and leave nothing to double.
        self->ClaimDoublePrize();
        self->ClosePopUp();
    });
}

} // namespace Game
