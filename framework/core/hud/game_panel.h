// The HUD's own panel: the settings button, the testers' editor button and the level bar. MenuManager listens to it.
// The tutorial panel, which only shows and hides, shares the file.
#pragma once

#include "framework/core/hud/panel_listeners.h"
#include "framework/core/popups/panel.h"

#include <string>

namespace Engine {
class Button;
class Label;
class Slider;
} // namespace Engine

namespace VornikStudio {

// The current level, the next one, and how far the player is between them.
class LevelProgressBar : public Component {
public:
    // The bar never reads as empty or full.
    static constexpr float kMinShown = 0.06f;
    static constexpr float kMaxShown = 0.94f;

    void Describe(Fields& fields) override;

    void UpdateLevelIndex(int displayingLevelIndex);
    void UpdateProgressBar(float newProgress);

private:
    Ref<Label> _currentLevelIndexText;
    Ref<Label> _nextLevelIndexText;
    Ref<Slider> _slider;
};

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
