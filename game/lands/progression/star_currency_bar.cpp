/*
 * Decides when the HUD's star counter is visible and what it reads. Visibility rests on three
 * things: the saved opened flag, the player's variant and whether a full-screen pop-up is open. A
 * change of the star currency leads to UpdateCurrencyAmount, which applies visibility again and
 * then sets the texts, level bar and fill from the level handler's thresholds. The opener on a cow
 * waits for her model to be applied and then makes the bar available, which saves the flag.
 */
#include "game/lands/progression/star_currency_bar.h"

#include "engine/content/fields.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "framework/core/hud/level_progress_bar.h"
#include "framework/core/hud/menu_manager.h"
#include "framework/core/utilities/string_extensions.h"
#include "framework/idle/economy/idle_inventory.h"
#include "game/features/shop/shop.h"
#include "game/features/track/pass_prizes.h"
#include "game/lands/progression/level_progression_handler.h"
#include "game/lands/progression/star_manager.h"
#include "game/world/farm/cow_model_handler.h"

#include <fmt/format.h>

namespace Game {

namespace {

// With no star manager around, the player counts as a star player.
bool IsStarPlayer() {
    const Ref<StarManager> stars = StarManager::Instance();
    return !stars || stars->IsStarSystemActive();
}

void FadeTo(CanvasGroup& group, float target, float seconds) {
    // The earlier fade is stopped first, or two tweens would write the same alpha; the new one
    // goes on from the alpha reached so far.
    Tweens::Kill(group);
    Tweens::Value(
        &group, [&group] { return group.alpha; }, target, seconds, [&group](float alpha) { group.alpha = alpha; });
}

} // namespace

void StarCurrencyBar::Describe(Fields& fields) {
    CurrencyBar::Describe(fields);
    fields("canvasGroup", _canvasGroup)("fillImage", _fillImage)("levelText", _levelText)("levelBar", _levelBar);
    fields("levelGroup", _levelGroup)("saveID", _saveID);
    fields.Status("isAvailable", _isAvailable);
}

void StarCurrencyBar::OnEnable() {
    CurrencyBar::OnEnable();
    ShopPopUp::onFullPopUpStateChanged().Subscribe(this, &StarCurrencyBar::Fade);
    PassSystemPopUp::onFullPopUpStateChanged().Subscribe(this, &StarCurrencyBar::Fade);
}

void StarCurrencyBar::OnDisable() {
    ShopPopUp::onFullPopUpStateChanged().Unsubscribe(this);
    PassSystemPopUp::onFullPopUpStateChanged().Unsubscribe(this);
    // Once unsubscribed, the bar would not hear the pop-up close, and a flag left set would keep
    // it hidden after it is enabled again.
    _isBehindFullPopUp = false;
    CurrencyBar::OnDisable();
}

void StarCurrencyBar::Fade(bool isOpen) {
    _isBehindFullPopUp = isOpen;
    if (_canvasGroup)
        FadeTo(*_canvasGroup, IsShown() ? 1.0f : 0.0f, kFadeSeconds);
}

void StarCurrencyBar::OnStart() {
    CurrencyBar::OnStart();
    ShowForVariant();
}

bool StarCurrencyBar::IsShown() const {
    return _isAvailable && IsStarPlayer() && !_isBehindFullPopUp;
}

// The star player's level bar shows from the start, and the star counter once it is opened.
void StarCurrencyBar::ShowForVariant() {
    // A running fade already has its target, so it is left to finish; writing the alpha here would
    // make the bar jump.
    if (_canvasGroup && !Tweens::IsTweening(*_canvasGroup))
        _canvasGroup->alpha = IsShown() ? 1.0f : 0.0f;
    if (_levelGroup)
        _levelGroup->SetActive(IsStarPlayer());
}

void StarCurrencyBar::TryUpdate(Currency& changed, int /*changeAmount*/) {
    // Currencies are matched by identity, and the total is read from the inventory rather than
    // added up from the change.
    if (&changed == currency.Get())
        UpdateCurrencyAmount(IdleInventory::GetCurrencyAmountBy(changed));
}

void StarCurrencyBar::UpdateCurrencyAmount(int amount) {
    ShowForVariant();
    const Ref<LevelProgressionHandler> levels = LevelProgressionHandler::Instance();
    // Without a level handler there are no thresholds, so the base bar shows the amount in its own
    // way.
    if (!levels) {
        CurrencyBar::UpdateCurrencyAmount(amount);
        return;
    }
    const auto [current, next] = levels->GetStarCounts();
    const int level = levels->Level();
    // Past the top threshold there is nothing to count towards: the counter shows the total alone and the bar is full.
    const bool hasNext = next != LevelProgressionHandler::kNoNextLevel;
    // Only the total goes through ToKiloFormat; the threshold is written out in full.
    if (text)
        text->SetText(hasNext ? fmt::format("{}/{}", StringExtensions::ToKiloFormat(amount), next)
                              : StringExtensions::ToKiloFormat(amount));
    if (_levelText)
        _levelText->SetText(hasNext ? fmt::format("Level {}", level) : fmt::format("Level {} - Max", level));
    if (_levelBar)
        _levelBar->UpdateLevelIndex(level, hasNext);
    SetFillAmount(amount, current, next);
    AnimatePunch(true);
}

float StarCurrencyBar::FillRatio(int currentAmount, int currentLevel, int starCountForNextLevel) {
    // This comes before the subtraction because kNoNextLevel is a marker, not a threshold to
    // measure against.
    if (starCountForNextLevel == LevelProgressionHandler::kNoNextLevel)
        return 1;
    // With thresholds 10 and 30, 15 stars give 5 / 20 = 0.25. A span of zero or less returns 0,
    // which also keeps the division from running on zero.
    const float span = static_cast<float>(starCountForNextLevel - currentLevel);
    if (span <= 0)
        return 0;
    return std::clamp(static_cast<float>(currentAmount - currentLevel) / span, 0.0f, 1.0f);
}

// The level bar's own slider never reads as quite empty or full.
void StarCurrencyBar::SetFillAmount(int currentAmount, int currentLevel, int starCountForNextLevel) {
    if (!_fillImage)
        return;
    Slider& slider = *_fillImage;
    // When amounts change faster than a fill takes, the latest one wins and moves on from where
    // the slider stands.
    Tweens::Kill(slider);
    const float ratio = FillRatio(currentAmount, currentLevel, starCountForNextLevel);
    // Only the top level reads as full.
    const float shown = starCountForNextLevel == LevelProgressionHandler::kNoNextLevel
                            ? 1.0f
                            : std::clamp(ratio, LevelProgressBar::kMinShown, LevelProgressBar::kMaxShown);
    Tweens::Value(
        &slider, [&slider] { return slider.Value(); }, shown, kFillSeconds,
        [&slider](float value) { slider.SetValue(value); });
}

void StarCurrencyBar::MakeAvailable() {
    if (_isAvailable)
        return;
    // The flag is set before IsShown is asked, or the fade would aim at 0. Behind a full-screen
    // pop-up the target is still 0, and the closing of the pop-up fades the bar in.
    _isAvailable = true;
    SaveExtraData();
    if (IsStarPlayer() && _canvasGroup)
        FadeTo(*_canvasGroup, IsShown() ? 1.0f : 0.0f, kFadeSeconds);
}

void StarCurrencyBar::SaveExtraData() {
    Shared<ExtraDataHandler>().SaveExtraData(_saveID, _isAvailable);
}

void StarCurrencyBar::LoadExtraData() {
    // With nothing saved, the flag keeps its present value.
    if (const std::optional<bool> saved = Shared<ExtraDataHandler>().LoadExtraData<bool>(_saveID))
        _isAvailable = *saved;
    ShowForVariant();
}

// StarCurrencyOpener

namespace {

// Null when there is no menu, or when its bar is empty or of another type; both callers check for
// it.
StarCurrencyBar* HudStarBar() {
    const Ref<MenuManager> menu = MenuManager::Instance();
    return menu ? dynamic_cast<StarCurrencyBar*>(menu->starCurrencyBar.Get()) : nullptr;
}

} // namespace

void StarCurrencyOpener::Initialize() {
    const StarCurrencyBar* bar = HudStarBar();
    // The opened flag is saved, so in later runs there is nothing left to wait for.
    if (bar && bar->IsAvailable())
        return;
    if (CowModelHandler* handler = GetObject().Get<CowModelHandler>())
        handler->onModelApplied.Subscribe(this, &StarCurrencyOpener::OpenStarCurrency);
}

void StarCurrencyOpener::OpenStarCurrency() {
    // Unsubscribing makes this a single shot: a later change of her look does not come back here.
    if (CowModelHandler* handler = GetObject().Get<CowModelHandler>())
        handler->onModelApplied.Unsubscribe(this);
    if (StarCurrencyBar* bar = HudStarBar())
        bar->MakeAvailable();
}

} // namespace Game
