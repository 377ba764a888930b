/*
 * Runs the land map from opening to choice: the panel slides, fades and announces itself, while
 * its strip tracks the current card. Opening goes through Show, which lays the cards out and jumps
 * to the furthest land on record. Arrows and ended drags go through ScrollTo instead, and both
 * routes meet in Select, which deselects the old card before it selects the new one. The cards
 * call back into the strip to set the play button's look, to travel or to leave the list.
 * Initialize has to come before the first opening, as it stores the panel that the strip's tweens
 * and closing rely on.
 */
#include "game/lands/map/map_selection_panel.h"

#include "engine/content/fields.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_tweens.h"
#include "framework/core/feedback/feedback_manager.h"
#include "framework/core/feedback/sound_manager.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/core/utilities/v_logger.h"
#include "game/lands/map/selectable_maps.h"
#include "game/lands/map_controller.h"
#include "game/lands/progression/map_progression_recorder.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

// The strip's scroll tween has the panel as its target, so it is stopped by this name and not by
// target.
constexpr std::string_view kStripTweenId = "map_strip";
constexpr float kRequirementFadeSeconds = 0.3f;
constexpr float kButtonPunch = 0.3f;
constexpr float kButtonPunchSeconds = 0.5f;

void PlayScrollFeedback() {
    if (const Ref<FeedbackManager> feedback = FeedbackManager::Instance())
        feedback->GenerateHaptic(HapticType::GrassCut);
    if (const Ref<SoundManager> sound = SoundManager::Instance())
        sound->PlaySound("scrollRectButton", 1);
}

} // namespace

// ---- The strip ---------------------------------------------------------------------------------------------------

void MapSelectionController::Describe(Fields& fields) {
    fields("selectableMaps", selectableMaps).Required("scrollRect", scrollRect);
    fields.Required("scrollLeftButton", scrollLeftButton).Required("scrollRightButton", scrollRightButton);
    fields.Required("playButton", playButton).Required("diamondButton", diamondButton);
    fields("activeSprite", activeSprite)("inactiveSprite", inactiveSprite)("requirementImage", requirementImage);
    fields("activeColor", activeColor)("inactiveColor", inactiveColor);
    fields.Required("defaultPlayButtonCanvasGroup", defaultPlayButtonCanvasGroup);
}

void MapSelectionController::Initialize(MapSelectionPanel& panel) {
    _panel = panel;
    // From the last to the first, since a card the remote configuration withholds takes itself out of the list.
    for (std::size_t i = selectableMaps.size(); i-- > 0;)
        if (const Ref<SelectableMap> card = selectableMaps[i])
            card->Initialize(*this);
    // Drops references that lead to no card, because the loops and searches below dereference
    // cards without checking them.
    std::erase_if(selectableMaps, [](const Ref<SelectableMap>& card) { return !card; });
    // Logged, but set-up goes on: with a single card PositionOf gives 0 and a drag finds no other
    // card to snap to.
    if (selectableMaps.size() < 2)
        VLogger::LogError("the land map needs at least two cards, and has " + std::to_string(selectableMaps.size()));
    if (!selectableMaps.empty()) {
        // Gives the strip a current card from the start. OnSelected is not called yet; that waits
        // for Select, when the window opens.
        _current = selectableMaps.front();
        scrollRect->SetHorizontalPosition(0);
    }
    scrollLeftButton->onClick.Subscribe(&panel, [this] { OnScrollLeftButtonClick(); });
    scrollRightButton->onClick.Subscribe(&panel, [this] { OnScrollRightButtonClick(); });
    playButton->onClick.Subscribe(&panel, [this] { OnPlayButtonClicked(); });
    scrollRect->onValueChanged.Subscribe(&panel, [this](Vec2 position) { UpdateContents(position.x); });
    scrollRect->onEndDrag.Subscribe(&panel, [&panel] { panel.OnEndDrag(); });
}

