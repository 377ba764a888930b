// The settings window that the HUD's settings button opens. MenuManager listens to it; for now it shows and hides
// as a plain panel, and its close button hands back to the listener.
#pragma once

#include "framework/core/hud/panel_listeners.h"
#include "framework/core/popups/panel.h"

namespace VornikStudio {

class SettingsPanel : public Panel {
public:
    ISettingsPanel* listener = nullptr; // Set by MenuManager.

    void Describe(Fields& fields) override;

    // Bound to the close button in the scene.
    void CloseButtonTapped();
};

} // namespace VornikStudio
