// The HUD's own panel: the settings button, the testers' editor button and the level bar. MenuManager listens to it.
// The tutorial panel, which only shows and hides, shares the file.
#pragma once

#include "framework/core/hud/panel_listeners.h"
#include "framework/core/popups/panel.h"

#include <string>

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace VornikStudio {

class LevelProgressBar;

class GamePanel : public Panel {
public:
    IGamePanel* listener = nullptr; // Set by MenuManager.

    void Describe(Fields& fields) override;

    void UpdateLevelIndex(const std::string& displayingLevelText, int displayingLevelIndex);
    void UpdateProgressBar(float newProgress);
    void DisplaySettingsButton(bool display);

    // Bound to the buttons in the scene.
    void SettingsButtonTapped();
    void EditorButtonTapped();

private:
    void OnStart() override;

    Ref<Button> _settingsButton;
    Ref<Label> _levelIndexText;
    Ref<Object> _editorButton; // Shown only to testers, whose tools show it.
    Ref<LevelProgressBar> _levelProgressBar;
};

class TutorialPanel : public Panel {
public:
    ITutorialPanel* listener = nullptr;
};

} // namespace VornikStudio
