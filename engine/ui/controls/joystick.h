// The floating joystick: it appears under a press that nothing else catches, and follows the drag.
// The arrow keys and WASD move it too. Disabling it lifts the touch.
#pragma once

#include "engine/math/vectors.h"
#include "engine/scene/component.h"

#include <string>

namespace Engine {

class Joystick : public Component {
public:
    bool isInputAvailable = true; // While false it reads as centred.

    void Describe(Fields& fields) override;

    static Joystick* Find(std::string_view name);
    // For automated play: every joystick reads as held there until this is called with zero.
    static void Hold(float x, float y);

    // Right and up are positive; the length is at most 1.
    Vec2 Axes() const;
    float Horizontal() const { return Axes().x; }
    float Vertical() const { return Axes().y; }

    void Release(); // Lifts the touch; the finger must press again.

private:
    friend class InputRouter;

    void OnEnable() override;
    void OnDisable() override { Release(); }
    void OnLateUpdate() override;

    void Press(Vec2 pixel);
    void Drag(Vec2 pixel);

    std::string _name = "Movement";
    float _radius = 110; // Layout units of drag for full tilt.
    Ref<Object> _base;   // A child, shown while touched.
    Ref<Object> _knob;   // A child of the base.

    bool _isTouched = false;
    Vec2 _center{0}; // Screen pixels.
    Vec2 _tilt{0};
};

} // namespace Engine
