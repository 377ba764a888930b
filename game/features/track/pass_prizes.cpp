/*
 * A controller keeps the remote prize table and, at each land start, wires that land's window,
 * which in turn wires its rows, their prizes and the HUD button. Level changes go to the rows,
 * which lock or unlock their prizes; the window then works out its mark from the rows again. A tap
 * on a prize checks the lock and the claim, records the claim, then hands the prize out, at once
 * or after the window has closed. Wiring is repeated, so handlers are taken off before they are
 * put on again, and claims are read back from the extra data by prize id.
 */
#include "game/features/track/pass_prizes.h"

#include "engine/content/fields.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "framework/core/feedback/feedback_manager.h"
#include "framework/core/feedback/sound_manager.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/core/saves/extra_data_handler.h"
#include "framework/idle/economy/idle_inventory.h"
#include "game/features/shop/grant_prize.h"
#include "game/lands/land_system_container.h"
#include "game/lands/map/map_selection_panel.h"
#include "game/lands/map_controller.h"
#include "game/lands/progression/land_level_connector.h"
#include "game/lands/progression/level_progression_handler.h"
#include "game/world/zones/progression_mode.h"
#include "platform/log.h"
#include "services/events/land_event_handler.h"
#include "services/events/other_event_sender.h"

#include <fmt/format.h>

#include <algorithm>

