/*
 * Decides what a card shows and does when the strip selects it, leaves it or hands it a press of
 * play. The play and diamond buttons belong to the strip and are shared, so a gate card changes
 * them in OnSelected and restores them in OnDeselected. For a gate card, PrepareGate loads what
 * was paid, IsOpened then chooses between travel and the price, and SpendDiamond moves one diamond
 * at a time into the record kept under the gate's zone ID. Travel itself goes back through the
 * strip's PlayTargetSelectableMap.
 */
#include "game/lands/map/selectable_maps.h"

#include "engine/content/fields.h"
#include "engine/scene/pool.h"
#include "engine/scene/random.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_tweens.h"
#include "framework/core/feedback/feedback_manager.h"
#include "framework/core/feedback/sound_manager.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/core/saves/extra_data_handler.h"
#include "framework/core/saves/persist_manager.h"
#include "framework/core/utilities/vector_extensions.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/economy/idle_references.h"
#include "game/lands/map/map_selection_panel.h"
#include "game/lands/preland_system_container.h"
#include "game/lands/progression/diamond.h"
#include "game/lands/progression/map_progression_recorder.h"
#include "game/world/zones/progression_mode.h"
#include "services/events/land_event_handler.h"

namespace Game {

namespace {

constexpr float kLockPunch = 0.3f;
constexpr float kSpendPunchSeconds = 0.3f;
constexpr float kSpentDiamondScale = 0.6f;
constexpr float kBurstInnerRadius = 200; // Layout units from the button.
constexpr float kBurstOuterRadius = 300;
constexpr float kBurstMaxSeconds = 0.5f;
const Vec3 kSpendPunch{-0.05f, 0.1f, 0.1f};

// Gives null both when there is no handler and when it has no senders yet, so callers need a
// single check before they report anything.
BrindelleEvents::LandEventHandler* Senders() {
    const Ref<BrindelleEvents::LandEventHandler> handler = BrindelleEvents::LandEventHandler::Instance();
    return handler && handler->HasSenders() ? handler.Get() : nullptr;
}

const MapProgressionRecorder* Recorder() {
    const Ref<PrelandSystemContainer> preland = PrelandSystemContainer::Instance();
    return preland ? preland->mapProgressionRecorder.Get() : nullptr;
}

// Without a recorder a land counts as not opened.
bool IsOpenedOnRecord(GameScenes land) {
    const MapProgressionRecorder* recorder = Recorder();
    return recorder && recorder->IsMapOpened(land);
}

bool IsStarPlayer() {
    return Shared<ProgressionMode>().isStarSystemActive;
}

// Starts from the given alpha, not the current one, and stops a running fade first so that two
// tweens do not drive the same group.
void Fade(CanvasGroup& group, float from, float to) {
    Tweens::Kill(&group);
    group.alpha = from;
    Tweens::Fade(group, to, SelectableMap::kFadeSeconds);
}

} // namespace

// ---- Every card ---------------------------------------------------------------------------------------------------

void SelectableMap::Describe(Fields& fields) {
    fields.Required("mapImage", mapImage).Required("rectTransform", rectTransform);
    fields("selectableMapDescription", selectableMapDescription)("lockDescriptionText", lockDescriptionText);
    fields("lockDescriptionCanvasGroup", lockDescriptionCanvasGroup)("lockDescriptionString", lockDescriptionString);
    fields("targetGameScene", targetGameScene)("mapDescription", mapDescription)("eventID", eventID);
}

void SelectableMap::Initialize(MapSelectionController& controller) {
    _controller = &controller;
    if (const RemoteSelectableMap* remote = RemoteConfigData::Configs().remoteSelectableMaps.Find(eventID)) {
        // Remote texts replace the card's own only when they are not empty, so a remote entry can
        // change availability alone and keep the built-in words.
        if (!remote->description.empty())
            mapDescription = remote->description;
        if (!remote->lockedMapDescription.empty())
            lockDescriptionString = remote->lockedMapDescription;
        if (!remote->isAvailable) {
            // The card leaves the strip before any text is set. The strip's loop runs from the
            // last card to the first, so this erasure shifts only cards it has already visited.
            controller.RequestRemoval(*this);
            GetObject().SetActive(false);
            return;
        }
    }
    if (selectableMapDescription)
        selectableMapDescription->SetText(mapDescription);
    if (lockDescriptionText)
        lockDescriptionText->SetText(lockDescriptionString);
    // The lock text starts invisible and is faded in by the selection of a land that is closed.
    if (lockDescriptionCanvasGroup)
        lockDescriptionCanvasGroup->alpha = 0;
}

void SelectableMap::SetBaseImageScale(float scale) {
    // Cubing makes the picture shrink faster than the distance grows: 1 stays 1, 0.9 becomes about
    // 0.73 and 0.5 becomes 0.125.
    mapImage->SetLocalScale(scale * scale * scale);
}

void SelectableMap::SendMapEvent(EventOutcome outcome) const {
    if (BrindelleEvents::LandEventHandler* senders = Senders())
        senders->GetOtherEventSender().SendMapEvent(eventID, outcome);
}

void SelectableMap::StopPictureTweens() const {
    Tweens::Kill(mapImage);
}

// Takes 1 to show and 0 to hide; the fade starts from the opposite end, so 1 runs from 0 to 1.
void SelectableMap::FadeLockText(float alpha) const {
    if (lockDescriptionCanvasGroup)
        Fade(*lockDescriptionCanvasGroup, 1 - alpha, alpha);
}

void SelectableMap::ShowLocked() const {
    _controller->SetPlayButtonState(false);
    FadeLockText(1);
}

// Only feedback: the lock text jumps, and the tap is counted as a skip.
void SelectableMap::RefuseToPlay() const {
    _controller->ActivateRequirementText();
    if (!lockDescriptionText)
        return;
    Object& text = lockDescriptionText->GetObject();
    Tweens::Kill(&text);
    // Repeated presses restart the punch from full size instead of adding to a half-finished one.
    text.SetLocalScale(1);
    Tweens::PunchScale(&text, Vec3(kLockPunch), kPunchSeconds, 1, 1).OnComplete(this, [&text] {
        text.SetLocalScale(1);
    });
}

void MelvralandMap::OnSelected() {
    SendMapEvent(EventOutcome::Show);
    StopPictureTweens();
    // This land has no gate to check, so its play button is always shown as active.
    Controller().SetPlayButtonState(true);
}

void MelvralandMap::OnPlayButtonClicked() {
    Controller().PlayTargetSelectableMap();
}

void LockedMap::OnSelected() {
    SendMapEvent(EventOutcome::Show);
    StopPictureTweens();
    ShowLocked();
}

void LockedMap::OnDeselected() {
    FadeLockText(0);
}

// ---- The lands behind a gate ---------------------------------------------------------------------------------------

void DiamondGateMap::Describe(Fields& fields) {
    SelectableMap::Describe(fields);
    fields.Required("diamondDropZone", diamondDropZone);
    fields.Required("diamondButtonCanvasGroup", diamondButtonCanvasGroup)("diamondButtonText", diamondButtonText);
    fields("spendDiamond", spendDiamond)("spendDiamondParent", spendDiamondParent);
    fields.Status("paidAmount", cost.paidAmount).Status("spentDiamondCount", _spentDiamondCount);
    fields.Method("SpendDiamond", [this] { SpendDiamond(); });
}

void DiamondGateMap::PrepareGate() {
    ExtraDataHandler& extra = Shared<ExtraDataHandler>();
    // Read again at each selection, because the key is shared and another gate card may have
    // raised the count since.
    _spentDiamondCount = extra.LoadExtraData<int>(kSpentOnButtonKey).value_or(0);
    SendMapEvent(EventOutcome::Show);
    cost.amount = diamondDropZone->zoneCost;
    // With no saved record, the card keeps the payment it already holds, which is zero at first.
    if (const std::optional<MoneyDropZoneData> saved =
            extra.LoadExtraData<MoneyDropZoneData>(diamondDropZone->zoneID)) {
        // The whole record is kept, not just the amount, so that SaveGate writes its other fields
        // back as they were loaded.
        moneyDropZoneData = *saved;
        cost.paidAmount = saved->paidAmount;
    }
    StopPictureTweens();
    Button& button = *Controller().diamondButton;
    // Selecting the card repeatedly must not stack handlers: with two of them, one tap would spend
    // two diamonds.
    button.onClick.Unsubscribe(this);
    button.onClick.Subscribe(this, [this] { SpendDiamond(); });
}

void DiamondGateMap::RefreshPrice() const {
    if (diamondButtonText)
        diamondButtonText->SetText(std::to_string(RemainingPrice()));
}

// Shows the lock text to both kinds of player. A star player gets no diamond button and keeps the
// play button, whose press is refused; a diamond player gets the price in its place.
void DiamondGateMap::ShowClosed() {
    Button& button = *Controller().diamondButton;
    button.GetObject().SetActive(!IsStarPlayer());
    RefreshPrice();
    FadeLockText(1);
    if (IsStarPlayer())
        return;
    // A diamond player's way in is the price, not the play button.
    Controller().playButton->interactable = false;
    Tweens::Kill(Controller().defaultPlayButtonCanvasGroup);
    Tweens::Fade(*Controller().defaultPlayButtonCanvasGroup, 0, kFadeSeconds);
    // std::exchange returns the old flag and sets it, so the event goes out at most once for this
    // card object, however often the card is selected.
    if (!std::exchange(_isShowEventSent, true))
        if (BrindelleEvents::LandEventHandler* senders = Senders())
            senders->diamondEventSender.SendSpendDiamondButtonEvent(EventOutcome::Show);
    // Fade also stops a fade-out still running on this group, such as one from this card's
    // OnDeselected, whose completion would hide the button just shown.
    Fade(*diamondButtonCanvasGroup, 0, 1);
}

// Hands the shared buttons back: the play button works and is visible again, and the diamond
// button no longer pays into this card's gate.
void DiamondGateMap::OnDeselected() {
    MapSelectionController& controller = Controller();
    controller.diamondButton->onClick.Unsubscribe(this);
    controller.playButton->interactable = true;
    Tweens::Kill(controller.defaultPlayButtonCanvasGroup);
    Tweens::Fade(*controller.defaultPlayButtonCanvasGroup, 1, kFadeSeconds);
    FadeLockText(0);
    const Ref<Object> shown = &controller.diamondButton->GetObject();
    Tweens::Kill(diamondButtonCanvasGroup);
    // The button is hidden after the fade, so it does not vanish at once. The reference is checked
    // because the object may be gone by then.
    Tweens::Fade(*diamondButtonCanvasGroup, 0, kFadeSeconds).OnComplete(this, [shown] {
        if (shown)
            shown->SetActive(false);
    });
}

void DiamondGateMap::OnPlayButtonClicked() {
    if (IsOpened())
        Controller().PlayTargetSelectableMap();
    else
        RefuseToPlay();
}

void DiamondGateMap::SpendDiamond() {
    Currency* diamond = IdleInventory::References().diamondCurrency.Get();
    // The last diamond is refused here: with a price of 10 and 8 paid, 2 remain and a tap is
    // taken; with 9 paid, 1 remains and the tap does nothing. A bought gate or an empty purse
    // stops it too, before anything is spent.
    if (RemainingPrice() < 2 || moneyDropZoneData.isBought || !diamond ||
        IdleInventory::GetCurrencyAmountBy(*diamond) < 1)
        return;
    if (!std::exchange(_isClickEventSent, true))
        if (BrindelleEvents::LandEventHandler* senders = Senders())
            senders->diamondEventSender.SendSpendDiamondButtonEvent(EventOutcome::Click);
    IdleInventory::SpendCurrency(1, *diamond);

    Object& shown = Controller().diamondButton->GetObject();
    Tweens::Kill(&shown);
    shown.SetLocalScale(1);
    if (const Ref<SoundManager> sound = SoundManager::Instance())
        sound->PlaySound("diamond-spend", 1);
    if (const Ref<FeedbackManager> feedback = FeedbackManager::Instance())
        feedback->GenerateHaptic(HapticType::SoftImpact);
    Tweens::PunchScale(&shown, kSpendPunch, kSpendPunchSeconds, 1, 1);
    BurstDiamonds(shown);

    // The payment is counted and saved with each tap, so leaving the map midway loses nothing
    // already paid.
    ++cost.paidAmount;
    RefreshPrice();
    SaveGate();
    // Counts diamonds spent through the button across the gate cards, apart from what any one gate
    // has been paid.
    ++_spentDiamondCount;
    if (BrindelleEvents::LandEventHandler* senders = Senders())
        senders->diamondEventSender.CheckButtonSpending(_spentDiamondCount);
    Shared<ExtraDataHandler>().SaveExtraData(kSpentOnButtonKey, _spentDiamondCount);
}

void DiamondGateMap::BurstDiamonds(const Object& from) const {
    if (!spendDiamond)
        return;
    for (int i = 0; i < kSpentDiamondIcons; ++i) {
        // The type needs its namespace here, because inside this class the plain name means the
        // SpendDiamond method.
        Game::SpendDiamond& icon = Pool::Spawn(spendDiamond, spendDiamondParent.Get());
        Object& flying = icon.GetObject();
        flying.SetPosition(from.Position());
        flying.SetLocalScale(kSpentDiamondScale);
        // Each icon gets its own random target around the button and its own random time, so the
        // diamonds scatter instead of moving as one.
        icon.StartEffect(VectorExtensions::GetRandomPointOnUI(from, kBurstInnerRadius, kBurstOuterRadius),
                         Random::Value() * kBurstMaxSeconds);
    }
}

// The gate reads this record as it is created, so what was paid here is what it still asks for less.
void DiamondGateMap::SaveGate() {
    // Relies on PrepareGate having loaded the record first; otherwise default values would replace
    // the gate's other saved fields.
    moneyDropZoneData.paidAmount = cost.paidAmount;
    moneyDropZoneData.isAvailable = true;
    Shared<ExtraDataHandler>().SaveExtraData(diamondDropZone->zoneID, moneyDropZoneData);
}

void DiamondGateMap::ShowOpenedOrClosed() {
    const bool isOpened = IsOpened();
    // The look is set for both outcomes, so a closed land never keeps the active look left by the
    // previous card.
    Controller().SetPlayButtonState(isOpened);
    if (isOpened)
        Controller().diamondButton->GetObject().SetActive(false);
    else
        ShowClosed();
}

void PlommilandMap::OnSelected() {
    PrepareGate();
    ShowOpenedOrClosed();
}

// Either source is enough: the persist manager's own flag or the progression record.
bool PlommilandMap::IsOpened() const {
    const Ref<PersistManager> persist = PersistManager::Instance();
    return (persist && persist->IsOpenedPlommiland()) || IsOpenedOnRecord(GameScenes::PlommiLand);
}

void CrundalandMap::OnSelected() {
    const MapProgressionRecorder* recorder = Recorder();
    // While remote configuration keeps this land off, it acts as a plain locked card. PrepareGate
    // is skipped, so the show event and the stopping of tweens are done here instead.
    if (!RemoteConfigData::Configs().isCrundalandActive) {
        SendMapEvent(EventOutcome::Show);
        StopPictureTweens();
        ShowLocked();
        return;
    }
    PrepareGate();
    // The third land's price means something only once the second land's gate is paid.
    if (!recorder || !recorder->IsMapPaid(GameScenes::PlommiLand)) {
        // PrepareGate has already hooked the button up, so hiding it is what keeps diamonds from
        // going into this gate too early. A missing recorder counts as unpaid.
        Controller().diamondButton->GetObject().SetActive(false);
        ShowLocked();
        return;
    }
    ShowOpenedOrClosed();
}

void CrundalandMap::OnPlayButtonClicked() {
    // With the land switched off, a press on play is ignored completely: no jumping text and no
    // skip event.
    if (RemoteConfigData::Configs().isCrundalandActive)
        DiamondGateMap::OnPlayButtonClicked();
}

bool CrundalandMap::IsOpened() const {
    // Unlike the second land, this one goes by the progression record alone.
    return IsOpenedOnRecord(GameScenes::CrundaLand);
}

} // namespace Game
