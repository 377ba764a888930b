/*
 * Stores the availability flag in the shared extra-data handler and reads it back, leaving the way
 * a button appears to derived classes.
 */
#include "framework/core/hud/interactable_button.h"

#include "engine/content/fields.h"
#include "engine/ui/controls/button.h"

namespace VornikStudio {

void InteractableButton::Describe(Fields& fields) {
    fields("isAvailable", isAvailable).Required("saveID", saveID)("button", button);
    fields.Method("MakeAvailable", [this] { MakeAvailable(); });
}

void InteractableButton::SaveExtraData() {
    Shared<ExtraDataHandler>().SaveExtraData(saveID, isAvailable);
}

void InteractableButton::LoadExtraData() {
    // An empty optional means nothing was saved, which is different from a saved false: that one
    // does overwrite the flag.
    if (const std::optional<bool> saved = Shared<ExtraDataHandler>().LoadExtraData<bool>(saveID))
        isAvailable = *saved;
}

} // namespace VornikStudio
