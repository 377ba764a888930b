// What the player sees of the daily quests: the pop-up with a panel per quest and the grand prize, and the HUD button
// with its exclamation mark for a prize waiting. The pop-up sits in the canvas beside every land and meets the land's
// controller as the land is wired.
#pragma once

#include "framework/core/popups/base_pop_up.h"
#include "framework/core/saves/extra_data_handler.h"
#include "game/features/daily/daily_reward.h"

namespace Game {

class DailyQuest;
class DailyQuestController;
class DailyQuestPopUp;

// Completed means done with the prize still waiting; PrizeClaimed is the end of a quest. Inactive
// belongs to a panel without a quest, and setting it unbinds the panel.
enum class QuestPanelState { Completed, Inprogress, Inactive, PrizeClaimed };
ENGINE_ENUM_NAMES(QuestPanelState, Completed, Inprogress, Inactive, PrizeClaimed)

struct QuestPanelElements {
    Ref<Image> rewardImage;
    Ref<Label> rewardText;
    Ref<Label> progressText;
    Ref<Image> progressBarImage;
    Ref<Engine::Button> claimButton;
    // This mark and the outline below may be left out of the content; SetState tests both, while
    // the other elements are required.
    Ref<Object> taskClaimedImage;
    Ref<Object> taskOutlineImage;
    Ref<Label> questDescription;

    void Describe(Fields& fields);
};

// One reusable row of the pop-up. It owns neither the quest nor the pop-up, and holds a quest only
// between SetQuest and the next Inactive state.
class DailyQuestPanel : public Component {
public:
    static constexpr float kScaleSeconds = 0.4f;

    void Describe(Fields& fields) override;

    void Initialize(DailyQuestPopUp& popUp);
    void SetQuest(const std::string& description, const QuestData& questData, DailyQuest& quest);
    void SetTargetReward(int amount, const std::string& prizeType);
    void SetProgress(int progress, int target);
    void SetState(QuestPanelState state);

    bool IsSet() const { return _isSet; }
    QuestPanelState State() const { return _questPanelState; }

private:
    void OnQuestRewardClaimed();

    QuestPanelElements _questPanelElements;
    // Null until Initialize; SetTargetReward then finds no sprite.
    DailyQuestPopUp* _popUp = nullptr;
    // Owned by the controller. It is cleared by SetState(Inactive), which has to come before the
    // quest is destroyed.
    DailyQuest* _dailyQuest = nullptr;
    QuestPanelState _questPanelState = QuestPanelState::Inactive;
    // Tells a bound panel from a free one, whatever state is shown.
    bool _isSet = false;
};

class DailyQuestPopUp : public BasePopUp {
public:
    static constexpr float kPanelGapSeconds = 0.1f;

    void Describe(Fields& fields) override;

    void Initialize(PopUpCanvas& canvas) override;
    void OpenPopUp() override;
    void ClosePopUp() override;

    // Needed for each land's controller; until then the pop-up opens and closes without telling
    // anyone.
    void SetController(DailyQuestController& controller);
    DailyQuestController* Controller() const { return _controller.Get(); }

    Picture* GetMappedSprite(const std::string& prizeType) const;
    DailyQuestPanel* GetEmptyQuestPanel() const;
    void DeactivateLeftOutPanels();
    std::size_t PanelCount() const { return _questPanelContainers.size(); }
    // Null when the content has no such label, so callers must test it.
    Label* LeftTimeText() const { return _leftTimeText.Get(); }
    Picture* GrandPrizePicture() const;
    Object& GrandPrizeButtonObject() const;

    void ShowGrandPrize();
    Routine ScaleQuests();

private:
    // A Ref rather than a pointer, since the controller goes with its land and the pop-up stays.
    Ref<DailyQuestController> _controller;
    std::vector<Ref<DailyQuestPanel>> _questPanelContainers;
    std::vector<DailyRewardTypeSpriteContainer> _rewardPairs;
    // The inner fills; each one's parent is the mark that is shown or hidden with the size of the
    // set.
    std::vector<Ref<Object>> _grandPrizeFillImages;
    Ref<Label> _grandPrizeProgressText;
    Ref<Image> _grandPrizeRewardImage;
    Ref<Label> _grandPrizeRewardAmountText;
    Ref<Engine::Button> _grandPrizeClaimButton;
    Ref<Object> _grandPrizeClaimedMark;
    Ref<Label> _leftTimeText;
};

// The button keeps its availability in the extra save under its own key, apart from the progress
// of the quests.
class DailyQuestButton : public Component, public ISavableExtraData {
public:
    static constexpr std::string_view kSaveKey = "daily_quest_button";
    static constexpr std::string_view kEventKey = "daily_quest_button";
    static constexpr float kShowSeconds = 0.5f;
    static constexpr float kMarkSeconds = 0.7f;
    static constexpr float kMarkScale = 0.65f;

    // Raised by MakeAvailable and not lowered by the button, except when a stored value is loaded
    // over it.
    bool isAvailable = false;

    void Describe(Fields& fields) override;

    virtual void Initialize(DailyQuestController& controller);
    void MakeAvailable();
    void ActivateExclamationMark();
    void CloseExclamationMark();
    void SendClickEvent();

    void SaveExtraData() override;
    void LoadExtraData() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    Routine CountDown();

    Ref<DailyQuestController> _controller;
    Ref<Object> _exclamationMark;
    Ref<Engine::Button> _questPopUpButton;
    // The part that is hidden while the button is unavailable; the component's own object is left
    // as it is.
    Ref<Object> _shown;
    LastHourTimer _timer;
    bool _isClicked = false;
};

} // namespace Game
