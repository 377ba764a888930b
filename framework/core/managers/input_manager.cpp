/*
 * Gives the rest of the game one place to read and control the movement joystick, and raises the
 * first-touch event. Each joystick call looks it up through GetJoystick and does nothing, or
 * returns zero, while none is found. The first-touch flag stays set until OnLevelLoad clears it.
 */
#include "framework/core/managers/input_manager.h"

#include "engine/content/fields.h"
#include "engine/ui/controls/joystick.h"
#include "engine/ui/interface.h"

namespace VornikStudio {

constexpr std::string_view kJoystickName = "Movement";

void InputManager::Describe(Fields& fields) {
    fields("joystick", _joystick)("onFirstTouch", _onFirstTouch).Status("didFirstTouch", _didFirstTouch);
    fields.Method("OnFirstTouch", [this] { OnFirstTouch(); }).Method("OnLevelLoad", [this] { OnLevelLoad(); });
}

// Looked up when it is needed, since the joystick's scene may load after this one.
Ref<Joystick> InputManager::GetJoystick() {
    if (!_joystick)
        _joystick = Joystick::Find(kJoystickName);
    return _joystick;
}

Vec2 InputManager::Movement() {
    return GetJoystick() ? _joystick->Axes() : Vec2(0);
}

void InputManager::SetMovementAvailability(bool isAvailable) {
    if (GetJoystick())
        _joystick->isInputAvailable = isAvailable;
}

void InputManager::SetJoystickActive(bool isActive) {
    if (GetJoystick())
        _joystick->SetEnabled(isActive);
}

void InputManager::OnFirstTouch() {
    // A touch on the interface leaves the flag unset, so the next touch elsewhere still counts as
    // the first.
    if (_didFirstTouch || Shared<Interface>().Selected())
        return;
    _didFirstTouch = true;
    if (_onFirstTouch)
        _onFirstTouch->Raise();
}

} // namespace VornikStudio
