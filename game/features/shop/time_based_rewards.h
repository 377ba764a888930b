// The shop's four free rewards, claimed one after another: each step becomes free a wait after the claim before it, or
// at once for a rewarded ad; after the fourth the set waits for its refresh and starts again at the first. Every date
// is judged on the server clock, so that moving the device's clock neither hurries nor repeats a reward. The record is
// saved in the extra data and, since a claim is the player's gain, a save is asked for at every claim.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/remote/reward_records.h"
#include "framework/core/saves/extra_data_handler.h"
#include "game/features/reward_slot_state.h"
#include "game/prelude.h"
#include "platform/clock.h"
#include "services/analytics/event_parts.h"

namespace Engine {
class Button;
class Image;
class Label;
class Picture;
} // namespace Engine

namespace Game {

class ShopPopUp;
class TimeBasedRewardedSystem;

enum class TimeBasedRewardedStates { Available, WaitingNextRefreshDate, WaitingNextTimeBasedRewardDate };
ENGINE_ENUM_NAMES(TimeBasedRewardedStates, Available, WaitingNextRefreshDate, WaitingNextTimeBasedRewardDate)

struct TimeBasedRewards {
    int claimedRewardCount = 0; // Every claim ever made; the step is this count's place in its set.
    Platform::DateTime nextTimeBasedRewardDate;
    Platform::DateTime nextRefreshDate;
    bool isClaimedAllRewards = false;

    void Describe(Fields& fields);
};

struct RewardTypeSprite {
    DailyRewardType type = DailyRewardType::Money;
    Ref<Picture> sprite;

    void Describe(Fields& fields);
};

// One of the four slots.
class TimeBaseReward : public Component {
public:
    static constexpr Color kClaimableFrame{0, 1, 0, 1};
    static constexpr Color kIdleFrame{1, 1, 1, 1};

    Ref<Button> claimButton;

    void Describe(Fields& fields) override;

    void Initialize(TimeBasedRewardedSystem& panel, int index, const RewardItemData& item);
    void Refresh(); // Takes the state the panel's record gives it.
    void ClaimReward(int multiplier);

    DailyRewardState State() const { return _state; }
    const RewardItemData& Item() const { return _item; }

private:
    void SetState(DailyRewardState state);

    Ref<TimeBasedRewardedSystem> _panel;
    RewardItemData _item;
    int _index = 0;
    DailyRewardState _state = DailyRewardState::Locked;
    Ref<Image> _prizeSprite, _frameColorImage;
    Ref<Object> _alreadyClaimedOverlay;
    Ref<Label> _rewardAmount;
};

class TimeBasedRewardedSystem : public Component, public ISavableExtraData {
public:
    static constexpr std::string_view kSaveKey = "time_based_reward";
    static constexpr int kSteps = 4;
    static constexpr float kCountdownSeconds = 0.5f;

    Event<> onTimeBasedRewardClaimed;
    Ref<Button> claimButton, claimNowButton;

    void Describe(Fields& fields) override;
    void SaveExtraData() override;
    void LoadExtraData() override;

    void Initialize(ShopPopUp& shopPopUp);
    void OnPopUpOpen();
    void OnClaimButtonClicked();
    void OnClaimNowButtonClicked();
    void CallFromRewardButton();
    void SetButtonParams();

    // For testers: the next step, or the refresh, due in a moment by the device's clock.
    void SetLeftTimeToTenSeconds();
    void SetDayToTenSeconds();

    const Ref<Picture>* GetTypeSprite(DailyRewardType type) const;
    const TimeBasedRewards& Record() const { return _record; }
    TimeBasedRewardedStates State() const { return _state; }
    int TargetStep() const { return _targetStep; }
    bool IsStepDue() const;
    const std::vector<Ref<TimeBaseReward>>& Slots() const { return _timeBaseRewards; }

private:
    void OnDestroy() override;
    void RefreshSet();
    void Claim(CostType costType);
    void ShowState();
    void SendClaimEvent(CostType costType) const;
    Routine Countdown(Platform::DateTime target);

    TimeBasedRewardedStates _state = TimeBasedRewardedStates::Available;
    std::vector<Ref<TimeBaseReward>> _timeBaseRewards;
    Ref<Object> _panel; // What switching the feature off hides; the component itself sits where routines run.
    Ref<Label> _timerText, _comeTomorrowText, _availableText;
    Ref<Object> _timerGroup; // What the timer's text sits on.
    std::vector<RewardTypeSprite> _dailyRewardTypeSpriteContainers;
    TimeBasedRewards _record;
    int _targetStep = 1;
    Ref<ShopPopUp> _shopPopUp;
    RoutineHandle _countdown;
    bool _isRecordLoaded = false;
};

} // namespace Game
