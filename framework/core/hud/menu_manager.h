// Owns the HUD for the whole run: shows and hides it, answers its panels' buttons and animates its counters.
// The HUD starts hidden; whoever loads a land shows it when the land is ready.
#pragma once

#include "engine/base/ordered_map.h"
#include "framework/core/hud/counter_bar.h"
#include "framework/core/hud/panel_listeners.h"
#include "framework/core/singleton.h"

namespace Engine {
class CanvasGroup;
}

namespace VornikStudio {

class TutorialPanel;

class MenuManager : public Singleton<MenuManager>,
                    public IGamePanel,
                    public ISettingsPanel,
                    public ITutorialPanel,
                    public IEditorPanel {
public:
    Ref<GamePanel> gamePanel;
    Ref<SettingsPanel> settingsPanel;
    Ref<TutorialPanel> tutorialPanel;
    Ref<Panel> editorPanel; // Empty without the testers' tools.

    Ref<CounterBar> moneyCurrencyBar;
    Ref<CounterBar> ticketCurrencyBar;
    Ref<CounterBar> diamondCurrencyBar;
    Ref<CounterBar> starCurrencyBar;

    Event<> onSetMoney; // For the editor panel's money field.

    void Describe(Fields& fields) override;

    // The HUD as a whole
    void SetGameUICanvasGroup(float alpha, bool interactable);
    void HideAllPanels();
    void OnLevelLoad();
    void UpdateLevelProgressBar(float percentage);
    // Ends everything that is loaded and starts again from the scene "Initialize".
    void LoadInitializerScene();

    // Counters
    void SetMoneyText(int money);
    void ScaleMoneyIcon();
    void ScaleDiamondIcon();
    const OrderedMap<std::string, Ref<CounterBar>>& CurrencyBars();
    CounterBar& GetCurrencyBarBy(std::string_view currencyId); // The money bar for an id that has none.

    // Panel listeners
    void GamePanelSettingsButtonTapped(GamePanel& panel) override;
    void GamePanelEditorButtonTapped(GamePanel& panel) override;
    void SettingsPanelCloseButtonTapped(SettingsPanel& panel) override;
    void EditorPanelLoadLevelButtonTapped(Panel& panel, int levelIndex) override;
    void EditorPanelCloseButtonTapped(Panel& panel) override;
    void EditorPanelClearSavedDataClick(Panel& panel) override;

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<CanvasGroup> _gameUICanvasGroup;
    OrderedMap<std::string, Ref<CounterBar>> _currencyBars;
};

} // namespace VornikStudio