// One card a window wide, side by side, so that card i rests at i/(n-1) of the strip's travel.
void MapSelectionController::LayOutCards() {
    // With a window 1000 wide and three cards, the strip is 3000 wide and the cards sit at 0, 1000
    // and 2000. The travel is 3000 - 1000 = 2000, so the middle card rests at 0.5, as PositionOf
    // says.
    const Vec2 window = scrollRect->GetObject().Get<Rect>()->Size();
    Rect& strip = scrollRect->Content();
    strip.SetSize({window.x * static_cast<float>(selectableMaps.size()), window.y});
    for (std::size_t i = 0; i < selectableMaps.size(); ++i) {
        Rect& card = *selectableMaps[i]->rectTransform;
        card.SetSize(window);
        card.SetAnchoredPosition({window.x * static_cast<float>(i), 0});
    }
}

void MapSelectionController::OnPopUpOpen() {
    LayOutCards();
    // The play button is reset before the jump, not after it: the jump may select a gate card,
    // which switches the button off and fades its group, and a later reset would undo that.
    playButton->interactable = true;
    defaultPlayButtonCanvasGroup->alpha = 1;
    const ProgressedMap* furthest = nullptr;
    if (const Ref<PrelandSystemContainer> preland = PrelandSystemContainer::Instance();
        preland && preland->mapProgressionRecorder)
        furthest = preland->mapProgressionRecorder->GetCurrentMap();
    // Without a recorder or a current map on record, the strip opens on MelvraLand.
    JumpToTargetSelectableMap(furthest ? furthest->progressedMap : GameScenes::MelvraLand);
    if (requirementImage) {
        Tweens::Kill(requirementImage);
        requirementImage->SetActive(false);
    }
}

// Gives -1 for a card that is not on the strip, for instance one already removed.
int MapSelectionController::IndexOf(const SelectableMap& card) const {
    const auto found =
        std::ranges::find_if(selectableMaps, [&](const Ref<SelectableMap>& each) { return each.Get() == &card; });
    return found == selectableMaps.end() ? -1 : static_cast<int>(found - selectableMaps.begin());
}

// With three cards the positions are 0, 0.5 and 1. One card or none gives 0, which avoids dividing
// by zero.
float MapSelectionController::PositionOf(int index) const {
    const int last = static_cast<int>(selectableMaps.size()) - 1;
    return last > 0 ? static_cast<float>(index) / static_cast<float>(last) : 0;
}

void MapSelectionController::JumpToTargetSelectableMap(GameScenes gameScene) {
    const auto found = std::ranges::find_if(
        selectableMaps, [&](const Ref<SelectableMap>& card) { return card->targetGameScene == gameScene; });
    // A land without a card leaves both the strip and the selection as they were.
    if (found == selectableMaps.end())
        return;
    // A scroll still running would go on writing its own position over the one set here.
    Tweens::KillId(kStripTweenId);
    scrollRect->SetHorizontalPosition(PositionOf(static_cast<int>(found - selectableMaps.begin())));
    Select(**found);
}

// The card is selected as the scroll starts, not when it ends, so the play button already answers
// for the new card while the strip is still moving.
void MapSelectionController::ScrollTo(SelectableMap& card, float seconds) {
    PlayScrollFeedback();
    Tweens::KillId(kStripTweenId);
    const Ref<ScrollView> scroll = scrollRect;
    Tweens::Value(
        _panel, [scroll] { return scroll->NormalizedPosition().x; }, PositionOf(IndexOf(card)), seconds,
        [scroll](float position) { scroll->SetHorizontalPosition(position); })
        .Id(std::string(kStripTweenId));
    Select(card);
}

void MapSelectionController::ScrollToTargetSelectableMap(SelectableMap& card) {
    ScrollTo(card, kScrollSeconds);
}

