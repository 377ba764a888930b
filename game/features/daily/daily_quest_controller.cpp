/*
 * Runs one timed set of quests at a time: it issues a day's set from the remote config, rebuilds
 * it after a load and replaces it once its due date has passed. The set lives in two lists matched
 * by position, _dailyQuests with the live counters and _questProgress with what is saved.
 * LoadExtraData has to come before Initialize, which builds the quests from the loaded progress.
 * Opening the pop-up starts the timer that issues an overdue set, and closing it stops the timer.
 * Due dates are compared with server time.
 */
#include "game/features/daily/daily_quest_controller.h"

#include "engine/content/fields.h"
#include "engine/ui/label.h"
#include "framework/core/managers/time_manager.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/core/saves/persist_manager.h"
#include "framework/core/utilities/string_extensions.h"
#include "framework/idle/economy/idle_inventory.h"
#include "game/features/daily/daily_hud.h"
#include "game/features/daily/daily_prizes.h"
#include "game/features/daily/daily_quest_pop_up.h"
#include "services/events/daily_objective_event_sender.h"

#include <algorithm>

namespace Game {

namespace {

// Quest days run from 1 to 7 and then start over; 0 stands for no set issued yet.
constexpr int kLastQuestDay = 7;

// May be null. RequestNewQuests checks it before IssueOneSet and SetNewQuestDate, which
// dereference it unchecked.
PersistManager* Settings() {
    return PersistManager::Instance().Get();
}

} // namespace

void DailyQuestSaveData::Describe(Fields& fields) {
    fields("progress", progress)("isRewardGranted", isRewardGranted);
}

void PersistentQuestState::Describe(Fields& fields) {
    fields("saveData", saveData)("questDay", questDay);
}

// The named methods are entry points for callers that know only the name; the status values show
// the running state.
void DailyQuestController::Describe(Fields& fields) {
    fields("questEventKey", questEventKey);
    fields.Method("RequestNewQuests", [this] { RequestNewQuests(); });
    fields.Method("CompleteQuest", [this] { CompleteQuest(); });
    fields.Method("SetLeftTimeToNearFinish", [this] { SetLeftTimeToNearFinish(); });
    fields.Status("currentQuestDay", _currentQuestDay);
    fields.Status("isPlommilandOpen", _isPlommilandOpen);
    fields.Status("isGrandPrizeClaimed", _isGrandPrizeClaimed);
    fields.Status("questProgress", _questProgress);
}

// ---- Wiring and saving ------------------------------------------------------------------------------------------

void DailyQuestController::Initialize() {
    // The pop-up has to be found before the quests are loaded, because its panel count limits how
    // many are created and its panels are bound to them.
    _isInitialized = true;
    _button = FindFirst<DailyQuestButton>(Search::IncludeInactive);
    if (_button)
        _button->Initialize(*this);
    if (const Ref<PopUpCanvas> canvas = PopUpCanvas::Instance())
        if (auto* popUp = dynamic_cast<DailyQuestPopUp*>(canvas->GetPopUp(PopUpTypes::DailyQuestPopUp))) {
            _popUp = popUp;
            popUp->SetController(*this);
        }
    _currentQuestDay = Settings() ? Settings()->PassedQuestDayCount() : 0;
    ShowTimeLeft();
    // A set that has run out waits for the pop-up to be opened before the next is issued.
    if (!IsQuestTimerIsUp())
        LoadQuestsAndActivate();
    if (_popUp)
        _popUp->ShowGrandPrize();
    HandleButtonExclamation();
}

// The suffixes and the key are part of the save format: changing any of them makes existing
// progress unreadable. The quest day is stored beside the progress so that a load can tell whether
// the two still belong together.
void DailyQuestController::SaveExtraData() {
    ExtraDataHandler& extra = Shared<ExtraDataHandler>();
    extra.SaveExtraData(questEventKey, PersistentQuestState{_questProgress, _currentQuestDay});
    extra.SaveExtraData(questEventKey + "total", _isGrandPrizeClaimed);
    extra.SaveExtraData(questEventKey + "isPlommilandOpen", _isPlommilandOpen);
}

// Without a saved record the progress and the saved day stay as they are, while both flags fall
// back to false.
void DailyQuestController::LoadExtraData() {
    const ExtraDataHandler& extra = Shared<ExtraDataHandler>();
    if (const std::optional<PersistentQuestState> saved = extra.LoadExtraData<PersistentQuestState>(questEventKey)) {
        _questProgress = saved->saveData;
        _savedQuestDay = saved->questDay;
    }
    _isGrandPrizeClaimed = extra.LoadExtraData<bool>(questEventKey + "total").value_or(false);
    _isPlommilandOpen = extra.LoadExtraData<bool>(questEventKey + "isPlommilandOpen").value_or(false);
}

void DailyQuestController::OnDisable() {
    _timer.Stop();
    // Only this land's listener: the next land's button may already be listening.
    if (_button)
        DailyQuest::onQuestCompleted().Unsubscribe(_button.Get());
    DestroySet();
}

// ---- The set ----------------------------------------------------------------------------------------------------

const DailyQuests* DailyQuestController::GetDailyQuests() const {
    // Chooses by the flag stored when the set was issued and not by the current setting. A player
    // who opens the second land in the middle of a set therefore keeps the same list until the
    // next one.
    const RemoteConfig& configs = RemoteConfigData::Configs();
    return (_isPlommilandOpen ? configs.plommiDailyQuests : configs.melvraDailyQuests).Find(_currentQuestDay);
}

// Ends the listening only; the quests stay in the list with their progress.
void DailyQuestController::DestroySet() {
    for (const std::unique_ptr<DailyQuest>& quest : _dailyQuests)
        quest->DestroyQuest();
}

void DailyQuestController::RequestNewQuests() {
    if (!Settings())
        return;
    _isCatchingUp = true;
    // The first set is issued without asking the clock, so a call by name replaces a set that is
    // still running.
    IssueOneSet();
    // A set long overdue is followed by one set for every further period that has passed.
    while (IsQuestTimerIsUp())
        IssueOneSet();
    // The timer was held back during the loop, so that it starts once, for the final due date.
    _isCatchingUp = false;
    StartTimer();
}

// Needs Settings to exist. It replaces the quests, progress, grand prize and due date together and
// then saves, so that a restart finds one consistent set.
void DailyQuestController::IssueOneSet() {
    PersistManager& settings = *Settings();
    // Day 3 becomes 4, 7 becomes 1, and 0 or a negative value becomes 1.
    _currentQuestDay = _currentQuestDay >= kLastQuestDay ? 1 : std::max(0, _currentQuestDay) + 1;
    settings.SetPassedQuestDayCount(_currentQuestDay);

    for (const std::unique_ptr<DailyQuest>& quest : _dailyQuests) {
        // The old quests give up their panels before BindAndActivate asks the pop-up for empty
        // ones.
        quest->DeactivateQuest();
        quest->DestroyQuest();
    }
    _dailyQuests.clear();
    // Must be refreshed before GetDailyQuests, which picks the land's list by it.
    _isPlommilandOpen = settings.IsOpenedPlommiland();
    _questProgress.clear();
    if (const DailyQuests* day = GetDailyQuests()) {
        // Quests beyond the number of panels are not created, since nobody could claim them;
        // without a pop-up the whole list is used.
        const std::size_t panels = _popUp ? _popUp->PanelCount() : day->questList.size();
        for (std::size_t i = 0; i < std::min(day->questList.size(), panels); ++i) {
            _questProgress.emplace_back();
            _dailyQuests.push_back(CreateDailyQuest(day->questList[i], *this));
        }
    }
    BindAndActivate();
    _isGrandPrizeClaimed = false;
    if (_popUp)
        _popUp->ShowGrandPrize();
    SetNewQuestDate();
    SendQuestEvents();
    // The new day is on disk already; its fresh progress follows at once.
    SaveExtraData();
    IdleInventory::onSaveRequired()();
}

void DailyQuestController::LoadQuestsAndActivate() {
    // No set was ever issued, or the saved progress belongs to another day's set.
    if (_currentQuestDay <= 0 || (_savedQuestDay >= 0 && _savedQuestDay != _currentQuestDay)) {
        _questProgress.clear();
        if (_currentQuestDay <= 0)
            return;
    }
    const DailyQuests* day = GetDailyQuests();
    if (!day) {
        _questProgress.clear();
        return;
    }
    const std::size_t panels = _popUp ? _popUp->PanelCount() : day->questList.size();
    const std::size_t count = std::min(day->questList.size(), panels);
    // A remote change may have given the day more or fewer quests than were saved.
    _questProgress.resize(count);
    _dailyQuests.clear();
    for (std::size_t i = 0; i < count; ++i) {
        std::unique_ptr<DailyQuest> quest = CreateDailyQuest(day->questList[i], *this);
        // Set before activation, because ActivateQuest may raise the progress to the target by
        // itself.
        quest->currentQuestProgress = _questProgress[i].progress;
        quest->isPrizeClaimed = _questProgress[i].isRewardGranted;
        _dailyQuests.push_back(std::move(quest));
    }
    // UpdateQuestState comes after this, since it writes to the panels bound here and has to see
    // any progress that activation set.
    BindAndActivate();
    for (const std::unique_ptr<DailyQuest>& quest : _dailyQuests)
        if (!quest->isPrizeClaimed)
            quest->UpdateQuestState();
}

// Binding puts a panel in progress, so the claimed state can only be shown afterwards. A claimed
// quest is never activated and so does not count further.
void DailyQuestController::BindAndActivate() {
    if (_popUp)
        for (const std::unique_ptr<DailyQuest>& quest : _dailyQuests)
            if (DailyQuestPanel* panel = _popUp->GetEmptyQuestPanel())
                quest->SetQuestPanel(*panel);
    if (_popUp)
        _popUp->DeactivateLeftOutPanels();
    for (const std::unique_ptr<DailyQuest>& quest : _dailyQuests)
        if (quest->isPrizeClaimed)
            quest->PrizeClaimed();
        else
            quest->ActivateQuest();
}

// Refreshes the list in memory only; writing it out is left to SaveExtraData. The shorter list
// sets the limit, so a partly built set is not read past its end.
void DailyQuestController::UpdateQuestProgress() {
    for (std::size_t i = 0; i < _questProgress.size() && i < _dailyQuests.size(); ++i)
        _questProgress[i] = {_dailyQuests[i]->currentQuestProgress, _dailyQuests[i]->isPrizeClaimed};
}

bool DailyQuestController::IsThereAnyCompletedQuest() const {
    return std::ranges::any_of(_dailyQuests,
                               [](const auto& quest) { return quest->isCompleted && !quest->isPrizeClaimed; });
}

int DailyQuestController::ClaimedQuestCount() const {
    return static_cast<int>(
        std::ranges::count_if(_dailyQuests, [](const auto& quest) { return quest->isPrizeClaimed; }));
}

// Completes the first unfinished quest, one for each call; claimed quests carry the completed flag
// and are passed over.
void DailyQuestController::CompleteQuest() {
    for (const std::unique_ptr<DailyQuest>& quest : _dailyQuests)
        if (!quest->isCompleted) {
            quest->InstantComplete();
            return;
        }
}

// ---- Prizes -----------------------------------------------------------------------------------------------------

void DailyQuestController::OnQuestPrizeClaimed(DailyQuest& quest) {
    // Copies the claimed flag, which ClaimReward has just set, into the list that is saved below.
    UpdateQuestProgress();
    DailyQuestPanel* panel = quest.Panel();
    if (panel)
        panel->SetState(QuestPanelState::PrizeClaimed);
    // The quest's position in the set is its number in the analytics, counted from 1, as in
    // SendQuestEvents.
    const auto index = std::ranges::find_if(_dailyQuests, [&quest](const auto& each) { return each.get() == &quest; });
    if (BrindelleEvents::DailyObjectiveEventSender* sender = DailyEventSender())
        sender->SendQuestEvent(_currentQuestDay, static_cast<int>(index - _dailyQuests.begin()) + 1,
                               EventOutcome::No_Level);
    // Written before the prize goes, so that a kill while it flies cannot leave it claimable again.
    SaveExtraData();
    IdleInventory::onSaveRequired()();
    // The panel is the element the prize starts from, so a grant needs one as well as a readable
    // prize type.
    if (const std::optional<DailyRewardType> type = ReadDailyRewardType(quest.questData.PrizeType); type && panel) {
        Picture* picture = _popUp ? _popUp->GetMappedSprite(quest.questData.PrizeType) : nullptr;
        GrantDailyPrize(panel->GetObject(), *type, quest.questData.PrizeAmount, picture);
    }
    if (_popUp)
        _popUp->ShowGrandPrize();
}

void DailyQuestController::ClaimGrandPrize() {
    const DailyQuests* day = GetDailyQuests();
    const int count = static_cast<int>(_dailyQuests.size());
    // With 4 quests, 3 claimed ones give 3 < 4 and the prize stays locked; completed but unclaimed
    // quests do not count.
    if (_isGrandPrizeClaimed || ClaimedQuestCount() < count)
        return;
    // Marked and saved before the grant, so that an interruption cannot make the prize claimable
    // again.
    _isGrandPrizeClaimed = true;
    SaveExtraData();
    IdleInventory::onSaveRequired()();
    if (day && _popUp)
        if (const std::optional<DailyRewardType> type = ReadDailyRewardType(day->PrizeType))
            GrantDailyPrize(_popUp->GrandPrizeButtonObject(), *type, day->PrizeAmount, _popUp->GrandPrizePicture());
    if (_popUp)
        _popUp->ShowGrandPrize();
    if (BrindelleEvents::DailyObjectiveEventSender* sender = DailyEventSender())
        sender->SendGrandPrizeEvent(_currentQuestDay, EventOutcome::No_Level);
}

// ---- The clock --------------------------------------------------------------------------------------------------

Platform::Duration DailyQuestController::Period() const {
    const int seconds = RemoteConfigData::Configs().questCompletionTime;
    // A period of zero or less would never move the due date forward, and the loop in
    // RequestNewQuests would not end.
    return Platform::FromSeconds(seconds > 0 ? seconds : RemoteConfig::kHalfDaySeconds);
}

bool DailyQuestController::IsQuestTimerIsUp() const {
    return Settings() && TimeManager::GetServerTime() > Settings()->NextDailyQuestDate();
}

void DailyQuestController::SetNewQuestDate() {
    PersistManager& settings = *Settings();
    // Adds to the old due date and not to the present time, which keeps the rhythm. With a 12-hour
    // period and a date 30 hours past, the sets move it to 18 hours past, 6 hours past and 6 hours
    // ahead, so three are issued.
    settings.SetNextDailyQuestDate(settings.NextDailyQuestDate() + Period());
    if (!_isCatchingUp)
        StartTimer();
}

// Stops the old routine first so that two never run side by side; an inactive object gets none.
void DailyQuestController::StartTimer() {
    _timer.Stop();
    if (GetObject().IsActive())
        _timer = Start(Timer());
}

Routine DailyQuestController::Timer() {
    for (;;) {
        // Reads the due date anew at each step, so a date changed elsewhere takes effect without a
        // restart of the timer.
        if (Settings() && TimeManager::GetServerTime() >= Settings()->NextDailyQuestDate()) {
            RequestNewQuests();
            // RequestNewQuests has started a timer for the new date, so this one ends.
            co_return;
        }
        ShowTimeLeft();
        co_await Seconds(kTimerStepSeconds);
    }
}

void DailyQuestController::ShowTimeLeft() const {
    if (!_popUp || !_popUp->LeftTimeText() || !Settings())
        return;
    const Platform::Duration left = Settings()->NextDailyQuestDate() - TimeManager::GetServerTime();
    // An overdue date gives a negative duration, which is shown as zero.
    _popUp->LeftTimeText()->SetText(StringExtensions::GetDateTimeString(std::max(Platform::Duration{}, left)));
}

// Moves the due date to ten seconds from now; a running timer picks it up at a later step.
void DailyQuestController::SetLeftTimeToNearFinish() {
    if (Settings())
        Settings()->SetNextDailyQuestDate(TimeManager::GetServerTime() + Platform::FromSeconds(10));
}

void DailyQuestController::OnPopUpOpen() {
    StartTimer();
    // Brings the panels up to date and completes quests whose progress reached the target without
    // being announced.
    for (const std::unique_ptr<DailyQuest>& quest : _dailyQuests)
        quest->UpdateQuestState();
    if (_popUp) {
        _popUp->Start(_popUp->ScaleQuests());
        _popUp->ShowGrandPrize();
    }
}

void DailyQuestController::OnPopUpClosed() {
    _timer.Stop();
    // Claims made in the pop-up may have used up the last waiting prize, so the mark is judged
    // again.
    HandleButtonExclamation();
}

void DailyQuestController::HandleButtonExclamation() const {
    if (!_button || !_button->isAvailable)
        return;
    if (IsThereAnyCompletedQuest())
        _button->ActivateExclamationMark();
    else
        _button->CloseExclamationMark();
}

// Reports a newly issued set as shown, the grand prize first. Sets issued while catching up are
// reported too, each under its own day.
void DailyQuestController::SendQuestEvents() const {
    BrindelleEvents::DailyObjectiveEventSender* sender = DailyEventSender();
    if (!sender)
        return;
    sender->SendGrandPrizeEvent(_currentQuestDay, EventOutcome::Show);
    for (std::size_t i = 0; i < _dailyQuests.size(); ++i)
        sender->SendQuestEvent(_currentQuestDay, static_cast<int>(i) + 1, EventOutcome::Show);
}

} // namespace Game
