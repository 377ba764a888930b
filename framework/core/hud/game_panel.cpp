/*
 * Passes taps on the HUD panel to its listener and pushes level text and progress into its
 * widgets. The scene reaches the two tap handlers through the names registered in Describe. Each
 * widget is optional: a missing one is skipped without an error. The editor button has its own
 * path, where the shared TesterGate decides both whether it shows and what a tap on it leads to.
 */
#include "framework/core/hud/game_panel.h"

#include "engine/content/fields.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "framework/core/feedback/feedback_manager.h"
#include "framework/core/hud/level_progress_bar.h"
#include "framework/core/hud/tester_gate.h"
#include "framework/core/utilities/v_logger.h"

#include <fmt/format.h>

namespace VornikStudio {

void GamePanel::Describe(Fields& fields) {
    fields("settingsButton", _settingsButton)("levelIndexText", _levelIndexText)("editorButton", _editorButton)(
        "levelProgressBar", _levelProgressBar);
    fields.Method("SettingsButtonTapped", [this] { SettingsButtonTapped(); }).Method("EditorButtonTapped", [this] {
        EditorButtonTapped();
    });
}

void GamePanel::OnStart() {
    Panel::OnStart();
    const TesterGate& gate = Shared<TesterGate>();
    // The hook is tested before it is called, so the button stays hidden when no hook is installed
    // as well as when the hook answers false.
    if (_editorButton)
        _editorButton->SetActive(gate.isPremiumUser && gate.isPremiumUser());
}

void GamePanel::UpdateLevelIndex(const std::string& displayingLevelText, int displayingLevelIndex) {
    if (_levelIndexText)
        _levelIndexText->SetText(displayingLevelText);
    // The label shows the text as given, while the bar builds its own from the index. The bar's
    // `hasNextLevel` is left at true, so index 7 shows 7 and 8 there.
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
    // Plays even when nobody listens, so the tap still gets its sound.
    if (const Ref<FeedbackManager> feedback = FeedbackManager::Instance())
        feedback->PlaySound();
}

void GamePanel::EditorButtonTapped() {
    const TesterGate& gate = Shared<TesterGate>();
    // No status hook counts as None, which leads to the PIN prompt below rather than to the
    // editor.
    const RemoteDebuggerStatus status = gate.status ? gate.status() : RemoteDebuggerStatus::None;
    VLogger::Log(fmt::format("RemoteDebugger status is {}", NameOf(status)));
    switch (status) {
    case RemoteDebuggerStatus::Permitted:
        if (listener)
            listener->GamePanelEditorButtonTapped(*this);
        break;
    // The tap ends at the prompt; the listener is told only on a later tap that finds the status
    // Permitted.
    case RemoteDebuggerStatus::None:
        if (gate.showPinUI)
            gate.showPinUI();
        break;
    case RemoteDebuggerStatus::NotPermitted: break;
    }
}

} // namespace VornikStudio