int MapSelectionController::ClosestOther(float position, int count, int current) {
    // Dropping the whole part makes a pull past either end come round to the other side. With
    // three cards, 1.1 becomes 0.1 and is nearest to card 0, while -0.1 becomes 0.9 and is nearest
    // to card 2.
    float wrapped = position - std::floor(position);
    wrapped = std::clamp(wrapped, 0.0f, 1.0f);
    int best = -1;
    float bestDistance = 0;
    for (int i = 0; i < count; ++i) {
        // Skipping the current card is what makes a short drag count. With three cards, card 1
        // current and the strip let go at 0.6, card 2 wins at distance 0.4 over card 0 at 0.6.
        if (i == current)
            continue;
        const float distance =
            std::abs((count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0) - wrapped);
        // The strict comparison keeps the lower index on a tie. The result stays -1 when there is
        // no other card.
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

void MapSelectionController::ScrollToClosestSelectableMap() {
    const int count = static_cast<int>(selectableMaps.size());
    const int target = ClosestOther(scrollRect->NormalizedPosition().x, count, _current ? IndexOf(*_current) : -1);
    if (target >= 0)
        ScrollTo(*selectableMaps[target], kSnapSeconds);
}

// The old card must be deselected first: cards share the play and diamond buttons, and what the
// old one restores would otherwise overwrite what the new one sets. Choosing the current card
// again runs both calls on it, which refreshes its look.
void MapSelectionController::Select(SelectableMap& card) {
    if (_current)
        _current->OnDeselected();
    _current = card;
    card.CheckState();
    card.OnSelected();
    DeactivateRequirementText();
}

void MapSelectionController::PunchButton(Button& button) const {
    Object& shown = button.GetObject();
    Tweens::Kill(&shown);
    // A quick second press may catch the button in mid-punch, so it goes back to full size before
    // the next punch starts.
    shown.SetLocalScale(1);
    Tweens::PunchScale(&shown, Vec3(kButtonPunch), kButtonPunchSeconds, 1, 1).OnComplete(_panel.Get(), [&shown] {
        shown.SetLocalScale(1);
    });
}

void MapSelectionController::OnScrollLeftButtonClick() {
    PunchButton(*scrollLeftButton);
    const int count = static_cast<int>(selectableMaps.size());
    if (count == 0 || !_current)
        return;
    // Adding count before the remainder keeps the index from going negative: from card 0 of three,
    // (0 + 3 - 1) % 3 = 2, the last card.
    ScrollToTargetSelectableMap(*selectableMaps[(IndexOf(*_current) + count - 1) % count]);
}

void MapSelectionController::OnScrollRightButtonClick() {
    PunchButton(*scrollRightButton);
    const int count = static_cast<int>(selectableMaps.size());
    if (count == 0 || !_current)
        return;
    // From the last card of three, (2 + 1) % 3 = 0, so the right arrow comes round to the first.
    ScrollToTargetSelectableMap(*selectableMaps[(IndexOf(*_current) + 1) % count]);
}

void MapSelectionController::UpdateContents(float position) {
    // A card at rest gets 1 and the others less, the further away the smaller. With three cards
    // and the strip at 0, they get 1, 0.5 and 0, which each card cubes before use.
    for (std::size_t i = 0; i < selectableMaps.size(); ++i)
        selectableMaps[i]->SetBaseImageScale(1 - std::abs(PositionOf(static_cast<int>(i)) - position));
}

void MapSelectionController::OnPlayButtonClicked() {
    if (_current)
        _current->OnPlayButtonClicked();
}

// The cards call this once they have decided that the land may be entered; nothing is checked
// again here.
void MapSelectionController::PlayTargetSelectableMap() {
    if (!_current)
        return;
    _current->SendSuccessfulEntranceEvent();
    // Choosing the land the player is already in changes no scene and just closes the window.
    if (const Ref<MapController> map = MapController::Instance();
        map && map->CurrentGameScene() != _current->targetGameScene)
        map->ChangeToTargetScene(_current->targetGameScene);
    _panel->ClosePopUp();
}

// Changes the look and leaves interactable alone, so a greyed button still passes its press to the
// card, which can then refuse it visibly.
void MapSelectionController::SetPlayButtonState(bool isActive) {
    if (Image* look = playButton->GetObject().Get<Image>()) {
        const Ref<Picture>& picture = isActive ? activeSprite : inactiveSprite;
        if (picture)
            look->picture = picture;
        // Without pictures of its own the button says it by its colour.
        else
            look->color = isActive ? activeColor : inactiveColor;
    }
}

// Reports the refused press as a skip for the current card. The visible answer, the jumping lock
// text, comes from the card itself.
void MapSelectionController::ActivateRequirementText() {
    if (_current)
        _current->SendMapEvent(EventOutcome::Skip);
}

void MapSelectionController::DeactivateRequirementText() {
    if (!requirementImage || !requirementImage->IsActiveSelf())
        return;
    const Ref<Object> shown = requirementImage;
    if (CanvasGroup* group = shown->Get<CanvasGroup>())
        Tweens::Fade(*group, 0, kRequirementFadeSeconds).OnComplete(_panel.Get(), [shown] { shown->SetActive(false); });
    else
        shown->SetActive(false);
}

// Called by a card from within its own Initialize, while the strip is still looping over the list.
void MapSelectionController::RequestRemoval(const SelectableMap& card) {
    std::erase_if(selectableMaps, [&](const Ref<SelectableMap>& each) { return each.Get() == &card; });
}

// ---- The window ---------------------------------------------------------------------------------------------------

Event<bool>& MapSelectionPanel::onShopPopupStateChanged() {
    // A local type gives Shared a type that belongs to this event alone, apart from other events
    // that also carry a bool.
    struct StateChanged {
        Event<bool> event;
    };
    return Shared<StateChanged>().event;
}

void MapSelectionPanel::Describe(Fields& fields) {
    fields("mapSelectionController", mapSelectionController).Required("background", background);
    fields.Required("content", content)("closeButton", closeButton).Required("panelTransform", panelTransform);
    fields("onPopUpClosed", onPopUpClosed)("onPopUpOpened", onPopUpOpened);
    fields.Status("isOpen", _isOpen);
    fields.Method("OpenPopUp", [this] { OpenPopUp(); });
    fields.Method("ClosePopUp", [this] { ClosePopUp(); });
    fields.Method("OnEndDrag", [this] { OnEndDrag(); });
}

void MapSelectionPanel::OnCreate() {
    mapSelectionController.Initialize(*this);
    // Taken before any slide moves the content: this is the resting place that opening and closing
    // both measure from.
    _initialContentRect = content->AnchoredPosition();
    if (!closeButton) {
        VLogger::LogError("Pop up close button is null");
        return;
    }
    closeButton->onClick.Subscribe(this, [this] { ClosePopUp(); });
}

// The part both ways of opening share. The panel is activated before the strip is laid out and a
// card selected.
void MapSelectionPanel::Show() {
    _isOpen = true;
    panelTransform->SetActive(true);
    onShopPopupStateChanged()(true);
    mapSelectionController.OnPopUpOpen();
}

void MapSelectionPanel::OpenPopUp() {
    if (_isOpen)
        return;
    if (closeButton)
        closeButton->GetObject().SetActive(true);
    Show();
    Tweens::Kill(background);
    background->color.a = 0;
    Tweens::Fade(*background, 1, kFadeSeconds);
    PopUpCanvas::onPopUpStateChange()(true, Id());
    // If the window is reopened while it is still sliding out, the old slide has to stop, since
    // its completion hides the panel.
    Tweens::Kill(content);
    // With a rest position of x = 0, the content starts at -1920 and reaches 0 after 0.65 seconds;
    // onPopUpOpened is raised only then.
    content->SetAnchoredPosition(_initialContentRect - Vec2(kSlideDistance, 0));
    Tweens::MoveAnchored(*content, _initialContentRect, kSlideSeconds).OnComplete(this, [this] { onPopUpOpened(); });
}

void MapSelectionPanel::Open() {
    if (closeButton)
        closeButton->GetObject().SetActive(false);
    Show();
    Tweens::Kill(background);
    background->color.a = 1;
    content->SetAnchoredPosition(_initialContentRect);
}

void MapSelectionPanel::ClosePopUp() {
    if (!_isOpen)
        return;
    // Cleared before the slide starts, so a second call does nothing and IsOpen is already false
    // while the window is still leaving the screen.
    _isOpen = false;
    Tweens::Kill(background);
    Tweens::Fade(*background, 0, kFadeSeconds);
    onShopPopupStateChanged()(false);
    PopUpCanvas::onPopUpStateChange()(false, Id());
    Tweens::Kill(content);
    // Closing during the opening slide first puts the content at rest, so the way out has the same
    // length each time.
    content->SetAnchoredPosition(_initialContentRect);
    Tweens::MoveAnchored(*content, _initialContentRect - Vec2(kSlideDistance, 0), kSlideSeconds)
        .OnComplete(this, [this] {
            onPopUpClosed();
            // The panel stays active until the slide is over; hiding it earlier would cut the
            // animation off.
            panelTransform->SetActive(false);
        });
}

void MapSelectionPanel::OnEndDrag() {
    mapSelectionController.ScrollToClosestSelectableMap();
}

void PanelManager::Describe(Fields& fields) {
    fields.Required("mapSelectionPanel", mapSelectionPanel);
}

} // namespace Game
