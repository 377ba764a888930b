#include "framework/core/hud/settings_panel.h"

#include "engine/content/fields.h"
#include "framework/core/feedback/feedback_manager.h"
#include "framework/core/popups/pop_up_canvas.h"

namespace VornikStudio {

void SettingsPanel::Describe(Fields& fields) {
    fields.Method("CloseButtonTapped", [this] { CloseButtonTapped(); });
}

void SettingsPanel::CloseButtonTapped() {
    if (listener)
        listener->SettingsPanelCloseButtonTapped(*this);
    // The window counts as a pop-up while it shows.
    PopUpCanvas::onPopUpStateChange()(false, Id());
    if (const Ref<FeedbackManager> feedback = FeedbackManager::Instance())
        feedback->PlaySound();
}

} // namespace VornikStudio