namespace Game {
namespace {

using BrindelleEvents::LandEventHandler;

constexpr float kClaimPunch = 0.15f;
constexpr float kClaimPunchSeconds = 0.4f;
constexpr float kCheckmarkSeconds = 0.3f;

LandLevelConnector* LandConnector() {
    const Ref<LandSystemContainer> land = LandSystemContainer::Instance();
    return land ? land->landLevelConnector.Get() : nullptr;
}

bool IsTrackActive() {
    return RemoteConfigData::Configs().passSystemConfigs.isActive;
}

// Sends nothing unless an event handler with senders exists. The level becomes part of the event
// name: 7 gives "lvl_7".
void SendPassEvent(int level, EventOutcome outcome) {
    if (const Ref<LandEventHandler> events = LandEventHandler::Instance(); events && events->HasSenders())
        events->GetOtherEventSender().SendEvent(fmt::format("lvl_{}", level), EventCategory::Pass, outcome,
                                                CostType::Other);
}

} // namespace

// ---- The table ----

void PassPrizeSprite::Describe(Fields& fields) {
    fields.Required("spriteID", spriteID).Required("prizeSprite", prizeSprite);
}

void PassPrizes::Describe(Fields& fields) {
    fields("passPrizeSpriteContainers", passPrizeSpriteContainers);
}

// The table is emptied first, so a second call replaces the old entries instead of mixing with
// them.
void PassPrizes::SetReference(const std::vector<PassPrizeConfigs>& configs) {
    passPrizes.clear();
    for (const PassPrizeConfigs& config : configs)
        passPrizes.emplace(config.prizeId, config);
}

// Falls back in two steps. An id missing from the table looks for the "money_1" picture; a key
// with no usable picture takes the first container's. With no containers at all the result is an
// empty Ref, so callers must accept one.
Ref<Picture> PassPrizes::GetPrizeSprite(std::string_view prizeId) const {
    const auto found = passPrizes.find(prizeId);
    const std::string key = found != passPrizes.end() ? found->second.spriteID : std::string(kFallbackSpriteKey);
    for (const PassPrizeSprite& container : passPrizeSpriteContainers)
        if (container.spriteID == key && container.prizeSprite)
            return container.prizeSprite;
    return passPrizeSpriteContainers.empty() ? Ref<Picture>() : passPrizeSpriteContainers.front().prizeSprite;
}

// An unknown id is worth 15 here and counts as Money in GetPrizeType, so a prize missing from the
// table can still be shown and granted.
int PassPrizes::GetPrizeAmount(std::string_view prizeId) const {
    const auto found = passPrizes.find(prizeId);
    return found != passPrizes.end() ? found->second.prizeAmount : kFallbackAmount;
}

DailyRewardType PassPrizes::GetPrizeType(std::string_view prizeId) const {
    const auto found = passPrizes.find(prizeId);
    if (found == passPrizes.end())
        return DailyRewardType::Money;
    // A kind the enum does not know also ends as Money, so a new kind in the remote configuration
    // does not stop the prize from loading.
    return EnumExtensions::FindEnumFromMemberValue<DailyRewardType>(found->second.prizeType)
        .value_or(DailyRewardType::Money);
}

// ---- The controller ----

void PassSystemController::Describe(Fields& fields) {
    fields("passPrizes", passPrizes)("levelHandler", _levelHandler);
}

void PassSystemController::Initialize() {
    if (!_levelHandler)
        _levelHandler = LevelProgressionHandler::Instance();
    passPrizes.SetReference(RemoteConfigData::Configs().passSystemConfigs.prizeConfigs);
}

// Without a level handler the player counts as level 1, which keeps the button hidden and the
// window shut, since both ask for more than 1.
int PassSystemController::PlayerLevel() const {
    return _levelHandler ? _levelHandler->GetLevel() : 1;
}

void PassSystemController::OnLandStarted() {
    const Ref<PopUpCanvas> canvas = PopUpCanvas::Instance();
    // Empty when there is no canvas or its pop-up is of another class; OpenPopUp then does
    // nothing.
    _currentPassSystemPopUp =
        canvas ? dynamic_cast<PassSystemPopUp*>(canvas->GetPopUp(PopUpTypes::PassSystemPopUp)) : nullptr;
    if (_currentPassSystemPopUp)
        _currentPassSystemPopUp->Initialize(*this);
}

void PassSystemController::OpenPopUp() {
    if (!IsTrackActive() || !_currentPassSystemPopUp)
        return;
    if (const Ref<PanelManager> panels = PanelManager::Instance();
        panels && panels->mapSelectionPanel && panels->mapSelectionPanel->IsOpen())
        return;
    _currentPassSystemPopUp->OpenPopUp();
}

// ---- The window ----

Event<bool>& PassSystemPopUp::onFullPopUpStateChanged() {
    // A type of its own, so that Shared is asked for this event and not for a plain Event<bool>
    // that other code might use as well.
    struct FullPopUpStateChanged : Event<bool> {};
    return Shared<FullPopUpStateChanged>();
}

void PassSystemPopUp::Describe(Fields& fields) {
    BasePopUp::Describe(fields);
    _window.Describe(fields);
    fields("scrollRect", _scrollRect)("claimParticle", _claimParticle)("passButton", _passButton);
    fields.Status("isClaimedAnything", _isClaimedAnything);
}

void PassSystemPopUp::Initialize(PassSystemController& controller) {
    if (!IsTrackActive())
        return;
    // Must come before the controller and the rows are replaced: it unsubscribes through the old
    // ones, and the rows find their level handler through this window's controller.
    TearDown();
    _passSystemController = controller;
    if (!_isWired)
        _window.RememberRestingPlace();
    _isWired = true;
    _rows.clear();
    // Inactive objects are searched too, since the window is only switched on when it opens. The
    // order found here is the row index used for scrolling.
    for (PassRow* row : GetObject().GetAllInChildren<PassRow>(Search::IncludeInactive))
        _rows.emplace_back(row);
    for (const Ref<PassRow>& row : _rows)
        row->Initialize(*this);
    if (_passButton)
        _passButton->Initialize(controller);
    SetExclamationMark();
    if (LandLevelConnector* connector = LandConnector())
        connector->onLevelShowComplete.Subscribe(this, [this] { SetExclamationMark(); });
    // After the rows, which subscribed as they were wired: the button shows with the second level.
    if (LevelProgressionHandler* levels = controller.LevelHandler())
        levels->onLevelChanged.Subscribe(this, [this](int level) { SetExclamationMark(level); });
    for (const Ref<PassRow>& row : _rows)
        for (const Ref<PassPrize>& prize : row->Prizes())
            prize->onPrizeClaimed.Subscribe(this, [this] { SetExclamationMark(); });
    MapController::onMapChange().Subscribe(this, [this] { TearDown(); });
}

void PassSystemPopUp::TearDown() {
    MapController::onMapChange().Unsubscribe(this);
    if (LandLevelConnector* connector = LandConnector())
        connector->onLevelShowComplete.Unsubscribe(this);
    if (_passSystemController && _passSystemController->LevelHandler())
        _passSystemController->LevelHandler()->onLevelChanged.Unsubscribe(this);
    for (const Ref<PassRow>& row : _rows) {
        if (!row)
            continue;
        row->TearDown();
        for (const Ref<PassPrize>& prize : row->Prizes())
            if (prize)
                prize->onPrizeClaimed.Unsubscribe(this);
    }
    // A callback still waiting is dropped here, not run. A theme prize loses nothing by it: its
    // claim is already recorded, and its next Initialize puts the theme on.
    _closedCallbacks.clear();
}

void PassSystemPopUp::OnDestroy() {
    TearDown();
}

bool PassSystemPopUp::IsAnyClaimable() const {
    return std::ranges::any_of(_rows, [](const Ref<PassRow>& row) { return row && row->HasClaimablePrizes(); });
}

// The track is a star player's, from the second level on: the button shows then, and marks what can be claimed.
void PassSystemPopUp::SetExclamationMark(int /*level*/) {
    if (!_passButton)
        return;
    // At level 1 the button is hidden even with the star system active; at level 2 it shows. While
    // it is hidden its mark is left as it was, and is worked out afresh when the button next
    // shows.
    const bool isShown = _passSystemController && Shared<ProgressionMode>().isStarSystemActive &&
                         _passSystemController->PlayerLevel() > 1;
    _passButton->GetObject().SetActive(isShown);
    if (isShown)
        _passButton->SetExclamationMark(IsAnyClaimable());
}

// One callback for each owner: a second call replaces the first. The owner's address serves only
// as a key to compare and is never followed.
void PassSystemPopUp::AddClosedCallback(PassPrize& owner, std::function<void()> callback) {
    RemoveClosedCallback(owner);
    _closedCallbacks.emplace_back(&owner, std::move(callback));
}

void PassSystemPopUp::RemoveClosedCallback(PassPrize& owner) {
    std::erase_if(_closedCallbacks, [&](const auto& entry) { return entry.first == &owner; });
}

void PassSystemPopUp::PlayClaimParticle(const Object& at) {
    if (!_claimParticle)
        return;
    // The effect's parent is moved if it has one, otherwise the effect itself.
    Object& holder =
        _claimParticle->GetObject().Parent() ? *_claimParticle->GetObject().Parent() : _claimParticle->GetObject();
    holder.SetPosition(at.Position());
    _claimParticle->Play();
}

void PassSystemPopUp::OpenPopUp() {
    if (IsOpen() || !_passSystemController || _passSystemController->PlayerLevel() <= 1)
        return;
    // Counts claims for this opening only; ClosePopUp reports a Skip if it is still false by then.
    _isClaimedAnything = false;
    for (const Ref<PassRow>& row : _rows)
        row->OnRowOpen();
    // Listeners hear true twice, once before and once after the window is marked open, so a
    // handler must bear being called again with the same value. Closing does the same with false.
    onFullPopUpStateChanged()(true);
    MarkOpen();
    onFullPopUpStateChanged()(true);
    _popUpTransform->SetActive(true);
    if (_popUpCanvas)
        _popUpCanvas->OpenOverlay(kOverlayAlpha);
    // 1 is the top of the list. The glide to a claimable row starts from here, after the slide has
    // ended.
    if (_scrollRect)
        _scrollRect->SetVerticalPosition(1);
    _window.SlideIn(*this, [this] {
        ScrollToFirstClaimableRow();
        onPopUpOpened();
    });
}

void PassSystemPopUp::ClosePopUp() {
    if (!IsOpen())
        return;
    if (!_isClaimedAnything && _passSystemController)
        SendPassEvent(_passSystemController->PlayerLevel(), EventOutcome::Skip);
    onFullPopUpStateChanged()(false);
    MarkClosed();
    onFullPopUpStateChanged()(false);
    if (_popUpCanvas)
        _popUpCanvas->CloseOverlay();
    _window.SlideOut(*this, [this] {
        // Taken first: a callback may add another.
        auto callbacks = std::move(_closedCallbacks);
        // A moved-from vector has no promised content, so it is emptied outright. The loop then
        // walks the local list, which a prize calling RemoveClosedCallback from its own callback
        // cannot disturb.
        _closedCallbacks.clear();
        for (auto& [owner, callback] : callbacks)
            callback();
        FinishClosing();
    });
}

// The row at the top is never looked at: the list opens there anyway.
int PassSystemPopUp::FirstClaimableRowIndex() const {
    for (std::size_t i = 1; i < _rows.size(); ++i)
        if (_rows[i]->HasClaimablePrizes())
            return static_cast<int>(i);
    return -1;
}

// Turns a row's offset into a scroll position, 1 at the top and 0 at the bottom. With content 2000
// high and a viewport of 800 the span is 1200: a row at -600 gives 0.5, and one at -1500 gives
// -0.25, held to 0. A bad index, or content that fits the viewport, gives 1, which also avoids
// dividing by zero.
float PassSystemPopUp::ScrollTargetFor(int rowIndex) const {
    if (!_scrollRect || rowIndex < 0 || rowIndex >= static_cast<int>(_rows.size()))
        return 1;
    const Rect* row = _rows[rowIndex]->GetObject().Get<Rect>();
    const float height = _scrollRect->Content().Size().y;
    const Rect* viewport = _scrollRect->GetObject().Get<Rect>();
    const float span = height - (viewport ? viewport->Size().y : 0);
    if (!row || span <= 0)
        return 1;
    return std::clamp(1 - std::abs(row->AnchoredPosition().y / span), 0.0f, 1.0f);
}

void PassSystemPopUp::ScrollToFirstClaimableRow() {
    const int index = FirstClaimableRowIndex();
    // This also covers -1, when nothing is claimable. Rows 1 and 2 leave the list at the top; row
    // 3 is the first to move it.
    if (index < kFirstScrolledRow || !_scrollRect)
        return;
    GlideList(_scrollRect, _scrollRect->NormalizedPosition().y, ScrollTargetFor(index), kScrollSeconds, true);
}

// ---- The HUD button ----

void PassButton::Describe(Fields& fields) {
    fields.Required("button", _button)("exclamationMark", _exclamationMark);
    fields.Status("isMarked", _isMarked);
}

void PassButton::Initialize(PassSystemController& controller) {
    _controller = controller;
    _button->onClick.Unsubscribe(this);
    _button->onClick.Subscribe(this, [this] {
        if (_controller)
            _controller->OpenPopUp();
    });
}

void PassButton::SetExclamationMark(bool isOpen) {
    _isMarked = isOpen;
    if (_exclamationMark)
        _exclamationMark->SetActive(isOpen);
}

// ---- Rows ----

void PassRow::Describe(Fields& fields) {
    fields.Required("level", _level)("greenStar", _greenStar)("fillBar", _fillBar)("levelText", _levelText);
    fields.Status("isLocked", isLocked);
}

// Both the key into the prize table and the key the claim is saved under: level 4's first prize is
// "level_4_pass_prize_1". Changing the format, a row's level or the order of its prizes would part
// players from their saved claims.
std::string PassRow::PrizeId(int position) const {
    return fmt::format("level_{}_pass_prize_{}", _level, position);
}

void PassRow::TakePrizes(PassSystemPopUp& popUp) {
    _popUp = popUp;
    _passPrizes.clear();
    for (PassPrize* prize : GetObject().GetAllInChildren<PassPrize>(Search::IncludeInactive))
        _passPrizes.emplace_back(prize);
    if (_levelText)
        _levelText->SetText(fmt::format("{}", _level));
}

void PassRow::Initialize(PassSystemPopUp& popUp) {
    TakePrizes(popUp);
    PassSystemController* controller = popUp.Controller();
    // The row opens on reaching its level: a level 4 row is locked at 3 and open at 4. Without a
    // controller it stays locked.
    isLocked = !controller || controller->PlayerLevel() < _level;
    if (controller && controller->LevelHandler()) {
        controller->LevelHandler()->onLevelChanged.Unsubscribe(this);
        controller->LevelHandler()->onLevelChanged.Subscribe(this, [this](int level) { CheckLock(level); });
    }
    for (std::size_t i = 0; i < _passPrizes.size(); ++i) {
        // The id must be set before the prize is initialized, which looks up both the table and
        // the saved claim with it.
        _passPrizes[i]->SetId(PrizeId(static_cast<int>(i) + 1));
        _passPrizes[i]->Initialize(popUp, *this);
    }
    // Last, because locking reads each prize's claim, which has only now been loaded.
    SetLocked(isLocked);
}

void PassRow::TearDown() {
    if (_popUp && _popUp->Controller() && _popUp->Controller()->LevelHandler())
        _popUp->Controller()->LevelHandler()->onLevelChanged.Unsubscribe(this);
}

void PassRow::CheckLock(int currentLevel) {
    isLocked = currentLevel < _level;
    SetLocked(isLocked);
}

void PassRow::SetLocked(bool locked) {
    if (_greenStar)
        _greenStar->SetActive(!locked);
    if (_fillBar)
        _fillBar->SetActive(!locked);
    for (const Ref<PassPrize>& prize : _passPrizes)
        prize->SetLevelLock(locked);
}

bool PassRow::HasClaimablePrizes() const {
    return std::ranges::any_of(_passPrizes, [](const Ref<PassPrize>& prize) { return prize->IsClaimable(); });
}

// Takes no level subscription, so nothing unlocks the row later; this is why its CheckLock and
// TearDown can be empty.
void PlaceHolderRow::Initialize(PassSystemPopUp& popUp) {
    TakePrizes(popUp);
    for (std::size_t i = 0; i < _passPrizes.size(); ++i) {
        _passPrizes[i]->SetId(PrizeId(static_cast<int>(i) + 1));
        _passPrizes[i]->Initialize(popUp, *this);
    }
    isLocked = true;
    SetLocked(true);
}

// A separate name keeps the theme claim apart from an ordinary prize's at the same level and
// position.
std::string GrottleRow::PrizeId(int position) const {
    return fmt::format("level_{}_grottle_prize_{}", _level, position);
}

// ---- Prizes ----

void PassPrize::Describe(Fields& fields) {
    fields.Required("claimButton", _claimButton)("checkmarkImage", _checkmarkImage)("backgroundImage",
                                                                                    _backgroundImage);
    fields("lockedColor", _lockedColor)("prizeImage", _prizeImage)("prizeAmountText", _prizeAmountText);
    // For ordinary prizes these are overwritten from the table. A theme prize never reads the
    // table and keeps what is set here.
    fields("prizeAmount", _prizeAmount)("prizeType", _type);
    fields.Status("prizeId", _prizeId)("isClaimed", _isClaimed)("isLevelLocked", _isLevelLocked);
}

// Needs the window and the id to be set already. Without a controller the picture, amount and kind
// stay as they were.
void PassPrize::TakeFromTable() {
    const PassSystemController* controller = _popUp ? _popUp->Controller() : nullptr;
    if (!controller)
        return;
    const PassPrizes& table = controller->passPrizes;
    if (_prizeImage)
        _prizeImage->picture = table.GetPrizeSprite(_prizeId);
    _prizeAmount = table.GetPrizeAmount(_prizeId);
    _type = table.GetPrizeType(_prizeId);
    if (_prizeAmountText)
        _prizeAmountText->SetText(fmt::format("{}", _prizeAmount));
}

void PassPrize::Initialize(PassSystemPopUp& popUp, PassRow& row) {
    _popUp = popUp;
    _passRow = row;
    _claimButton->onClick.Unsubscribe(this);
    _claimButton->onClick.Subscribe(this, [this] { OnClaimClicked(); });
    TakeFromTable();
    LoadExtraData();
    // After the subscription, because a claimed prize takes its tap handler off again here.
    ShowClaimed(false);
}

void PassPrize::ShowClaimed(bool tweens) {
    if (_checkmarkImage) {
        _checkmarkImage->SetActive(_isClaimed);
        if (_isClaimed && tweens) {
            // A tween still running would fight the new one over the scale. The checkmark then
            // grows from 0 to 1 in 0.3 seconds, passing 1 slightly before it settles.
            Tweens::Kill(*_checkmarkImage);
            _checkmarkImage->SetLocalScale(0);
            Tweens::Scale(*_checkmarkImage, 1, kCheckmarkSeconds).Ease(Ease::OutBack);
        }
    }
    if (!_isClaimed)
        return;
    _claimButton->onClick.Unsubscribe(this);
    _claimButton->interactable = false;
    if (_backgroundImage)
        _backgroundImage->color = kClaimedBackground;
}

void PassPrize::SetLevelLock(bool locked) {
    _isLevelLocked = locked;
    // A claimed prize stays untappable whatever the lock says, and keeps its claimed background
    // when the level changes.
    _claimButton->interactable = !_isClaimed && !locked;
    if (_backgroundImage && !_isClaimed)
        _backgroundImage->color = locked ? _lockedColor : kClaimedBackground;
}

void PassPrize::LoadExtraData() {
    // No saved value means not claimed.
    _isClaimed = Shared<ExtraDataHandler>().LoadExtraData<bool>(_prizeId).value_or(false);
}

void PassPrize::SaveExtraData() {
    Shared<ExtraDataHandler>().SaveExtraData(_prizeId, true);
}

void PassPrize::SendClaimEvent() const {
    SendPassEvent(_passRow ? _passRow->Level() : 0, EventOutcome::No_Level);
}

// Marked and saved before the prize leaves: a kill after this finds it claimed, and it is never handed out twice.
void PassPrize::OnClaimClicked() {
    if (_isLevelLocked || _isClaimed)
        return;
    if (const Ref<FeedbackManager> feedback = FeedbackManager::Instance())
        feedback->GenerateHaptic(HapticType::SoftImpact);
    _isClaimed = true;
    // The window's mark is worked out during this call, so the claim must be set first or this
    // prize would still count as claimable.
    onPrizeClaimed();
    SaveExtraData();
    if (_popUp)
        _popUp->OnClaimedSomePrize();
    GrantPrize();
    // Asked for after the grant, so that the request follows both the claim and what it gave.
    IdleInventory::onSaveRequired()();
    SendClaimEvent();
    ShowClaimed(true);
    if (_popUp)
        _popUp->PlayClaimParticle(_claimButton->GetObject());
}

void PassPrize::GrantPrize() {
    Object& button = _claimButton->GetObject();
    Tweens::Kill(button);
    // A punch cut short could leave the button at an odd size; the new one starts from 1.
    button.SetLocalScale(1);
    Tweens::PunchScale(button, Vec3(kClaimPunch), kClaimPunchSeconds, 1, 1);
    if (const Ref<SoundManager> sounds = SoundManager::Instance())
        sounds->PlaySound(kClaimSound, 1);
    // The namespace is needed: inside this method the plain name finds the member, which takes no
    // arguments.
    Game::GrantPrize(_prizeImage ? _prizeImage->GetObject() : GetObject(), _type, _prizeAmount,
                     _prizeImage ? _prizeImage->picture : Ref<Picture>());
}

// Shows the table's picture and amount but gives the button no handler and reads no saved claim.
void PlaceHolderPrize::Initialize(PassSystemPopUp& popUp, PassRow& row) {
    _popUp = popUp;
    _passRow = row;
    TakeFromTable();
    _isClaimed = false;
    _claimButton->interactable = false;
    if (_checkmarkImage)
        _checkmarkImage->SetActive(false);
}

CosmeticThemeHandler* GrottlePrize::ThemeHandler() const {
    const Ref<LandSystemContainer> land = LandSystemContainer::Instance();
    return land ? &land->cosmeticThemeHandler : nullptr;
}

// A theme claimed before is put on again as the land is wired, without the whirl.
void GrottlePrize::Initialize(PassSystemPopUp& popUp, PassRow& row) {
    _popUp = popUp;
    _passRow = row;
    _claimButton->onClick.Unsubscribe(this);
    _claimButton->onClick.Subscribe(this, [this] { OnClaimClicked(); });
    LoadExtraData();
    ShowClaimed(false);
    // The theme check avoids dressing the land again when it already wears the factory look.
    if (CosmeticThemeHandler* theme = ThemeHandler();
        _isClaimed && theme && theme->currentCosmeticTheme != CosmeticTheme::GrottleFactory)
        PutOnTheme(*theme, false);
}

// A land whose characters lack the themed models plays on in its own look rather than failing to start.
void GrottlePrize::PutOnTheme(CosmeticThemeHandler& theme, bool withTween) const {
    // The claim stays recorded when this fails; only the look is missing, and a warning names the
    // prize.
    try {
        if (withTween)
            theme.SetCosmeticThemeWithTween(CosmeticTheme::GrottleFactory);
        else
            theme.SetCosmeticTheme(CosmeticTheme::GrottleFactory);
    } catch (const std::exception& error) {
        Platform::Log::Warning("{}: the factory theme cannot be put on: {}", GetObject().Path(), error.what());
    }
}

void GrottlePrize::OnClaimClicked() {
    const CosmeticThemeHandler* theme = ThemeHandler();
    if ((theme && theme->currentCosmeticTheme == CosmeticTheme::GrottleFactory) || _isLevelLocked || _isClaimed)
        return;
    _isClaimed = true;
    SaveExtraData();
    if (_popUp) {
        _popUp->OnClaimedSomePrize();
        // The claim is recorded at the tap, but the change of look waits until the window is out
        // of the way. The prize is checked when the callback runs, as it may be gone by then.
        _popUp->AddClosedCallback(*this, [prize = Ref<GrottlePrize>(this)] {
            if (prize)
                prize->GrantPrize();
        });
    }
    IdleInventory::onSaveRequired()();
    SendClaimEvent();
    ShowClaimed(true);
}

void GrottlePrize::GrantPrize() {
    // Drops a callback still waiting, so that a direct call does not lead to a second change of
    // look when the window closes.
    if (_popUp)
        _popUp->RemoveClosedCallback(*this);
    if (CosmeticThemeHandler* theme = ThemeHandler())
        PutOnTheme(*theme, true);
}

} // namespace Game
