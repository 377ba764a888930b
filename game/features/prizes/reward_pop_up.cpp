/*
 * Fills, opens and closes the prize window, and turns a tap on one of its buttons into a grant.
 * FillData comes first: it points the labels, picture and button handlers at one prize and leaves
 * the animation name and duration flag that OpenPopUp and OpenPopUpElements read later. The trial,
 * the ad and the tickets each end in Take, which closes the window and then calls the prize's
 * GrantReward. The handlers hold a reference to the prize, so FillData has to run again before the
 * window offers another.
 */
#include "game/features/prizes/reward_pop_up.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "game/features/prizes/reward_object.h"
#include "game/lands/ticket_manager.h"
#include "services/ads/ads_manager.h"
#include "services/events/land_event_handler.h"
#include "services/events/other_event_sender.h"

#include <fmt/format.h>

#include <algorithm>

#include <cmath>

namespace Game {

using BrindelleEvents::LandEventHandler;

namespace {

// The parent is what gets shown or hidden, so anything placed beside the button under that parent
// goes with it. Null when the button is not set.
Object* GroupOf(const Ref<Button>& button) {
    return button ? button->GetObject().Parent() : nullptr;
}

void SetGroupActive(const Ref<Button>& button, bool active) {
    if (Object* group = GroupOf(button))
        group->SetActive(active);
}

} // namespace

void RewardAnimationSpriteContainer::Describe(Fields& fields) {
    fields("animationType", animationType)("targetSprite", targetSprite)("targetAnimator", targetAnimator);
}

void RewardPopUp::Describe(Fields& fields) {
    BasePopUp::Describe(fields);
    fields("rewardedAnimationContainer", rewardedAnimationContainer)("rotatingCircle", _rotatingCircle);
    fields("durationImage", _durationImage)("durationText", _durationText)("titleText", _titleText);
    fields("explanationText", _explanationText)("trialButton", _trialButton)("watchAdButton", _watchAdButton);
    fields("buyWithTicketButton", _buyWithTicketButton)("requiredTicketText", _requiredTicketText);
    fields("unavailableColor", _unavailableColor);
    fields.Status("animationID", _animationID)("isShowingDuration", _isShowingDuration);
}

// The old subscription to the opened event is dropped first, so a second call does not make the
// elements open twice. The skip event hangs on the close button alone, so closing through Take
// does not report a skip.
void RewardPopUp::Initialize(PopUpCanvas& canvas) {
    BasePopUp::Initialize(canvas);
    onPopUpOpened.Unsubscribe(this);
    onPopUpOpened.Subscribe(this, [this] { OpenPopUpElements(); });
    if (_closeButton)
        _closeButton->onClick.Subscribe(this, [this] { SendSkipEvent(); });
    ShowGroups(false);
}

void RewardPopUp::OnDestroy() {
    onPopUpOpened.Unsubscribe(this);
}

// The free trial and the paid ways exclude each other. False is also the resting state, set at the
// start and after each close.
void RewardPopUp::ShowGroups(bool isTrial) {
    SetGroupActive(_trialButton, isTrial);
    SetGroupActive(_watchAdButton, !isTrial);
    SetGroupActive(_buyWithTicketButton, !isTrial);
}

// A written description wins over the family text. Money drops the fraction rather than rounding,
// so 149.9 reads "$149". A worker without a description gets an empty text.
std::string RewardPopUp::Explanation(const std::string& description, float value, RewardedFamily family) {
    if (!description.empty())
        return description;
    switch (family) {
    case RewardedFamily::Money: return fmt::format("${}", static_cast<long long>(std::trunc(value)));
    case RewardedFamily::Customer: return "Huge Tip";
    case RewardedFamily::Rideable: return "x2 Speed";
    case RewardedFamily::GoldenItem: return "More Money";
    case RewardedFamily::Worker: break;
    }
    return {};
}

// Reads _isShowingDuration, so FillData must set that flag before calling here. The text is
// written even when the image stays hidden.
void RewardPopUp::FillDuration(int seconds) {
    if (_durationImage)
        _durationImage->SetActive(_isShowingDuration);
    if (_durationText)
        _durationText->SetText(fmt::format("{} s", seconds));
}

// Keeps a pointer into the prize's own container, not a copy, and the skip event reads it later.
// The trial branch returns before the ad and ticket buttons are wired, since their groups are
// hidden then.
void RewardPopUp::FillData(IRewardObject& prize) {
    RewardedContainer& container = prize.GetRewardedContainer();
    _currentRewardedContainer = &container;
    _isShowingDuration = container.rewardedUIData.isShowingDuration;
    if (_titleText)
        _titleText->SetText(container.rewardedUIData.rewardedName);
    _animationID = std::string(NameOf(container.rewardedUIData.animationType));
    _animator = nullptr;
    // Hide every picture before showing the match: kinds may share one picture, as the golden goods of the three
    // lands do, and a later entry of another kind must not hide it again.
    for (const RewardAnimationSpriteContainer& entry : rewardedAnimationContainer)
        if (entry.targetSprite)
            entry.targetSprite->SetActive(false);
    // The first entry of the kind wins if several match. With no match all pictures stay hidden
    // and _animator stays null, so OpenPopUp plays nothing.
    const auto shown = std::ranges::find(rewardedAnimationContainer, container.rewardedUIData.animationType,
                                         &RewardAnimationSpriteContainer::animationType);
    if (shown != rewardedAnimationContainer.end()) {
        if (shown->targetSprite)
            shown->targetSprite->SetActive(true);
        _animator = shown->targetAnimator;
    }
    const RequestedTrial& trial = prize.GetRequestedTrial();
    const RewardedData& data = container.rewardedData;
    if (trial.isSuccessful) {
        FillDuration(trial.rewardDuration);
        if (_explanationText)
            _explanationText->SetText(
                Explanation(data.rewardTrial.description, trial.rewardValue, container.rewardedFamily));
        ShowGroups(true);
        if (_trialButton) {
            // Handlers add up over repeated fills. Without this, one tap would also run the
            // handler of a prize shown earlier.
            _trialButton->onClick.Clear();
            _trialButton->onClick.Subscribe(this, [this, &prize] {
                if (IsOpen())
                    Take(prize);
            });
        }
        return;
    }
    FillDuration(data.rewardDuration);
    if (_explanationText)
        _explanationText->SetText(Explanation(data.description, data.rewardValue, container.rewardedFamily));
    ShowGroups(false);
    if (_watchAdButton) {
        _watchAdButton->onClick.Clear();
        _watchAdButton->onClick.Subscribe(this, [this, &prize] {
            const Ref<AdsManager> ads = AdsManager::Instance();
            if (!ads || !IsOpen())
                return;
            // The ad reports back later, when the prize or the window may be gone, so both are
            // held by Ref and tested again before the grant. `alive` is tested before IsOpen(),
            // which needs the window itself. The cast is needed because IRewardObject is not a
            // Component.
            const Ref<Component> owner = dynamic_cast<Component*>(&prize);
            ads->DisplayRewardedAd([this, owner, &prize, alive = Ref<RewardPopUp>(*this)](bool isRewarded) {
                if (isRewarded && alive && owner && IsOpen())
                    Take(prize);
            });
        });
    }
    ShowTickets(prize);
}

// The price and the shortage are fixed at the fill, so the button's colour and what a tap does
// agree. With a price of 3, a player holding 2 tickets sees the unavailable colour and is sent to
// the shop, while one holding exactly 3 can buy.
void RewardPopUp::ShowTickets(IRewardObject& prize) {
    if (!_buyWithTicketButton)
        return;
    const int required = prize.GetRewardedContainer().rewardedData.requiredTicketAmount;
    if (_requiredTicketText)
        _requiredTicketText->SetText(fmt::format("{}", required));
    const bool isShort = TicketManager().GetTicketCount() < required;
    if (auto* image = _buyWithTicketButton->GetObject().Get<Image>())
        image->color = isShort ? _unavailableColor : _availableColor;
    _buyWithTicketButton->onClick.Clear();
    _buyWithTicketButton->onClick.Subscribe(this, [this, &prize, required, isShort] {
        if (!IsOpen())
            return;
        if (isShort) {
            // The shop, where tickets are sold; opening it closes this window without a grant.
            if (_popUpCanvas && _popUpCanvas->GetPopUp(PopUpTypes::Shop))
                _popUpCanvas->OpenPopUp(PopUpTypes::Shop);
            return;
        }
        TicketManager tickets;
        // The count may have dropped since the window was filled; the tap then spends nothing and
        // the window stays open.
        if (tickets.GetTicketCount() < required)
            return;
        // Take closes the window, so the IsOpen() test above stops a second tap from paying again.
        tickets.SpendTicket(required);
        Take(prize);
    });
}

// The grant lands in the same frame as the take, while the window is only beginning to close: what the player paid
// for (an ad, tickets, the one free taste) and what it buys are then saved together, so that a game ended during the
// close, by the system or by a land change, never keeps the one without the other. The window closes first, so that
// the grant finds no window open.
void RewardPopUp::Take(IRewardObject& prize) {
    // The reference to the owner is taken before closing and tested after it, so a prize that went
    // away during the close is not called.
    const Ref<Component> owner = dynamic_cast<Component*>(&prize);
    IRewardObject* taken = &prize;
    ClosePopUp();
    if (owner)
        taken->GrantReward();
}

// The parts that grow in one by one after the window opens. The duration image is left out because
// it grows only for prizes that show a duration.
std::vector<Object*> RewardPopUp::Elements() const {
    std::vector<Object*> elements;
    for (const Ref<Button>* button : {&_trialButton, &_watchAdButton, &_buyWithTicketButton})
        if (*button)
            elements.push_back(&(*button)->GetObject());
    for (const Ref<Label>* label : {&_titleText, &_explanationText})
        if (*label)
            elements.push_back(&(*label)->GetObject());
    return elements;
}

// The parts are scaled to 0 before the base class opens the window, otherwise they would show at
// full size until their own tweens start. FillData must have run by now, as the animation played
// at the end comes from it.
void RewardPopUp::OpenPopUp() {
    if (IsOpen())
        return;
    if (_durationImage)
        _durationImage->SetLocalScale(0);
    for (Object* element : Elements())
        element->SetLocalScale(0);
    BasePopUp::OpenPopUp();
    if (_rotatingCircle) {
        // An endless turn left from an earlier opening would add to the new one. Each loop adds 90
        // degrees in one second, so a full circle takes four.
        Tweens::Kill(_rotatingCircle);
        Tweens::LocalRotate(_rotatingCircle, Vec3(0, 0, kCircleDegreesPerSecond), 1, Turn::Add)
            .Ease(Ease::Linear)
            .Loops(Tween::kEndless, Loop::Incremental);
    }
    if (_animator && _animator->HasState(AnimatorId(_animationID.c_str())))
        _animator->Play(AnimatorId(_animationID.c_str()));
}

// Runs on the opened event. A duration image that is not wanted keeps the scale of 0 given in
// OpenPopUp.
void RewardPopUp::OpenPopUpElements() {
    for (Object* element : Elements())
        Tweens::Scale(*element, 1, kElementSeconds).Ease(Ease::OutBack);
    if (_durationImage && _isShowingDuration)
        Tweens::Scale(_durationImage, 1, kElementSeconds).Ease(Ease::OutBack);
}

// Nothing happens when MarkClosed() returns false, so the overlay and the closing tween are not
// run twice. The ad and ticket handlers go at once, while the window is still shrinking.
void RewardPopUp::ClosePopUp() {
    if (!MarkClosed())
        return;
    if (_popUpCanvas)
        _popUpCanvas->CloseOverlay();
    if (_rotatingCircle)
        Tweens::Kill(_rotatingCircle);
    // A scale tween still running from the opening would fight the shrink below.
    Tweens::Kill(_popUpTransform);
    for (const Ref<Button>* button : {&_watchAdButton, &_buyWithTicketButton})
        if (*button)
            (*button)->onClick.Clear();
    // The groups are reset only once the window has shrunk to nothing; done earlier, the paid
    // buttons would appear in a closing trial window. FinishClosing() therefore comes half a
    // second after the close began.
    Tweens::Scale(_popUpTransform, 0, kElementSeconds).Ease(Ease::InBack).OnComplete(this, [this] {
        ShowGroups(false);
        if (_trialButton)
            _trialButton->onClick.Clear();
        FinishClosing();
    });
}

// Silent until a first prize has been filled in. The name sent is the container's analytics key,
// not the title on the window.
void RewardPopUp::SendSkipEvent() {
    if (!_currentRewardedContainer)
        return;
    if (const Ref<LandEventHandler> events = LandEventHandler::Instance(); events && events->HasSenders())
        events->GetOtherEventSender().SendRewardedTypeEvent(_currentRewardedContainer->rewardedName,
                                                            EventOutcome::Skip);
}

} // namespace Game
