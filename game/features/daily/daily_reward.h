// The daily login reward of every land: a board of seven slots in its pop-up, a HUD button and a floor zone that open
// it. The pop-up lives in the pop-up canvas beside every land and meets the land's own button and zone each time the
// land is wired; the board's rules are in daily_reward_board.h.
#pragma once

#include "framework/core/popups/base_pop_up.h"
#include "framework/core/saves/extra_data_handler.h"
#include "game/features/daily/daily_hud.h"
#include "game/features/daily/daily_reward_board.h"
#include "game/world/zones/pop_up_zone.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Label;
class Picture;
} // namespace Engine

namespace Game {

class DailyRewardController;
class DailyRewardButton;
class DailyRewardZone;

struct DailyRewardTypeSpriteContainer {
    DailyRewardType dailyRewardType = DailyRewardType::Money;
    Ref<Picture> sprite;

    void Describe(Fields& fields);
};

// One slot of the board.
class DailyReward : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(DailyRewardController& controller, int index, const RewardItemData& rewardItemData);
    DailyRewardState GetTargetState() const { return DailyRewardBoard::StateOf(_day); }
    void DetermineTargetState() { SetState(GetTargetState()); }
    // Hands over the slot's prize, `valueMultiplier` times its amount.
    void ClaimReward(int valueMultiplier);

    virtual void SetState(DailyRewardState state);
    virtual void TweenState(DailyRewardState state);

    Button* ClaimButton() const { return _claimButton.Get(); }
    CanvasGroup* Group() const { return _canvasGroup.Get(); }
    DailyRewardState State() const { return _state; }

protected:
    static constexpr float kClaimableTweenSeconds = 0.8f;
    static constexpr float kDripDelaySeconds = 0.55f;
    static constexpr float kClaimedFadeSeconds = 0.5f;

    void SetDripOpen(bool isOpen);
    void SetPrizeShown(bool isShown);
    void SetFrame(bool isClaimable);

    DailyRewardController* _controller = nullptr;
    RewardItemData _rewardItemData;
    Vec3 _dripOpenPosition{0};
    Vec3 _dripClosedPosition{0};
    Ref<Image> _prizeSprite;
    Ref<Object> _drippingChocolateImage;
    Ref<Image> _frameColorImage;
    Ref<Object> _targetDayImage;
    Ref<CanvasGroup> _alreadyClaimedOverlay;
    Ref<Label> _rewardAmount;
    Ref<Label> _targetDayText;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Button> _claimButton;
    DailyRewardState _state = DailyRewardState::Locked;
    int _day = 0; // The slot's index, 0 to 6.
};

// The big last slot, whose prize hides under a cover while it is locked.
class DailyRewardDaySeven : public DailyReward {
public:
    void Describe(Fields& fields) override;
    void SetState(DailyRewardState state) override;
    void TweenState(DailyRewardState state) override;

private:
    static constexpr float kCoverSeconds = 0.5f;

    Ref<CanvasGroup> _crunchImage;
};

// Belongs to the pop-up; it runs the board on screen.
class DailyRewardController {
public:
    static constexpr std::string_view kRewardIsAvailable = "Available!";
    static constexpr float kTimerStepSeconds = 0.5f;
    static constexpr float kPunchSeconds = 0.2f;

    Event<> onDailyRewardClaimed;

    void Describe(Fields& fields);

    void Initialize(class DailyRewardPopUp& popUp);
    void OnPopUpOpen();
    void OnClaimButtonClicked();
    void OnDoubleButtonClicked();
    void CallFromRewardButton();
    bool IsNextDailyRewardAvailable() const { return DailyRewardBoard::IsNextAvailable(); }
    void SetLeftTimeToNearFinish();
    void SetButtonParams();

    Picture* GetTypeSprite(DailyRewardType type) const;
    int TargetDay() const { return _targetDay; }
    DailyRewardButton* Button() const { return _dailyRewardButton.Get(); }
    DailyRewardZone* Zone() const { return _dailyRewardZone.Get(); }
    const std::vector<Ref<DailyReward>>& Slots() const { return _dailyRewards; }

private:
    Routine CountDown();
    Routine FadeInDailyRewards();
    void AfterClaim(int count, CostType costType);
    void SetClaimButtonsInteractable(bool isInteractable);

    Ref<DailyRewardButton> _dailyRewardButton;
    Ref<DailyRewardZone> _dailyRewardZone;
    Ref<Label> _timerText;
    std::vector<Ref<DailyReward>> _dailyRewards;
    std::vector<DailyRewardTypeSpriteContainer> _dailyRewardTypeSpriteContainers;
    Ref<Engine::Button> _claimButton;
    Ref<Engine::Button> _doubleButton;
    Ref<Label> _targetDayText;
    Ref<Image> _targetDayFillBar;
    Ref<DailyRewardPopUp> _dailyRewardPopUp;
    RoutineHandle _timer;
    int _targetDay = 1;
    bool _isWaitingForAd = false;
};

class DailyRewardPopUp : public BasePopUp {
public:
    void Describe(Fields& fields) override;

    void Initialize(PopUpCanvas& canvas) override;
    void OpenPopUp() override;
    void CheckRewardAvailabilty(); // The close button: a due prize is claimed on the way out.

    DailyRewardController& Controller() { return _dailyRewardController; }

private:
    void ScheduleAutomaticOpening();
    void OpenPopup();
    void SendOfferClaimedEvent();

    DailyRewardController _dailyRewardController;
    bool _isOfferScheduled = false;
};

// The HUD's way to the board. Its countdown in the last hour before the next slot runs on the device's clock.
class DailyRewardButton : public Component, public ISavableExtraData {
public:
    static constexpr std::string_view kSaveKey = "daily_reward_button";
    static constexpr std::string_view kEventKey = "daily_reward_button";

    bool isAvailable = false;

    void Describe(Fields& fields) override;

    virtual void Initialize(DailyRewardController& controller);
    void MakeAvailable();
    void OpenRewardPopUp();

    void SaveExtraData() override;
    void LoadExtraData() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    Routine CountDown();
    void SendShowEvent() const;
    void SendClickEvent();
    static bool IsFeatureOn();

    LastHourTimer _timer;
    Ref<Engine::Button> _rewardButton;
    Ref<Object> _shown; // What hides while the button is not available.
    bool _isClicked = false;
    bool _isInitialized = false;
};

// The floor zone that opens the board; its stars count the slots claimed in the present week.
class DailyRewardZone : public PopUpZone {
public:
    static constexpr std::string_view kEventKey = "daily_reward_zone";

    void Describe(Fields& fields) override;
    void Initialize() override;
    void MakeAvailable(bool isCameraShowTarget, bool isSphereCasting) override;

    void SetController(DailyRewardController& controller);
    void SetStarVisibility();

private:
    std::vector<Ref<Object>> _stars;
    DailyRewardController* _controller = nullptr;
};

} // namespace Game
