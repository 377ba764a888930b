// The older kind of HUD button that appears during play. Unlike `VornikStudio::InteractableButton` it keeps its flag
// in the save store's default file under `saveID`, taking over what the extra-save dictionary holds there first.
// Scenes carry it as "InteractableButtonSystem.InteractableButton".
#pragma once

#include "engine/scene/component.h"
#include "framework/core/prelude.h"

#include <string>

namespace Engine {
class Button;
}

namespace VornikStudio::InteractableButtonSystem {

class InteractableButton : public Component {
public:
    static constexpr float kAppearSeconds = 0.5f;

    Ref<Button> button;
    std::string saveID;
    bool isAvailable = false;

    void Describe(Fields& fields) override;

    virtual void Hide() {}
    virtual void Reveal();
    // Shows the button when it has been made available before; returns whether it has.
    virtual bool Initialize();
    // False when it was available already; otherwise it grows into view and saves.
    virtual bool MakeAvailable();

    void LoadData();
    void SaveData() const;
};

} // namespace VornikStudio::InteractableButtonSystem
