// The HUD button that flies the camera over the zones the player can pay into next. It appears once a tutorial makes
// it available, remembers that across visits, and takes no second tap until its flight is over.
#pragma once

#include "framework/core/hud/interactable_button.h"
#include "game/prelude.h"
#include "services/analytics/event_parts.h"

namespace Game {

class CompassButton : public InteractableButton {
public:
    void MakeAvailable() override;
    void OnClick();
    bool IsClickable() const { return _isClickable; }

private:
    void OnStart() override;
    Routine SendEvent(EventOutcome outcome);

    bool _isClickedBefore = false; // This visit only: the first tap of a visit is told apart.
    bool _isClickable = true;
};

} // namespace Game
