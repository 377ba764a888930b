// The day's quests of a land: the controller issues a set per quest day on the server clock, restores the running set
// when the land is wired, keeps the progress in the extra save under its key and pays the quests' and the set's grand
// prize. Its pop-up, panels and HUD button are in daily_quest_pop_up.h. The quest day and the next quest date belong
// to the player's settings record, shared by every land; the set's progress is saved with the day it belongs to, so
// that a save cut off between the two never pairs a new day with an old set's progress.
#pragma once

#include "framework/core/saves/extra_data_handler.h"
#include "game/features/daily/daily_quest.h"

#include <memory>
#include <vector>

namespace Game {

class DailyQuestButton;
class DailyQuestPopUp;

struct DailyQuestSaveData {
    int progress = 0;
    bool isRewardGranted = false;

    void Describe(Fields& fields);
    bool operator==(const DailyQuestSaveData&) const = default;
};

struct PersistentQuestState {
    std::vector<DailyQuestSaveData> saveData;
    int questDay = -1; // The quest day of the set; -1 in saves that did not record it.

    void Describe(Fields& fields);
};

class DailyQuestController : public Component, public ISavableExtraData {
public:
    static constexpr float kTimerStepSeconds = 0.5f;

    std::string questEventKey = "daily_quests";

    void Describe(Fields& fields) override;

    // Once a land, by its wiring, after the extra save is loaded and before the land's tutorials.
    void Initialize();
    void OnPopUpOpen();
    void OnPopUpClosed();

    // Issues the next quest day's set, and every further one that is already due, one after the other.
    void RequestNewQuests();
    void StartTimer();
    bool IsQuestTimerIsUp() const;
    void SetLeftTimeToNearFinish(); // For testers.
    void CompleteQuest();           // For testers: the first quest not done is done at once.

    void UpdateQuestProgress();
    bool IsThereAnyCompletedQuest() const;
    void OnQuestPrizeClaimed(DailyQuest& quest);
    void ClaimGrandPrize();

    const std::vector<std::unique_ptr<DailyQuest>>& Quests() const { return _dailyQuests; }
    int CurrentQuestDay() const { return _currentQuestDay; }
    bool IsGrandPrizeClaimed() const { return _isGrandPrizeClaimed; }
    int ClaimedQuestCount() const;
    const DailyQuests* GetDailyQuests() const; // The set's day in its list; null for a day the list lacks.
    DailyQuestPopUp* PopUp() const { return _popUp.Get(); }

    void SaveExtraData() override;
    void LoadExtraData() override;

private:
    void OnDisable() override;
    void IssueOneSet();
    void LoadQuestsAndActivate();
    void BindAndActivate();
    void DestroySet();
    void SetNewQuestDate();
    Routine Timer();
    void ShowTimeLeft() const;
    Platform::Duration Period() const;
    void SendQuestEvents() const;
    void HandleButtonExclamation() const;

    Ref<DailyQuestPopUp> _popUp;
    Ref<DailyQuestButton> _button;
    std::vector<std::unique_ptr<DailyQuest>> _dailyQuests;
    std::vector<DailyQuestSaveData> _questProgress;
    int _savedQuestDay = -1;
    int _currentQuestDay = 0;
    bool _isPlommilandOpen = false;
    bool _isGrandPrizeClaimed = false;
    bool _isInitialized = false;
    bool _isCatchingUp = false;
    RoutineHandle _timer;
};

} // namespace Game
