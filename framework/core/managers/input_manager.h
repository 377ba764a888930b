// Owns the on-screen movement joystick: switches it on and off, and lets the player's input be blocked.
#pragma once

#include "framework/core/events/game_events.h"
#include "framework/core/singleton.h"

namespace Engine {
class Joystick;
}

namespace VornikStudio {

class InputManager : public Singleton<InputManager> {
public:
    void Describe(Fields& fields) override;

    Ref<Joystick> GetJoystick();
    // Right and up, no longer than 1; zero when there is no joystick or it is blocked.
    Vec2 Movement();
    bool IsJoystickMoving() { return Movement() != Vec2(0); }

    // While false the joystick still follows the finger but gives no movement.
    void SetMovementAvailability(bool isAvailable);
    // False lifts the touch and turns the control off.
    void SetJoystickActive(bool isActive);

    // Raises the first-touch event once a level, unless the touch landed on the interface.
    void OnFirstTouch();
    void OnLevelLoad() { _didFirstTouch = false; }

private:
    Ref<Joystick> _joystick;
    Ref<VoidEvent> _onFirstTouch;
    bool _didFirstTouch = false;
};

} // namespace VornikStudio
