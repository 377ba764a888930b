// A HUD button that appears during play, such as the compass or the shop, and remembers that it has appeared.
// The flag lives in the extra-save dictionary under `saveID`.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/prelude.h"
#include "framework/core/saves/extra_data_handler.h"

#include <string>

namespace Engine {
class Button;
}

namespace VornikStudio {

class InteractableButton : public Component, public ISavableExtraData {
public:
    bool isAvailable = false;
    std::string saveID;
    Ref<Button> button;

    void Describe(Fields& fields) override;

    void SaveExtraData() override;
    void LoadExtraData() override; // A button never saved keeps its designer value.
    // Each kind shows itself in its own way, and sets `isAvailable`.
    virtual void MakeAvailable() = 0;
};

} // namespace VornikStudio
