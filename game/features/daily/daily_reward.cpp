/*
 * Runs the daily reward: a board of slots, the pop-up that holds it, and the HUD button and floor
 * zone of the present land. The claimed count and the target day live in DailyRewardBoard; the
 * controller keeps a copy of the target day and renews it after each claim. A claim is recorded on
 * the board first, then paid by the slot, and then the buttons, slots and stars are redrawn. The
 * pop-up's Initialize wires the controller to the land's button and zone, so it has to run before
 * the pop-up opens or schedules its own opening.
 */
#include "game/features/daily/daily_reward.h"

#include "engine/content/fields.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_tweens.h"
#include "framework/core/feedback/feedback_manager.h"
#include "framework/core/managers/time_manager.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/core/saves/persist_manager.h"
#include "framework/core/utilities/string_extensions.h"
#include "framework/core/utilities/v_logger.h"
#include "game/features/daily/daily_prizes.h"
#include "game/lands/map_controller.h"
#include "game/world/camera/camera_manager.h"
#include "services/ads/ads_manager.h"
#include "services/events/daily_objective_event_sender.h"

#include <fmt/format.h>

namespace Game {

namespace {

constexpr Color kFrameWhite{1, 1, 1, 1};
constexpr Color kFrameClaimable{0.36f, 0.8f, 0.32f, 1};
constexpr float kSlotFadeSeconds = 0.2f;
constexpr float kButtonStepSeconds = 1;
// Negative, so that a claimed slot dips inward by a fifth before it springs back.
constexpr float kPunch = -0.2f;

bool IsFeatureOn() {
    return RemoteConfigData::Configs().isDailyRewardsActive;
}

} // namespace

void DailyRewardTypeSpriteContainer::Describe(Fields& fields) {
    fields("dailyRewardType", dailyRewardType)("sprite", sprite);
}

// ---- A slot -----------------------------------------------------------------------------------------------------

void DailyReward::Describe(Fields& fields) {
    fields("dripOpenPosition", _dripOpenPosition)("dripClosedPosition", _dripClosedPosition);
    fields.Required("prizeSprite", _prizeSprite)("drippingChocolateImage", _drippingChocolateImage);
    fields.Required("frameColorImage", _frameColorImage)("targetDayImage", _targetDayImage);
    fields.Required("alreadyClaimedOverlay", _alreadyClaimedOverlay).Required("rewardAmount", _rewardAmount);
    fields.Required("targetDayText", _targetDayText).Required("canvasGroup", _canvasGroup);
    fields.Required("claimButton", _claimButton);
    fields.Status("day", _day);
    fields.Status("state", _state);
    fields.Status("currentRewardType", _rewardItemData.RewardType);
}

// The index counts from zero and the text from one: index 0 reads "Day 1". The controller's target
// day counts from one as well, so the two differ by one.
void DailyReward::Initialize(DailyRewardController& controller, int index, const RewardItemData& rewardItemData) {
    _controller = &controller;
    _day = index;
    _rewardItemData = rewardItemData;
    _prizeSprite->picture = controller.GetTypeSprite(rewardItemData.RewardType);
    _rewardAmount->SetText(fmt::format("+{}", rewardItemData.Value));
    _targetDayText->SetText(fmt::format("Day {}", index + 1));
    SetState(GetTargetState());
}

// Only pays; the claim has to be recorded by the caller beforehand. The multiplier is 1 for a
// plain claim and 2 after an ad, so a value of 50 pays 100.
void DailyReward::ClaimReward(int valueMultiplier) {
    GrantDailyPrize(GetObject(), _rewardItemData.RewardType, _rewardItemData.Value * valueMultiplier,
                    _prizeSprite->picture.Get());
}

void DailyReward::SetDripOpen(bool isOpen) {
    if (_drippingChocolateImage)
        _drippingChocolateImage->SetLocalPosition(isOpen ? _dripOpenPosition : _dripClosedPosition);
}

void DailyReward::SetPrizeShown(bool isShown) {
    _prizeSprite->GetObject().SetActive(isShown);
    _rewardAmount->GetObject().SetActive(isShown);
}

// A colour tween still running would write over the colour at its next step, so it is killed
// first.
void DailyReward::SetFrame(bool isClaimable) {
    Tweens::Kill(_frameColorImage);
    _frameColorImage->color = isClaimable ? kFrameClaimable : kFrameWhite;
}

// Puts the slot into the final look of the state at once, and stops the frame's and the overlay's
// tweens on the way. It can therefore be called in the middle of an animation.
void DailyReward::SetState(DailyRewardState state) {
    _state = state;
    const bool isClaimable = state == DailyRewardState::Claimable;
    const bool isTaken = state == DailyRewardState::AlreadyTaken;
    SetFrame(isClaimable);
    if (_targetDayImage)
        _targetDayImage->SetActive(isClaimable);
    SetDripOpen(state != DailyRewardState::Locked);
    SetPrizeShown(state != DailyRewardState::Locked);
    Tweens::Kill(_alreadyClaimedOverlay);
    _alreadyClaimedOverlay->GetObject().SetActive(isTaken);
    // A fade that was cut short leaves the overlay half transparent, so full opacity is set again.
    if (isTaken)
        _alreadyClaimedOverlay->alpha = 1;
    _claimButton->interactable = isClaimable;
}

// Takes the final look from SetState, then turns the animated parts back to their starting point
// and lets them run to it. Locked has no animation here and is simply set.
void DailyReward::TweenState(DailyRewardState state) {
    SetState(state);
    if (state == DailyRewardState::Claimable) {
        _frameColorImage->color = kFrameWhite;
        // The image is captured as a Ref and tested at each step, because the tween may still run
        // when the slot is gone.
        Tweens::Value(_frameColorImage, kFrameWhite, kFrameClaimable, kClaimableTweenSeconds,
                      [image = _frameColorImage](Color color) {
                          if (image)
                              image->color = color;
                      });
        if (_drippingChocolateImage) {
            // SetState has just placed the drip at its open position; it goes back to closed so
            // that there is a way to move.
            _drippingChocolateImage->SetLocalPosition(_dripClosedPosition);
            Tweens::LocalMove(_drippingChocolateImage, _dripOpenPosition, kClaimableTweenSeconds)
                .Delay(kDripDelaySeconds);
        }
    } else if (state == DailyRewardState::AlreadyTaken) {
        _alreadyClaimedOverlay->alpha = 0;
        Tweens::Fade(*_alreadyClaimedOverlay, 1, kClaimedFadeSeconds);
    }
}

void DailyRewardDaySeven::Describe(Fields& fields) {
    DailyReward::Describe(fields);
    fields.Required("crunchImage", _crunchImage);
}

// The seventh slot keeps its own button as the designer set it, and marks no target day.
void DailyRewardDaySeven::SetState(DailyRewardState state) {
    _state = state;
    SetFrame(state == DailyRewardState::Claimable);
    SetDripOpen(state != DailyRewardState::Locked);
    SetPrizeShown(state != DailyRewardState::Locked);
    // The cover's fade may have been stopped anywhere or have ended at zero, so the opacity is
    // restored before the cover is shown or hidden for the new state.
    Tweens::Kill(_crunchImage);
    _crunchImage->alpha = 1;
    _crunchImage->GetObject().SetActive(state == DailyRewardState::Locked);
    _alreadyClaimedOverlay->GetObject().SetActive(state == DailyRewardState::AlreadyTaken);
}

// Here the cover is what moves: it fades away when the slot becomes claimable and fades in when it
// is locked. AlreadyTaken is set without animation.
void DailyRewardDaySeven::TweenState(DailyRewardState state) {
    SetState(state);
    if (state == DailyRewardState::Claimable) {
        Tweens::Value(_frameColorImage, kFrameWhite, kFrameClaimable, kCoverSeconds,
                      [image = _frameColorImage](Color color) {
                          if (image)
                              image->color = color;
                      });
        if (_drippingChocolateImage) {
            _drippingChocolateImage->SetLocalPosition(_dripClosedPosition);
            Tweens::LocalMove(_drippingChocolateImage, _dripOpenPosition, kCoverSeconds);
        }
        // SetState has just hidden the cover, as the slot is no longer locked. It is shown again
        // for the fade and hidden once that is complete.
        _crunchImage->GetObject().SetActive(true);
        Tweens::Fade(*_crunchImage, 0, kCoverSeconds).OnComplete(this, [cover = _crunchImage] {
            if (cover)
                cover->GetObject().SetActive(false);
        });
    } else if (state == DailyRewardState::Locked) {
        _crunchImage->alpha = 0;
        Tweens::Fade(*_crunchImage, 1, kCoverSeconds);
    }
}

// ---- The board --------------------------------------------------------------------------------------------------

void DailyRewardController::Describe(Fields& fields) {
    fields.Required("timerText", _timerText)("dailyRewards", _dailyRewards);
    fields("dailyRewardTypeSpriteContainers", _dailyRewardTypeSpriteContainers);
    fields.Required("claimButton", _claimButton).Required("doubleButton", _doubleButton);
    fields("targetDayText", _targetDayText)("targetDayFillBar", _targetDayFillBar);
    fields("onDailyRewardClaimed", onDailyRewardClaimed);
    fields.Status("targetDay", _targetDay);
}

// Runs again for another land, so each handler is removed before it is added. The handlers are
// registered under the pop-up as their owner, and the removal must name the same owner to find
// them.
void DailyRewardController::Initialize(DailyRewardPopUp& popUp) {
    _dailyRewardPopUp = popUp;
    // The button and the zone are the present land's; the pop-up outlives them.
    _dailyRewardButton = FindFirst<DailyRewardButton>(Search::IncludeInactive);
    _dailyRewardZone = FindFirst<DailyRewardZone>(Search::IncludeInactive);
    if (_dailyRewardButton)
        _dailyRewardButton->Initialize(*this);
    // Comes before the board is read, so that the target day, the slots' prizes and the count
    // below all rest on the same state.
    DailyRewardBoard::ResetCountAtThirty();
    // A missing pop-up is only logged; the set-up goes on.
    if (const Ref<PopUpCanvas> canvas = PopUpCanvas::Instance();
        !canvas || !canvas->GetPopUp(PopUpTypes::TapToClaimPoUp))
        VLogger::LogWarning("Tap to claim pop up is null");
    _targetDay = DailyRewardBoard::TargetDay();

    _claimButton->onClick.Unsubscribe(&popUp);
    _claimButton->onClick.Subscribe(&popUp, [this] { OnClaimButtonClicked(); });
    _doubleButton->onClick.Unsubscribe(&popUp);
    _doubleButton->onClick.Subscribe(&popUp, [this] { OnDoubleButtonClicked(); });
    for (std::size_t i = 0; i < _dailyRewards.size(); ++i) {
        DailyReward& slot = *_dailyRewards[i];
        slot.Initialize(*this, static_cast<int>(i), DailyRewardBoard::PrizeOf(static_cast<int>(i)));
        slot.ClaimButton()->onClick.Unsubscribe(&popUp);
        slot.ClaimButton()->onClick.Subscribe(&popUp, [this] { CallFromRewardButton(); });
    }

    // The text and the bar show the claim that comes next, not those already made: with four
    // claimed they stand at five.
    const int count = DailyRewardBoard::ClaimedCount();
    if (_targetDayText)
        _targetDayText->SetText(fmt::format("{}", count + 1));
    if (_targetDayFillBar)
        _targetDayFillBar->fillAmount = static_cast<float>(count + 1) / DailyRewardBoard::kCountReset;
    if (_dailyRewardZone) {
        _dailyRewardZone->SetController(*this);
        _dailyRewardZone->SetStarVisibility();
    }
    SetButtonParams();
}

// The first container of the type wins; null when the type has none, which leaves the slot without
// a picture.
Picture* DailyRewardController::GetTypeSprite(DailyRewardType type) const {
    for (const DailyRewardTypeSpriteContainer& each : _dailyRewardTypeSpriteContainers)
        if (each.dailyRewardType == type)
            return each.sprite.Get();
    return nullptr;
}

void DailyRewardController::OnPopUpOpen() {
    SetButtonParams();
    // On the zone's object, as the board's own may still be coming in; the pop-up's when this land has no zone.
    Component* runner = _dailyRewardZone && _dailyRewardZone->GetObject().IsActive()
                            ? static_cast<Component*>(_dailyRewardZone.Get())
                            : static_cast<Component*>(_dailyRewardPopUp.Get());
    if (runner)
        runner->Start(FadeInDailyRewards());
}

// All slots are locked and made transparent before the first wait, so none shows its old look.
// Then one more slot starts each frame, the third one three frames after the opening, and plays
// the change to its real state.
Routine DailyRewardController::FadeInDailyRewards() {
    for (const Ref<DailyReward>& slot : _dailyRewards) {
        slot->SetState(DailyRewardState::Locked);
        slot->Group()->alpha = 0;
    }
    // Loops over a copy, since the routine sleeps between slots and a change to the member would
    // break the loop. The slots themselves may still go, hence the test after each wait.
    for (const Ref<DailyReward>& slot : std::vector(_dailyRewards)) {
        co_await NextFrame();
        if (!slot)
            continue;
        Tweens::Fade(*slot->Group(), 1, kSlotFadeSeconds);
        slot->TweenState(slot->GetTargetState());
    }
}

// Shared by the slots' buttons. Whichever one is pressed, the target day's slot is claimed; unlike
// the main claim button's handler, this one tests that a reward is due.
void DailyRewardController::CallFromRewardButton() {
    if (IsNextDailyRewardAvailable())
        OnClaimButtonClicked();
}

// Does not test whether a reward is due. Callers check it first, or rely on SetButtonParams having
// switched the button off.
void DailyRewardController::OnClaimButtonClicked() {
    // The target day counts from one, so day 3 takes index 2. A day outside the board makes at()
    // throw rather than read past the slots.
    DailyReward& slot = *_dailyRewards.at(_targetDay - 1);
    // The board moves on before the prize is handed over, so that a prize whose window closes this one, or a kill
    // while it flies, never leaves the same slot claimable again.
    const int count = DailyRewardBoard::RecordClaim();
    slot.ClaimReward(1);
    Tweens::PunchScale(&slot.GetObject(), Vec3(kPunch), kPunchSeconds, 1, 1).Ease(Ease::InOutQuad);
    AfterClaim(count, CostType::Other);
}

void DailyRewardController::OnDoubleButtonClicked() {
    const Ref<AdsManager> ads = AdsManager::Instance();
    // One ad at a time: a second press while the first is still pending is dropped.
    if (!ads || _isWaitingForAd)
        return;
    _isWaitingForAd = true;
    SetClaimButtonsInteractable(false);
    // The callback may come long after the press. The controller is part of the pop-up, so the Ref
    // to the pop-up is tested before any member is touched through this.
    ads->DisplayRewardedAd([this, popUp = _dailyRewardPopUp](bool isRewarded) {
        if (!popUp)
            return;
        // Lowered first, because SetButtonParams keeps the buttons off for as long as the flag is
        // up.
        _isWaitingForAd = false;
        SetClaimButtonsInteractable(true);
        // A slot claimed meanwhile, through the close button say, is not paid twice.
        if (!isRewarded || !IsNextDailyRewardAvailable()) {
            // Sets the buttons by what is true now: on again after an ad that gave no reward, off
            // with a countdown when the reward is no longer due.
            SetButtonParams();
            return;
        }
        onDailyRewardClaimed();
        if (const Ref<FeedbackManager> feedback = FeedbackManager::Instance())
            feedback->GenerateHaptic(HapticType::Success);
        DailyReward& slot = *_dailyRewards.at(_targetDay - 1);
        const int count = DailyRewardBoard::RecordClaim();
        slot.ClaimReward(2);
        Tweens::PunchScale(&slot.GetObject(), Vec3(kPunch), kPunchSeconds, 1, 1).Ease(Ease::InOutQuad);
        AfterClaim(count, CostType::Rewarded);
    });
}

// The common end of both kinds of claim, after the board has recorded it and the slot has paid.
// The count is the one RecordClaim returned and goes into the event unchanged.
void DailyRewardController::AfterClaim(int count, CostType costType) {
    _targetDay = DailyRewardBoard::TargetDay();
    // The ad's callback has already raised this event before paying, so it is left out here and
    // listeners hear of each claim once.
    if (costType != CostType::Rewarded)
        onDailyRewardClaimed();
    SetButtonParams();
    if (BrindelleEvents::DailyObjectiveEventSender* sender = DailyEventSender())
        sender->SendDailyRewardEvent(count, costType);
    for (const Ref<DailyReward>& slot : _dailyRewards) {
        const DailyRewardState state = slot->GetTargetState();
        slot->SetState(state);
        slot->TweenState(state);
    }
    if (_dailyRewardZone)
        _dailyRewardZone->SetStarVisibility();
}

void DailyRewardController::SetClaimButtonsInteractable(bool isInteractable) {
    _claimButton->interactable = isInteractable;
    _doubleButton->interactable = isInteractable;
}

// Brings the buttons and the timer text in line with the board. While an ad is pending the buttons
// stay off even if a reward is due.
void DailyRewardController::SetButtonParams() {
    if (IsNextDailyRewardAvailable()) {
        SetClaimButtonsInteractable(!_isWaitingForAd);
        _timerText->SetText(std::string(kRewardIsAvailable));
        return;
    }
    SetClaimButtonsInteractable(false);
    // The old countdown is stopped before another begins, so repeated calls never leave two
    // writing to the same text. A new one starts only while the pop-up is active; OnPopUpOpen
    // calls this again at the next opening.
    _timer.Stop();
    if (_dailyRewardPopUp && _dailyRewardPopUp->GetObject().IsActive())
        _timer = _dailyRewardPopUp->Start(CountDown());
}

// Ends by itself when the reward falls due, then calls SetButtonParams to switch the buttons on.
// That call takes the branch for a due reward and returns before it would stop this very routine.
Routine DailyRewardController::CountDown() {
    while (!IsNextDailyRewardAvailable()) {
        _timerText->SetText(StringExtensions::GetDateTimeString(DailyRewardBoard::TimeLeft()));
        co_await Seconds(kTimerStepSeconds);
    }
    _timerText->SetText(std::string(kRewardIsAvailable));
    SetButtonParams();
}

void DailyRewardController::SetLeftTimeToNearFinish() {
    // The reward's date is set to three seconds from the server's present time; without the
    // settings nothing happens.
    if (const Ref<PersistManager> settings = PersistManager::Instance())
        settings->SetNextDailyRewardDate(TimeManager::GetServerTime() + Platform::FromSeconds(3));
}

// ---- The pop-up -------------------------------------------------------------------------------------------------

void DailyRewardPopUp::Describe(Fields& fields) {
    BasePopUp::Describe(fields);
    fields("dailyRewardController", _dailyRewardController);
    fields.Method("OnClaimButtonClicked", [this] { _dailyRewardController.OnClaimButtonClicked(); });
    fields.Method("SetLeftTimeToNearFinish", [this] { _dailyRewardController.SetLeftTimeToNearFinish(); });
}

// The close button is bound to the check that claims a due reward, not to a plain close. If the
// button is missing, this is logged and the rest is still set up.
void DailyRewardPopUp::Initialize(PopUpCanvas& canvas) {
    _popUpCanvas = canvas;
    if (!_closeButton) {
        VLogger::LogError("Pop up close button is null");
    } else {
        _closeButton->onClick.Unsubscribe(this);
        _closeButton->onClick.Subscribe(this, [this] { CheckRewardAvailabilty(); });
    }
    _dailyRewardController.Initialize(*this);
    // After the controller's Initialize, as it asks the controller for the land's button, which is
    // looked up there.
    ScheduleAutomaticOpening();
}

void DailyRewardPopUp::OpenPopUp() {
    BasePopUp::OpenPopUp();
    _dailyRewardController.OnPopUpOpen();
}

// Closing the window claims a reward that is due, so the player does not lose it by pressing
// close. A press on a window that is already closed does nothing.
void DailyRewardPopUp::CheckRewardAvailabilty() {
    if (!IsOpen())
        return;
    if (_dailyRewardController.IsNextDailyRewardAvailable())
        _dailyRewardController.OnClaimButtonClicked();
    // A money bag or a duck has opened its own window in this one's place.
    if (IsOpen() && _popUpCanvas)
        _popUpCanvas->ClosePopUp(*this);
}

// Only in the first land of a run, once its opening show of buildings is over, and only for a prize already due by
// the device's own clock.
void DailyRewardPopUp::ScheduleAutomaticOpening() {
    const DailyRewardButton* button = _dailyRewardController.Button();
    const Ref<MapController> map = MapController::Instance();
    const Ref<PersistManager> settings = PersistManager::Instance();
    // Each condition alone is enough to give up. A land without a map controller counts as the
    // first one, and missing settings are caught before the date is read from them.
    if (!button || !button->isAvailable || !IsFeatureOn() || (map && map->IsChangedScene()) || !settings ||
        Service<Platform::Clock>().LocalNow() <= settings->NextDailyRewardDate())
        return;
    if (const Ref<CameraManager> camera = CameraManager::Instance())
        camera->availableZoneShower.OnOpeningBuildingsShowed(this, [this] { OpenPopup(); });
    SendDailyPanelEvent("daily_reward", EventCategory::Offer, EventOutcome::Show);
    // The flag keeps a second scheduling from subscribing again while the first offer is still
    // unclaimed.
    if (!std::exchange(_isOfferScheduled, true))
        _dailyRewardController.onDailyRewardClaimed.Subscribe(this, [this] { SendOfferClaimedEvent(); });
}

// Called later than it was scheduled, so it looks again whether the player has opened the window
// in the meantime.
void DailyRewardPopUp::OpenPopup() {
    if (_popUpCanvas && !IsOpen())
        _popUpCanvas->OpenPopUp(Type());
}

// Unsubscribes itself at the first claim, so one offer sends one event, and lowers the flag so
// that a later offer can subscribe again.
void DailyRewardPopUp::SendOfferClaimedEvent() {
    _dailyRewardController.onDailyRewardClaimed.Unsubscribe(this);
    _isOfferScheduled = false;
    SendDailyPanelEvent("daily_reward", EventCategory::Offer, EventOutcome::No_Level);
}

// ---- The HUD button ---------------------------------------------------------------------------------------------

void DailyRewardButton::Describe(Fields& fields) {
    fields("isAvailable", isAvailable).Required("rewardButton", _rewardButton).Required("shown", _shown);
    _timer.Describe(fields);
    fields.Method("MakeAvailable", [this] { MakeAvailable(); });
}

bool DailyRewardButton::IsFeatureOn() {
    // The namespace has to be named: without it the method would find itself and call itself
    // without end.
    return Game::IsFeatureOn();
}

void DailyRewardButton::OnCreate() {
    _rewardButton->onClick.Subscribe(this, [this] { OpenRewardPopUp(); });
}

// Clears the routines before starting one, as OnEnable may already have started a countdown. On an
// inactive object nothing is started; OnEnable does so once the object is enabled.
void DailyRewardButton::Initialize(DailyRewardController& /*controller*/) {
    _isInitialized = true;
    const bool isShown = IsFeatureOn() && isAvailable;
    _shown->SetActive(isShown);
    StopRoutines();
    if (isShown && GetObject().IsActive()) {
        Start(CountDown());
        SendShowEvent();
    }
}

void DailyRewardButton::OnEnable() {
    // Enabling before the land is wired starts nothing; Initialize does that then.
    if (_isInitialized && IsFeatureOn() && isAvailable)
        Start(CountDown());
}

// The flag is raised even with the feature off and goes into the save, so the button can appear in
// a later run that has the feature on.
void DailyRewardButton::MakeAvailable() {
    isAvailable = true;
    if (!IsFeatureOn())
        return;
    // A button already in view keeps its running countdown and does not grow in a second time.
    if (!_shown->IsActiveSelf()) {
        _shown->SetActive(true);
        Tweens::Scale(_shown, 1, 0.5f).From(0);
        StopRoutines();
        Start(CountDown());
    }
    SendShowEvent();
}

void DailyRewardButton::OpenRewardPopUp() {
    SendClickEvent();
    if (const Ref<PopUpCanvas> canvas = PopUpCanvas::Instance())
        canvas->OpenPopUp(PopUpTypes::DailyRewardPopUp);
}

// The device's clock, which the player sees, not the server's.
Routine DailyRewardButton::CountDown() {
    for (;;) {
        co_await Seconds(kButtonStepSeconds);
        if (const Ref<PersistManager> settings = PersistManager::Instance())
            _timer.Show(GetObject(), settings->NextDailyRewardDate() - Service<Platform::Clock>().LocalNow());
    }
}

void DailyRewardButton::SendShowEvent() const {
    SendDailyPanelEvent(kEventKey, EventCategory::Other, EventOutcome::Show);
}

void DailyRewardButton::SendClickEvent() {
    // The flag lasts as long as this object and is not saved, so further clicks go unreported.
    if (!std::exchange(_isClicked, true))
        SendDailyPanelEvent(kEventKey, EventCategory::Other, EventOutcome::Click);
}

void DailyRewardButton::SaveExtraData() {
    Shared<ExtraDataHandler>().SaveExtraData(kSaveKey, isAvailable);
}

void DailyRewardButton::LoadExtraData() {
    // A save without the key leaves the value from the land's content.
    if (const std::optional<bool> stored = Shared<ExtraDataHandler>().LoadExtraData<bool>(kSaveKey))
        isAvailable = *stored;
}

// ---- The floor zone ---------------------------------------------------------------------------------------------

void DailyRewardZone::Describe(Fields& fields) {
    PopUpZone::Describe(fields);
    fields("stars", _stars);
    fields.Method("MakeAvailable", [this] { MakeAvailable(false, false); });
}

// An unavailable zone is switched off before the base set-up, which therefore runs only for a zone
// that is to be shown.
void DailyRewardZone::Initialize() {
    if (!_isAvailable || !IsFeatureOn()) {
        GetObject().SetActive(false);
        return;
    }
    GenericDropZone::Initialize();
    ShowZone();
    SendDailyPanelEvent(kEventKey, EventCategory::Other, EventOutcome::Show);
}

// Remembers the unlocking in any case, but brings the zone into view only while the feature is on.
void DailyRewardZone::MakeAvailable(bool isCameraShowTarget, bool isSphereCasting) {
    _isAvailable = true;
    if (IsFeatureOn())
        PopUpZone::MakeAvailable(isCameraShowTarget, isSphereCasting);
}

void DailyRewardZone::SetController(DailyRewardController& controller) {
    _controller = &controller;
}

// The days before the target day are the claimed ones: target day 4 lights stars 0, 1 and 2, and
// target day 1 lights none. It reads the board directly, so it must run after a claim is recorded.
void DailyRewardZone::SetStarVisibility() {
    const int claimed = DailyRewardBoard::TargetDay() - 1;
    for (std::size_t i = 0; i < _stars.size(); ++i)
        if (_stars[i])
            _stars[i]->SetActive(static_cast<int>(i) < claimed);
}

} // namespace Game
