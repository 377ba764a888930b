/*
 * Switches between two picture objects, activating one and deactivating the other.
 */
#include "framework/core/hud/button_image_toggler.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"

namespace VornikStudio {

void ButtonImageToggler::Describe(Fields& fields) {
    fields("lockedImageObject", lockedImageObject)("unlockedImageObject", unlockedImageObject);
    fields.Status("isLocked", _isLocked);
    fields.Method("ToggleImage", [this] { ToggleImage(); });
}

// The state is stored even when a picture is not set, so ToggleImage still alternates and a single
// picture works alone.
void ButtonImageToggler::SetStates(bool isLocked) {
    _isLocked = isLocked;
    if (lockedImageObject)
        lockedImageObject->SetActive(isLocked);
    if (unlockedImageObject)
        unlockedImageObject->SetActive(!isLocked);
}

} // namespace VornikStudio
