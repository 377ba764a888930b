/*
 * Connects the HUD's panels to their actions and is their listener. It hides the HUD when created
 * and hooks itself to the panels on start; from then on taps come back through the listener
 * methods, which show or hide panels and change the time scale. Opening and closing come in pairs:
 * what a tap on the game panel hides or pauses, the matching close handler restores for the
 * settings button and the time scale. Panels are optional, but the money bar is required and used
 * without a check.
 */
#include "framework/core/hud/menu_manager.h"

#include "engine/content/fields.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/hud/game_panel.h"
#include "framework/core/hud/settings_panel.h"
#include "framework/core/managers/game_manager.h"
#include "framework/core/saves/saves.h"

#include <stdexcept>

namespace VornikStudio {

// Below the level bar's minimum, so a freshly loaded level shows that minimum.
constexpr float kLevelLoadProgress = 0.05f;
constexpr std::string_view kInitializerScene = "Initialize";

// The diamond bar's punch: it squashes and wobbles, then settles.
constexpr Vec3 kDiamondSquash{1, 0.8f, 1};
constexpr Vec3 kDiamondSettledScale{0.9f};
constexpr float kDiamondPunchSeconds = 0.3f; // For each half.
constexpr float kDiamondMaxWobbleDegrees = 5;
constexpr int kDiamondWobbleVibrato = 10;
constexpr float kDiamondWobbleRandomness = 90;

void MenuManager::Describe(Fields& fields) {
    fields("gameUICanvasGroup", _gameUICanvasGroup)("gamePanel", gamePanel)("settingsPanel", settingsPanel)(
        "tutorialPanel", tutorialPanel)("editorPanel", editorPanel);
    // The money bar is the one counter that must be set, as it is also the fallback for unknown
    // currency ids.
    fields.Required("moneyCurrencyBar", moneyCurrencyBar)("ticketCurrencyBar", ticketCurrencyBar)(
        "diamondCurrencyBar", diamondCurrencyBar)("starCurrencyBar", starCurrencyBar);
    fields("onSetMoney", onSetMoney);
    fields.Method("OnLevelLoad", [this] { OnLevelLoad(); })
        .Method("HideAllPanels", [this] { HideAllPanels(); })
        .Method("LoadInitializerScene", [this] { LoadInitializerScene(); });
}

void MenuManager::OnCreate() {
    Singleton::OnCreate();
    // Hidden until a land is ready.
    SetGameUICanvasGroup(0, false);
}

void MenuManager::OnStart() {
    // The panels hold a plain pointer to this object and drop taps until it is set.
    if (gamePanel)
        gamePanel->listener = this;
    if (settingsPanel)
        settingsPanel->listener = this;
    if (tutorialPanel)
        tutorialPanel->listener = this;
}

// The HUD as a whole

void MenuManager::SetGameUICanvasGroup(float alpha, bool interactable) {
    if (!_gameUICanvasGroup)
        return;
    // Alpha and interactability are set separately: alpha 0 alone would not switch off the
    // controls.
    _gameUICanvasGroup->alpha = alpha;
    _gameUICanvasGroup->interactable = interactable;
}

void MenuManager::HideAllPanels() {
    // The entries may be null, which the loop below checks.
    const std::initializer_list<Panel*> panels = {gamePanel.Get(), settingsPanel.Get(), tutorialPanel.Get(),
                                                  editorPanel.Get()};
    for (Panel* panel : panels)
        if (panel)
            panel->Hide();
}

void MenuManager::OnLevelLoad() {
    // Comes first because it hides the game panel too, which is then displayed again at the end.
    HideAllPanels();
    UpdateLevelProgressBar(kLevelLoadProgress);
    if (gamePanel)
        gamePanel->Display();
}

void MenuManager::UpdateLevelProgressBar(float percentage) {
    if (gamePanel)
        gamePanel->UpdateProgressBar(percentage);
}

void MenuManager::LoadInitializerScene() {
    Scenes& scenes = Shared<Scenes>();
    scenes.UnloadAll();
    scenes.Load(std::string(kInitializerScene), Scenes::As::Active);
}

// Counters

void MenuManager::SetMoneyText(int money) {
    // Raised before the bar changes, so a subscriber that looks at the bar still finds the
    // previous amount.
    onSetMoney();
    moneyCurrencyBar->UpdateCurrencyAmount(money);
}

void MenuManager::ScaleMoneyIcon() {
    moneyCurrencyBar->AnimatePunch(true);
}

void MenuManager::ScaleDiamondIcon() {
    if (!diamondCurrencyBar)
        return;
    Object& bar = diamondCurrencyBar->GetObject();
    // Stops a punch still running, so that quick repeated calls do not leave several tweens
    // working on the same bar.
    Tweens::Kill(bar);
    Tweens::Scale(bar, kDiamondSquash, kDiamondPunchSeconds);
    // Picks both the direction and the strength of the wobble, between -5 and 5 degrees.
    const float wobble = Random::Range(-kDiamondMaxWobbleDegrees, kDiamondMaxWobbleDegrees);
    // The shake lasts as long as the squash, so settling starts when both are over and the whole
    // punch takes 0.6 seconds. The bar settles at scale 0.9, not 1, and its rotation goes back to
    // zero.
    Tweens::ShakeRotation(bar, {0, 0, wobble}, kDiamondPunchSeconds, kDiamondWobbleVibrato, kDiamondWobbleRandomness)
        .OnComplete(&bar, [&bar] {
            Tweens::Scale(bar, kDiamondSettledScale, kDiamondPunchSeconds);
            Tweens::LocalRotate(bar, Vec3(0), kDiamondPunchSeconds);
        });
}

const OrderedMap<std::string, Ref<CounterBar>>& MenuManager::CurrencyBars() {
    // Filled on first use, under the id the money bar reports at that moment. The map then stays
    // as it is, so a later change of that id would not be followed.
    if (_currencyBars.empty())
        _currencyBars[moneyCurrencyBar->CurrencyId()] = moneyCurrencyBar;
    return _currencyBars;
}

CounterBar& MenuManager::GetCurrencyBarBy(std::string_view currencyId) {
    const Ref<CounterBar>* bar = CurrencyBars().Find(currencyId);
    // Covers both an id that is not in the map and an entry whose reference is empty. Callers get
    // a usable bar as long as the money bar is set.
    return bar && *bar ? **bar : *moneyCurrencyBar;
}

// Panel listeners

void MenuManager::GamePanelSettingsButtonTapped(GamePanel& panel) {
    // Stays hidden while the settings are open; SettingsPanelCloseButtonTapped shows it again.
    panel.DisplaySettingsButton(false);
    if (tutorialPanel)
        tutorialPanel->Hide();
    if (settingsPanel)
        settingsPanel->Display();
}

void MenuManager::SettingsPanelCloseButtonTapped(SettingsPanel& panel) {
    panel.Hide();
    if (gamePanel)
        gamePanel->DisplaySettingsButton(true);
}

void MenuManager::GamePanelEditorButtonTapped(GamePanel& /*panel*/) {
    // Halts scaled time while the editor panel is up. EditorPanelCloseButtonTapped starts it
    // again.
    Time::SetScale(0);
    if (editorPanel)
        editorPanel->Display();
}

void MenuManager::EditorPanelCloseButtonTapped(Panel& panel) {
    panel.Hide();
    const Ref<GameManager> game = GameManager::Instance();
    // Returns to the game's own default speed, which need not be 1; without a GameManager it is 1.
    Time::SetScale(game ? game->DefaultTimeScale() : 1);
}

void MenuManager::EditorPanelClearSavedDataClick(Panel& /*panel*/) {
    // Also stops the running game from writing its state back over the wipe.
    Saves::WipeAll();
    Time::SetScale(1);
}

void MenuManager::EditorPanelLoadLevelButtonTapped(Panel& /*panel*/, int /*levelIndex*/) {
    throw std::logic_error("loading a level from the editor panel is not implemented");
}

} // namespace VornikStudio
