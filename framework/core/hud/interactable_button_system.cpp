/*
 * Keeps a persistent flag that says whether a button has appeared, and shows the button
 * accordingly. Initialize loads the flag and shows the objects if it is set; MakeAvailable sets
 * it, animates the object and saves.
 */
#include "framework/core/hud/interactable_button_system.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/controls/button.h"
#include "framework/core/saves/extra_data_handler.h"
#include "framework/core/saves/saves.h"

#include <stdexcept>

namespace VornikStudio::InteractableButtonSystem {

void InteractableButton::Describe(Fields& fields) {
    fields("button", button).Required("saveID", saveID)("isAvailable", isAvailable);
    fields.Method("MakeAvailable", [this] { MakeAvailable(); });
}

void InteractableButton::Reveal() {
    throw std::logic_error("InteractableButtonSystem.InteractableButton cannot reveal itself");
}

bool InteractableButton::Initialize() {
    LoadData();
    if (isAvailable) {
        if (button)
            button->GetObject().SetActive(true);
        GetObject().SetActive(true);
    }
    return isAvailable;
}

void InteractableButton::LoadData() {
    // The old value has to be copied before the load below, which reads only the save store. With
    // nothing in either place the flag becomes false, whatever the scene had set.
    if (const std::optional<bool> moved = Shared<ExtraDataHandler>().LoadExtraData<bool>(saveID))
        Saves::Save(saveID, *moved);
    isAvailable = Saves::Load(saveID, false);
}

void InteractableButton::SaveData() const {
    Saves::Save(saveID, isAvailable);
}

bool InteractableButton::MakeAvailable() {
    // A repeated call neither replays the animation nor saves again.
    if (isAvailable)
        return false;
    isAvailable = true;
    GetObject().SetActive(true);
    // Starts from scale 0 and reaches full size in half a second.
    Tweens::Scale(GetObject(), 1.0f, kAppearSeconds).From(0);
    SaveData();
    return true;
}

} // namespace VornikStudio::InteractableButtonSystem
