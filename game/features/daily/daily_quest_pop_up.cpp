/*
 * Shows the day's quests on a fixed pool of panels, together with the set's grand prize and the
 * HUD button that opens the pop-up. A panel is free until SetQuest binds a quest to it, and
 * becomes free again through the Inactive state. Clicks on a panel go to its quest, while the
 * grand prize click goes to the controller, which the pop-up and the button hold by a Ref and test
 * before use. The button also listens to the completion event shared by the quests, and so must
 * leave it before it is destroyed.
 */
#include "game/features/daily/daily_quest_pop_up.h"

#include "engine/content/fields.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "framework/core/managers/time_manager.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/core/saves/persist_manager.h"
#include "framework/core/utilities/string_extensions.h"
#include "game/features/daily/daily_prizes.h"
#include "game/features/daily/daily_quest_controller.h"

#include <fmt/format.h>

namespace Game {

namespace {

constexpr float kButtonStepSeconds = 1;

bool IsFeatureOn() {
    return RemoteConfigData::Configs().isDailyQuestsActive;
}

} // namespace

// ---- A quest's panel --------------------------------------------------------------------------------------------

void QuestPanelElements::Describe(Fields& fields) {
    fields.Required("rewardImage", rewardImage).Required("rewardText", rewardText);
    fields.Required("progressText", progressText).Required("progressBarImage", progressBarImage);
    fields.Required("claimButton", claimButton)("taskClaimedImage", taskClaimedImage);
    fields("taskOutlineImage", taskOutlineImage).Required("questDescription", questDescription);
}

void DailyQuestPanel::Describe(Fields& fields) {
    fields("questPanelElements", _questPanelElements);
    fields.Status("isSet", _isSet);
    fields.Status("questPanelState", _questPanelState);
}

// Subscribes after unsubscribing, so a second Initialize still leaves one handler and one click
// makes one claim.
void DailyQuestPanel::Initialize(DailyQuestPopUp& popUp) {
    _popUp = &popUp;
    _questPanelElements.claimButton->onClick.Unsubscribe(this);
    _questPanelElements.claimButton->onClick.Subscribe(this, [this] { OnQuestRewardClaimed(); });
}

// The quest's own flags decide here, not the look of the button: a click on a free panel, an
// unfinished quest or a prize already claimed does nothing.
void DailyQuestPanel::OnQuestRewardClaimed() {
    if (_isSet && _dailyQuest && _dailyQuest->isCompleted && !_dailyQuest->isPrizeClaimed)
        _dailyQuest->ClaimReward();
}

// Binds the quest and its text, nothing more. Reward, progress and state come through the other
// setters. From here on GetEmptyQuestPanel passes this panel over. The quest is kept as a plain
// pointer, so it must outlive the binding.
void DailyQuestPanel::SetQuest(const std::string& description, const QuestData& /*questData*/, DailyQuest& quest) {
    _isSet = true;
    _dailyQuest = &quest;
    _questPanelElements.questDescription->SetText(description);
}

// A prize type that has no sprite hides the image instead of drawing an empty one; the amount is
// still written.
void DailyQuestPanel::SetTargetReward(int amount, const std::string& prizeType) {
    _questPanelElements.rewardText->SetText(fmt::format("{}", amount));
    _questPanelElements.rewardImage->picture = _popUp ? _popUp->GetMappedSprite(prizeType) : nullptr;
    _questPanelElements.rewardImage->GetObject().SetActive(_questPanelElements.rewardImage->picture != nullptr);
}

// Progress past the target is capped in both places: 7 of 5 reads "5/5" with a full bar, and 2 of
// 5 fills 0.4. A target of zero counts as a full bar, which also avoids the division.
void DailyQuestPanel::SetProgress(int progress, int target) {
    _questPanelElements.progressText->SetText(fmt::format("{}/{}", std::min(progress, target), target));
    _questPanelElements.progressBarImage->fillAmount =
        target > 0 ? std::clamp(static_cast<float>(progress) / static_cast<float>(target), 0.0f, 1.0f) : 1.0f;
}

// Only Inprogress turns the panel's own object on here. A panel hidden by Inactive therefore has
// to pass through Inprogress before Completed or PrizeClaimed can be seen on it.
void DailyQuestPanel::SetState(QuestPanelState state) {
    _questPanelState = state;
    QuestPanelElements& elements = _questPanelElements;
    auto setMarks = [&elements](bool isShown) {
        if (elements.taskClaimedImage)
            elements.taskClaimedImage->SetActive(isShown);
        if (elements.taskOutlineImage)
            elements.taskOutlineImage->SetActive(isShown);
    };
    Object& claim = elements.claimButton->GetObject();
    switch (state) {
    case QuestPanelState::Completed:
        claim.SetActive(true);
        elements.claimButton->interactable = true;
        setMarks(false);
        break;
    case QuestPanelState::Inprogress:
        GetObject().SetActive(true);
        claim.SetActive(true);
        elements.claimButton->interactable = false;
        setMarks(false);
        break;
    // Frees the panel for another quest. The pointer is cleared with the flag, because the quest
    // belongs to the controller and may be destroyed once the set is replaced.
    case QuestPanelState::Inactive:
        GetObject().SetActive(false);
        _isSet = false;
        _dailyQuest = nullptr;
        setMarks(false);
        break;
    case QuestPanelState::PrizeClaimed:
        claim.SetActive(false);
        elements.claimButton->interactable = false;
        setMarks(true);
        break;
    }
}

// ---- The pop-up -------------------------------------------------------------------------------------------------

void DailyQuestPopUp::Describe(Fields& fields) {
    BasePopUp::Describe(fields);
    fields("questPanelContainers", _questPanelContainers)("rewardPairMap", _rewardPairs);
    fields("grandPrizeFillImages", _grandPrizeFillImages).Required("grandPrizeProgressText", _grandPrizeProgressText);
    fields.Required("grandPrizeRewardImage", _grandPrizeRewardImage);
    fields.Required("grandPrizeRewardAmountText", _grandPrizeRewardAmountText);
    fields.Required("grandPrizeClaimButton", _grandPrizeClaimButton)("grandPrizeClaimedMark", _grandPrizeClaimedMark);
    fields("leftTimeText", _leftTimeText);
}

// The panels all start hidden and free. The grand prize handler looks up _controller at the click,
// so a controller set later, or exchanged for another, needs no new subscription.
void DailyQuestPopUp::Initialize(PopUpCanvas& canvas) {
    BasePopUp::Initialize(canvas);
    for (const Ref<DailyQuestPanel>& panel : _questPanelContainers) {
        panel->Initialize(*this);
        panel->SetState(QuestPanelState::Inactive);
    }
    _grandPrizeClaimButton->onClick.Unsubscribe(this);
    _grandPrizeClaimButton->onClick.Subscribe(this, [this] {
        if (_controller)
            _controller->ClaimGrandPrize();
    });
}

void DailyQuestPopUp::SetController(DailyQuestController& controller) {
    _controller = controller;
}

void DailyQuestPopUp::OpenPopUp() {
    BasePopUp::OpenPopUp();
    if (_controller)
        _controller->OnPopUpOpen();
}

// Also when it was not open: the canvas closes every other pop-up before it opens one.
void DailyQuestPopUp::ClosePopUp() {
    BasePopUp::ClosePopUp();
    if (_controller)
        _controller->OnPopUpClosed();
}

// Gives null both for a name that is no reward type and for a type without a pair. When two pairs
// share a type, the first one wins.
Picture* DailyQuestPopUp::GetMappedSprite(const std::string& prizeType) const {
    const std::optional<DailyRewardType> type = ReadDailyRewardType(prizeType);
    if (!type)
        return nullptr;
    for (const DailyRewardTypeSpriteContainer& pair : _rewardPairs)
        if (pair.dailyRewardType == *type)
            return pair.sprite.Get();
    return nullptr;
}

// Finds the first free panel but does not reserve it: the same panel comes back until SetQuest is
// called on it. Null means that there are more quests than panels, as with the fourth quest on
// three panels.
DailyQuestPanel* DailyQuestPopUp::GetEmptyQuestPanel() const {
    for (const Ref<DailyQuestPanel>& panel : _questPanelContainers)
        if (panel && !panel->IsSet())
            return panel.Get();
    return nullptr;
}

// Meant for after the quests are bound, since a panel that has no quest yet is hidden.
void DailyQuestPopUp::DeactivateLeftOutPanels() {
    for (const Ref<DailyQuestPanel>& panel : _questPanelContainers)
        if (panel && !panel->IsSet())
            panel->SetState(QuestPanelState::Inactive);
}

Picture* DailyQuestPopUp::GrandPrizePicture() const {
    return _grandPrizeRewardImage->picture.Get();
}

Object& DailyQuestPopUp::GrandPrizeButtonObject() const {
    return _grandPrizeClaimButton->GetObject();
}

// Rebuilds the whole grand prize row from the controller's present state, so it can be called
// after any change. With two prizes claimed of three and five marks, marks 0 to 2 are shown, 0 and
// 1 are filled and the text reads "2/3". Without a controller the counts are zero and the button
// is hidden.
void DailyQuestPopUp::ShowGrandPrize() {
    const DailyQuestController* controller = _controller.Get();
    const DailyQuests* day = controller ? controller->GetDailyQuests() : nullptr;
    const int claimed = controller ? controller->ClaimedQuestCount() : 0;
    const int count = controller ? static_cast<int>(controller->Quests().size()) : 0;
    const bool isClaimed = controller && controller->IsGrandPrizeClaimed();
    _grandPrizeRewardAmountText->SetText(fmt::format("{}", day ? day->PrizeAmount : 0));
    _grandPrizeRewardImage->picture = day ? GetMappedSprite(day->PrizeType) : nullptr;
    // A day that the list lacks has no prize to show.
    if (Object* pill = _grandPrizeRewardImage->GetObject().Parent())
        pill->SetActive(day != nullptr);
    // A mark for each quest of the set, filled for each prize claimed.
    for (std::size_t i = 0; i < _grandPrizeFillImages.size(); ++i)
        if (Object* fill = _grandPrizeFillImages[i].Get()) {
            // The fill sits inside its mark, so hiding the parent hides the fill as well.
            fill->SetActive(static_cast<int>(i) < claimed);
            if (Object* mark = fill->Parent())
                mark->SetActive(static_cast<int>(i) < count);
        }
    _grandPrizeProgressText->SetText(fmt::format("{}/{}", claimed, count));
    _grandPrizeClaimButton->GetObject().SetActive(!isClaimed && day);
    if (_grandPrizeClaimedMark)
        _grandPrizeClaimedMark->SetActive(isClaimed);
    // The button can be seen while quests are still open, but takes clicks only once every quest's
    // prize is claimed, not merely completed.
    _grandPrizeClaimButton->interactable = claimed == count;
}

// Shrinks all bound panels to nothing before the first wait, or the later ones would stand at full
// size until their turn. They then grow one after another, 0.1 seconds apart: the fourth starts at
// about 0.3 seconds and is done at about 0.7.
Routine DailyQuestPopUp::ScaleQuests() {
    std::vector<Ref<Object>> shown;
    for (const Ref<DailyQuestPanel>& panel : _questPanelContainers)
        if (panel && panel->IsSet()) {
            panel->GetObject().SetLocalScale(0);
            shown.emplace_back(&panel->GetObject());
        }
    for (const Ref<Object>& panel : shown) {
        // The routine sleeps between panels, so one may have gone in the meantime.
        if (!panel)
            continue;
        Tweens::Kill(panel);
        Tweens::Scale(panel, 1, DailyQuestPanel::kScaleSeconds).From(0);
        co_await Seconds(kPanelGapSeconds);
    }
}

// ---- The HUD button ---------------------------------------------------------------------------------------------

void DailyQuestButton::Describe(Fields& fields) {
    fields("isAvailable", isAvailable).Required("questPopUpButton", _questPopUpButton).Required("shown", _shown);
    fields("exclamationMark", _exclamationMark);
    _timer.Describe(fields);
    fields.Method("MakeAvailable", [this] { MakeAvailable(); });
}

void DailyQuestButton::OnCreate() {
    _questPopUpButton->onClick.Subscribe(this, [] {
        if (const Ref<PopUpCanvas> canvas = PopUpCanvas::Instance())
            canvas->OpenPopUp(PopUpTypes::DailyQuestPopUp);
    });
}

// The subscription is made even while the button is hidden, so that MakeAvailable has only to show
// it.
void DailyQuestButton::Initialize(DailyQuestController& controller) {
    _controller = controller;
    const bool isShown = IsFeatureOn() && isAvailable;
    _shown->SetActive(isShown);
    DailyQuest::onQuestCompleted().Unsubscribe(this);
    DailyQuest::onQuestCompleted().Subscribe(this, [this] { ActivateExclamationMark(); });
    if (isShown)
        SendDailyPanelEvent(kEventKey, EventCategory::Other, EventOutcome::Show);
}

void DailyQuestButton::OnEnable() {
    Start(CountDown());
}

// The event is static and outlives the button; a handler left behind would call into a destroyed
// object.
void DailyQuestButton::OnDestroy() {
    DailyQuest::onQuestCompleted().Unsubscribe(this);
}

// Acts only on the change from unavailable to available, so repeated calls request no further set.
// With the feature off the flag is still raised, and a later Initialize shows the button once the
// feature is on.
void DailyQuestButton::MakeAvailable() {
    if (std::exchange(isAvailable, true) || !IsFeatureOn())
        return;
    SendDailyPanelEvent(kEventKey, EventCategory::Other, EventOutcome::Show);
    if (_controller)
        _controller->RequestNewQuests();
    _shown->SetActive(true);
    Tweens::Scale(_shown, 1, kShowSeconds).From(0);
}

// Pulses between full size and 0.65 without end. The old tween is killed and the scale put back
// first, so that a second completion does not start from a half-shrunk mark.
void DailyQuestButton::ActivateExclamationMark() {
    if (!_exclamationMark)
        return;
    _exclamationMark->SetActive(true);
    Tweens::Kill(_exclamationMark);
    _exclamationMark->SetLocalScale(1);
    Tweens::Scale(_exclamationMark, kMarkScale, kMarkSeconds).Ease(Ease::OutQuad).Loops(-1, Loop::Yoyo);
}

// The endless pulse has to be killed here, as it never finishes by itself.
void DailyQuestButton::CloseExclamationMark() {
    if (!_exclamationMark)
        return;
    Tweens::Kill(_exclamationMark);
    _exclamationMark->SetActive(false);
    _exclamationMark->SetLocalScale(1);
}

// Reports the first click only; the flag is not saved, so a new button object reports again.
void DailyQuestButton::SendClickEvent() {
    if (!std::exchange(_isClicked, true))
        SendDailyPanelEvent(kEventKey, EventCategory::Other, EventOutcome::Click);
}

// The server's clock, as the quests run on it.
Routine DailyQuestButton::CountDown() {
    for (;;) {
        // Waits before it shows anything, so the timer is first refreshed a second after the
        // start. The settings are looked up anew at each step, and a step without them is passed
        // over.
        co_await Seconds(kButtonStepSeconds);
        if (const Ref<PersistManager> settings = PersistManager::Instance())
            _timer.Show(GetObject(), settings->NextDailyQuestDate() - TimeManager::GetServerTime());
    }
}

void DailyQuestButton::SaveExtraData() {
    Shared<ExtraDataHandler>().SaveExtraData(kSaveKey, isAvailable);
}

// With nothing stored, the value set by the land's content stays.
void DailyQuestButton::LoadExtraData() {
    if (const std::optional<bool> stored = Shared<ExtraDataHandler>().LoadExtraData<bool>(kSaveKey))
        isAvailable = *stored;
}

} // namespace Game
