/*
 * Gives out a repeating set of four timed rewards. One saved record holds the running claim count
 * and two dates, and from it come the target step, the panel's state and the look of the slots.
 * `SetButtonParams` is the hub: opening the window, claiming, and a countdown reaching its end
 * lead there, and it picks the state, shows it and refreshes the slots. Free claims and claims
 * paid for by an ad meet in `Claim`, which advances the record before granting the prize.
 */
#include "game/features/shop/time_based_rewards.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/feedback/feedback_manager.h"
#include "framework/core/managers/time_manager.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/core/utilities/string_extensions.h"
#include "framework/idle/economy/idle_inventory.h"
#include "game/features/shop/grant_prize.h"
#include "game/features/shop/shop.h"
#include "services/ads/ads_manager.h"
#include "services/events/daily_objective_event_sender.h"

#include <fmt/format.h>

namespace Game {
namespace {

// Whether a step or a new set is due is judged by this clock, not the device's.
Platform::DateTime Now() {
    return TimeManager::GetServerTime();
}

Platform::DateTime DeviceNow() {
    return Service<Platform::Clock>().LocalNow();
}

// Makes a duration to add to dates. The wait in `Countdown` names `Engine::Seconds` in full to get
// the awaitable one instead.
Platform::Duration Seconds(int seconds) {
    return Platform::FromSeconds(seconds);
}

constexpr float kClaimPunch = -0.2f;
constexpr float kClaimPunchSeconds = 0.2f;

} // namespace

void TimeBasedRewards::Describe(Fields& fields) {
    fields("claimedRewardCount", claimedRewardCount)("nextTimeBasedRewardDate", nextTimeBasedRewardDate);
    fields("nextRefreshDate", nextRefreshDate)("isClaimedAllRewards", isClaimedAllRewards);
}

void RewardTypeSprite::Describe(Fields& fields) {
    fields.Required("type", type).Required("sprite", sprite);
}

// ---- One slot ----

void TimeBaseReward::Describe(Fields& fields) {
    fields("claimButton", claimButton)("prizeSprite", _prizeSprite)("frameColorImage", _frameColorImage);
    fields("alreadyClaimedOverlay", _alreadyClaimedOverlay)("rewardAmount", _rewardAmount);
    fields.Status("state", _state)("index", _index);
}

void TimeBaseReward::Initialize(TimeBasedRewardedSystem& panel, int index, const RewardItemData& item) {
    _panel = panel;
    _index = index;
    _item = item;
    // A kind with no sprite in the panel's list leaves the picture that the slot already has.
    if (_prizeSprite)
        if (const Ref<Picture>* sprite = panel.GetTypeSprite(item.RewardType))
            _prizeSprite->picture = *sprite;
    if (_rewardAmount)
        _rewardAmount->SetText(fmt::format("+{}", item.Value));
    Refresh();
}

void TimeBaseReward::Refresh() {
    if (!_panel)
        return;
    const int step = _index + 1;
    const TimeBasedRewards& record = _panel->Record();
    // With target step 3, slots 1 and 2 are taken, slot 3 is claimable once due and slot 4 is
    // locked. The finished flag has to be tested as well, because after the fourth claim the
    // target is already back at 1 and no slot would count as taken.
    if (record.isClaimedAllRewards || step < _panel->TargetStep())
        SetState(DailyRewardState::AlreadyTaken);
    else if (step == _panel->TargetStep() && _panel->IsStepDue())
        SetState(DailyRewardState::Claimable);
    else
        SetState(DailyRewardState::Locked);
}

void TimeBaseReward::SetState(DailyRewardState state) {
    _state = state;
    if (_frameColorImage)
        _frameColorImage->color = state == DailyRewardState::Claimable ? kClaimableFrame : kIdleFrame;
    if (_alreadyClaimedOverlay)
        _alreadyClaimedOverlay->SetActive(state == DailyRewardState::AlreadyTaken);
    if (claimButton)
        claimButton->interactable = state == DailyRewardState::Claimable;
}

void TimeBaseReward::ClaimReward(int multiplier) {
    if (const Ref<FeedbackManager> feedback = FeedbackManager::Instance())
        feedback->GenerateHaptic(HapticType::SoftImpact);
    Ref<Picture> picture;
    // A missing panel or sprite does not stop the grant; the prize then goes out with an empty
    // picture.
    if (_panel)
        if (const Ref<Picture>* sprite = _panel->GetTypeSprite(_item.RewardType))
            picture = *sprite;
    GrantPrize(GetObject(), _item.RewardType, _item.Value * multiplier, picture);
}

// ---- The panel ----

void TimeBasedRewardedSystem::Describe(Fields& fields) {
    fields.Required("timeBaseRewards", _timeBaseRewards)("claimButton", claimButton)("claimNowButton", claimNowButton);
    fields("timerText", _timerText)("comeTomorrowText", _comeTomorrowText)("availableText", _availableText);
    fields("dailyRewardTypeSpriteContainers", _dailyRewardTypeSpriteContainers)("panel", _panel)("timerGroup",
                                                                                                 _timerGroup);
    fields.Status("record", _record)("state", _state)("targetStep", _targetStep);
    fields.Method("SetLeftTimeToTenSeconds", [this] { SetLeftTimeToTenSeconds(); });
    fields.Method("SetDayToTenSeconds", [this] { SetDayToTenSeconds(); });
    // The code below indexes the slots by step without checking the list's size, so a wrong number
    // is refused when the fields are read.
    if (fields.IsReading() && _timeBaseRewards.size() != kSteps)
        fields.Fail("timeBaseRewards needs one slot for each of the four steps");
}

void TimeBasedRewardedSystem::SaveExtraData() {
    // Before the record is loaded it holds nothing of the player's, and saving it would overwrite
    // their progress.
    if (_isRecordLoaded)
        Shared<ExtraDataHandler>().SaveExtraData(kSaveKey, _record);
}

// A new player's record starts now by the device's clock: the first step is free as soon as the server clock says so.
void TimeBasedRewardedSystem::LoadExtraData() {
    // The defaults are laid down on the first load only; a later load that finds no save keeps the
    // record in memory.
    if (!_isRecordLoaded) {
        _record = {};
        _record.nextTimeBasedRewardDate = _record.nextRefreshDate = DeviceNow();
    }
    if (std::optional<TimeBasedRewards> saved = Shared<ExtraDataHandler>().LoadExtraData<TimeBasedRewards>(kSaveKey))
        _record = *saved;
    _isRecordLoaded = true;
}

void TimeBasedRewardedSystem::OnDestroy() {
    _countdown.Stop();
}

void TimeBasedRewardedSystem::Initialize(ShopPopUp& shopPopUp) {
    _shopPopUp = shopPopUp;
    if (!_isRecordLoaded)
        LoadExtraData();
    if (claimButton) {
        claimButton->onClick.Unsubscribe(this);
        claimButton->onClick.Subscribe(this, [this] { OnClaimButtonClicked(); });
    }
    if (claimNowButton) {
        claimNowButton->onClick.Unsubscribe(this);
        claimNowButton->onClick.Subscribe(this, [this] { OnClaimNowButtonClicked(); });
    }
    const RemoteConfig& remote = RemoteConfigData::Configs();
    // An unfinished set's refresh counts from the last land load before its fourth claim.
    if (!_record.isClaimedAllRewards)
        _record.nextRefreshDate = Now() + Seconds(remote.timeBasedRewardRefresh);
    else if (Now() >= _record.nextRefreshDate)
        RefreshSet();
    // The count runs on across sets and the remainder gives the step: 6 claims make 6 % 4 + 1 = 3,
    // the third step of the second set. It has to be set before the loop, since each slot's
    // `Initialize` reads it to choose its look.
    _targetStep = _record.claimedRewardCount % kSteps + 1;
    for (int i = 0; i < kSteps; ++i) {
        // The config numbers its steps from 1, the slot list from 0. A missing step throws here
        // rather than leaving a slot without a prize.
        const RewardItemData* entry = remote.timeBasedRewards.Find(i + 1);
        if (!entry)
            throw std::runtime_error(fmt::format("time_based_rewards has no step {}", i + 1));
        TimeBaseReward& slot = *_timeBaseRewards[i];
        slot.Initialize(*this, i, *entry);
        if (slot.claimButton) {
            slot.claimButton->onClick.Unsubscribe(this);
            slot.claimButton->onClick.Subscribe(this, [this] { CallFromRewardButton(); });
        }
    }
    if (_panel)
        _panel->SetActive(remote.isTimeBasedRewardsActive);
    if (remote.isTimeBasedRewardsActive)
        SetButtonParams();
}

void TimeBasedRewardedSystem::OnPopUpOpen() {
    // The state is worked out anew on each opening, as time has passed since the last one and a
    // countdown is not started while the panel is inactive.
    if (RemoteConfigData::Configs().isTimeBasedRewardsActive)
        SetButtonParams();
}

bool TimeBasedRewardedSystem::IsStepDue() const {
    return Now() >= _record.nextTimeBasedRewardDate;
}

const Ref<Picture>* TimeBasedRewardedSystem::GetTypeSprite(DailyRewardType type) const {
    // The first entry of the kind wins. The result points into the panel's own list, so callers
    // copy the `Ref` rather than keep the pointer.
    for (const RewardTypeSprite& container : _dailyRewardTypeSpriteContainers)
        if (container.type == type)
            return &container.sprite;
    return nullptr;
}

// Starts the next set with its first step due at once. The claim count is not reset: after 4
// claims the remainder is 0 and the target is step 1, while the set number in the events goes on
// rising.
void TimeBasedRewardedSystem::RefreshSet() {
    _record.nextRefreshDate = Now() + Seconds(RemoteConfigData::Configs().timeBasedRewardRefresh);
    _record.isClaimedAllRewards = false;
    _record.nextTimeBasedRewardDate = Now();
    _targetStep = _record.claimedRewardCount % kSteps + 1;
}

void TimeBasedRewardedSystem::SetButtonParams() {
    // The old countdown goes first, so that no two of them write the timer or call back here.
    _countdown.Stop();
    if (_record.isClaimedAllRewards) {
        if (Now() >= _record.nextRefreshDate) {
            RefreshSet();
            _state = TimeBasedRewardedStates::Available;
        } else {
            _state = TimeBasedRewardedStates::WaitingNextRefreshDate;
        }
    } else {
        _state =
            IsStepDue() ? TimeBasedRewardedStates::Available : TimeBasedRewardedStates::WaitingNextTimeBasedRewardDate;
    }
    // The slots come last because they read the record and target step that `RefreshSet` may just
    // have changed.
    ShowState();
    for (const Ref<TimeBaseReward>& slot : _timeBaseRewards)
        slot->Refresh();
}

void TimeBasedRewardedSystem::ShowState() {
    const bool isAvailable = _state == TimeBasedRewardedStates::Available;
    if (claimButton)
        claimButton->GetObject().SetActive(isAvailable);
    // An ad can skip the wait for the next step, but not the wait for a new set, so the button is
    // hidden in that state.
    if (claimNowButton)
        claimNowButton->GetObject().SetActive(_state == TimeBasedRewardedStates::WaitingNextTimeBasedRewardDate);
    if (_timerText)
        _timerText->GetObject().SetActive(!isAvailable);
    if (_timerGroup)
        _timerGroup->SetActive(!isAvailable);
    if (_availableText)
        _availableText->GetObject().SetActive(isAvailable);
    if (_comeTomorrowText)
        _comeTomorrowText->GetObject().SetActive(false);
    if (isAvailable)
        return;
    const Platform::DateTime target = _state == TimeBasedRewardedStates::WaitingNextRefreshDate
                                          ? _record.nextRefreshDate
                                          : _record.nextTimeBasedRewardDate;
    if (GetObject().IsActive())
        _countdown = Start(Countdown(target));
}

Routine TimeBasedRewardedSystem::Countdown(Platform::DateTime target) {
    for (;;) {
        // Tested before the first wait, so a target already passed is handled at once. The clock
        // is read again on each round instead of counting rounds, so a late tick or a corrected
        // clock does not make the timer drift. `SetButtonParams` starts a new countdown if the
        // next state needs one, and this one ends.
        if (Now() >= target) {
            SetButtonParams();
            co_return;
        }
        if (_timerText)
            _timerText->SetText(StringExtensions::GetDateTimeString(target - Now()));
        co_await Engine::Seconds(kCountdownSeconds);
    }
}

void TimeBasedRewardedSystem::OnClaimButtonClicked() {
    // The slot buttons also lead here, and the state dates from the last `SetButtonParams`, so the
    // record and the clock are asked again.
    if (_state != TimeBasedRewardedStates::Available || _record.isClaimedAllRewards || !IsStepDue())
        return;
    Claim(CostType::Free);
    SendClaimEvent(CostType::Free);
    SetButtonParams();
}

void TimeBasedRewardedSystem::OnClaimNowButtonClicked() {
    const Ref<AdsManager> ads = AdsManager::Instance();
    if (!ads || _record.isClaimedAllRewards)
        return;
    // The ad's result comes later, when the panel may be gone or the set finished by another
    // claim, so both are checked again in the callback. Whether the step is due is not asked, as
    // skipping that wait is what the ad pays for.
    ads->DisplayRewardedAd([panel = Ref<TimeBasedRewardedSystem>(this)](bool isRewarded) {
        if (!isRewarded || !panel || panel->_record.isClaimedAllRewards)
            return;
        panel->Claim(CostType::Rewarded);
        panel->SetButtonParams();
        panel->SendClaimEvent(CostType::Rewarded);
    });
}

void TimeBasedRewardedSystem::CallFromRewardButton() {
    // A finished set is measured against its refresh date, an unfinished one against its next
    // step. In the first case `SetButtonParams` must start the new set before the claim, which
    // would otherwise be turned away by the finished flag.
    if (_record.isClaimedAllRewards ? Now() >= _record.nextRefreshDate : IsStepDue()) {
        if (_record.isClaimedAllRewards)
            SetButtonParams();
        OnClaimButtonClicked();
    }
}

// The step is counted before its prize leaves, and saved with it, so that no kill or clock jump can hand it out twice.
void TimeBasedRewardedSystem::Claim(CostType /*costType*/) {
    // The slot is picked before the target moves on. On the fourth claim the target is 4 and the
    // slot's index 3; the count then becomes 4, the target 1, and 4 % 4 == 0 marks the set as
    // finished.
    TimeBaseReward& slot = *_timeBaseRewards.at(_targetStep - 1);
    _record.nextTimeBasedRewardDate = Now() + Seconds(RemoteConfigData::Configs().timeBasedReward);
    ++_record.claimedRewardCount;
    _targetStep = _record.claimedRewardCount % kSteps + 1;
    _record.isClaimedAllRewards = _record.claimedRewardCount % kSteps == 0;
    slot.ClaimReward(1);
    IdleInventory::onSaveRequired()();
    Object& slotObject = slot.GetObject();
    // A punch cut short would leave the slot at an odd size and the next one would start from it,
    // so the scale is put back to 1 first.
    Tweens::Kill(slotObject);
    slotObject.SetLocalScale(1);
    Tweens::PunchScale(slotObject, Vec3(kClaimPunch), kClaimPunchSeconds, 1, 1).Ease(Ease::InOutQuad);
    onTimeBasedRewardClaimed();
}

void TimeBasedRewardedSystem::SendClaimEvent(CostType costType) const {
    // Runs after `Claim`, so the claim being reported is one less than the count. A count of 8
    // gives claim 7: set 7 / 4 + 1 = 2, step 7 % 4 + 1 = 4, and as the remainder is 3 the total
    // event for set 2 goes out too.
    const int claim = _record.claimedRewardCount - 1;
    const BrindelleEvents::DailyObjectiveEventSender sender;
    sender.SendTimeBasedRewardEvent(claim / kSteps + 1, claim % kSteps + 1, costType);
    if (claim % kSteps == kSteps - 1)
        sender.SendTimeBasedTotalRewardEvent(claim / kSteps + 1, costType);
}

void TimeBasedRewardedSystem::SetLeftTimeToTenSeconds() {
    _record.nextTimeBasedRewardDate = DeviceNow() + Seconds(2);
}

// Moves the date alone: a countdown already running keeps the target it was started with until
// `SetButtonParams` runs again. The date matters once the set is finished; before that,
// `Initialize` writes over it.
void TimeBasedRewardedSystem::SetDayToTenSeconds() {
    _record.nextRefreshDate = DeviceNow() + Seconds(10);
}

} // namespace Game
