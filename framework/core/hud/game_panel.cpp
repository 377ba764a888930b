#include "framework/core/hud/game_panel.h"

#include "engine/content/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "framework/core/feedback/feedback_manager.h"

namespace VornikStudio {

void LevelProgressBar::Describe(Fields& fields) {
    fields("currentLevelIndexText", _currentLevelIndexText)("nextLevelIndexText", _nextLevelIndexText)("slider",
                                                                                                       _slider);
}

void LevelProgressBar::UpdateLevelIndex(int displayingLevelIndex) {
    if (_currentLevelIndexText)
        _currentLevelIndexText->SetText(std::to_string(displayingLevelIndex));
    if (_nextLevelIndexText)
        _nextLevelIndexText->SetText(std::to_string(displayingLevelIndex + 1));
}

void LevelProgressBar::UpdateProgressBar(float newProgress) {
    if (_slider)
        _slider->SetValue(std::clamp(newProgress, kMinShown, kMaxShown));
}

void GamePanel::Describe(Fields& fields) {
    fields("settingsButton", _settingsButton)("levelIndexText", _levelIndexText)("editorButton", _editorButton)(
        "levelProgressBar", _levelProgressBar);
    fields.Method("SettingsButtonTapped", [this] { SettingsButtonTapped(); }).Method("EditorButtonTapped", [this] {
        EditorButtonTapped();
    });
}

void GamePanel::OnStart() {
    Panel::OnStart();
    // No tester has been recognised yet; the testers' tools show the button when they do.
    if (_editorButton)
        _editorButton->SetActive(false);
}

void GamePanel::UpdateLevelIndex(const std::string& displayingLevelText, int displayingLevelIndex) {
    if (_levelIndexText)
        _levelIndexText->SetText(displayingLevelText);
    if (_levelProgressBar)
        _levelProgressBar->UpdateLevelIndex(displayingLevelIndex);
}

void GamePanel::UpdateProgressBar(float newProgress) {
    if (_levelProgressBar)
        _levelProgressBar->UpdateProgressBar(newProgress);
}

void GamePanel::DisplaySettingsButton(bool display) {
    if (_settingsButton)
        _settingsButton->GetObject().SetActive(display);
}

void GamePanel::SettingsButtonTapped() {
    if (listener)
        listener->GamePanelSettingsButtonTapped(*this);
    if (const Ref<FeedbackManager> feedback = FeedbackManager::Instance())
        feedback->PlaySound();
}

void GamePanel::EditorButtonTapped() {
    if (listener)
        listener->GamePanelEditorButtonTapped(*this);
}

} // namespace VornikStudio
