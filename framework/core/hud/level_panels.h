// The panels of a level-based game's end of level. This game has no levels to fail, so nobody listens to them yet.
#pragma once

#include "framework/core/hud/panel_listeners.h"
#include "framework/core/popups/panel.h"

namespace VornikStudio {

class LevelFailedPanel : public Panel {
public:
    ILevelFailedPanel* listener = nullptr;

    void Describe(Fields& fields) override;
    void TryAgainButtonTapped();
};

class LevelSucceededPanel : public Panel {
public:
    ILevelSucceededPanel* listener = nullptr;

    void Describe(Fields& fields) override;
    void ReplayButtonTapped();
    void NextButtonTapped();
};

} // namespace VornikStudio
