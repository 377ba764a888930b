/*
 * Turns a touch, the keys or a held value into one direction. Press sets the centre, Drag measures
 * the tilt from it, and OnLateUpdate shows both through the base and knob. Axes picks the source
 * at the moment it is asked, and Release clears the touch.
 */
#include "engine/ui/controls/joystick.h"

#include "engine/content/fields.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input_router.h"
#include "engine/ui/interface.h"
#include "engine/ui/view.h"

namespace Engine {
namespace {

constexpr float kDeadZone = 0.08f; // A resting finger is never quite still.

struct HeldAxes {
    Vec2 axes{0};
};

Vec2 WithinUnitCircle(Vec2 vector) {
    // (3, 4) becomes (0.6, 0.8); shorter vectors, zero included, are divided by 1 and stay as they
    // are.
    return vector / std::max(glm::length(vector), 1.0f);
}

Vec2 KeyAxes() {
    using Platform::Key;
    const auto& input = Service<Platform::Input>();
    // Typed letters must not steer.
    if (input.IsTextInputOn())
        return Vec2(0);
    const auto held = [&](Key arrow, Key letter) { return input.IsHeld(arrow) || input.IsHeld(letter) ? 1.0f : 0.0f; };
    return {held(Key::Right, Key::D) - held(Key::Left, Key::A), held(Key::Up, Key::W) - held(Key::Down, Key::S)};
}

} // namespace

void Joystick::Describe(Fields& fields) {
    fields("name", _name)("radius", _radius)("base", _base)("knob", _knob);
    if (_radius <= 0)
        fields.Fail("\"radius\" must be above 0");
    if (!fields.IsReading())
        fields.Status("axes", Axes());
}

Joystick* Joystick::Find(std::string_view name) {
    // The first match wins when names repeat, and a disabled joystick is found too.
    for (Joystick* joystick : FindAll<Joystick>(Search::IncludeInactive))
        if (joystick->_name == name)
            return joystick;
    return nullptr;
}

void Joystick::Hold(float x, float y) {
    Shared<HeldAxes>().axes = {x, y};
}

Vec2 Joystick::Axes() const {
    if (!IsActive() || !isInputAvailable)
        return Vec2(0);
    // Past the dead zone, 8.8 layout units at the default radius, the touch alone counts; within
    // it the keys and the held value do.
    if (glm::length(_tilt) > kDeadZone)
        return _tilt;
    return WithinUnitCircle(KeyAxes() + Shared<HeldAxes>().axes);
}

void Joystick::Release() {
    _isTouched = false;
    _tilt = Vec2(0);
    if (_base)
        _base->SetActive(false);
}

void Joystick::OnEnable() {
    Shared<InputRouter>().Offer(*this);
    Release();
}

void Joystick::OnLateUpdate() {
    if (!_isTouched || !_base)
        return;
    // Hides the base while input is off but keeps the touch, so it comes back with the input.
    _base->SetActive(isInputAvailable);
    Shared<Interface>().PlaceAtPixel(*_base, _center);
    if (_knob)
        _knob->SetLocalPosition({_tilt * _radius, 0});
}

void Joystick::Press(Vec2 pixel) {
    _isTouched = true;
    _center = pixel;
}

void Joystick::Drag(Vec2 pixel) {
    if (!_isTouched)
        return;
    // Negative y, since pixels count down and tilt counts up. With 110 pixels for full tilt, a
    // finger 220 to the right gives (1, 0), and the centre moves to 110 behind it.
    const Vec2 pixelsPerTilt = Vec2(1, -1) * _radius * PixelsPerLayoutUnit();
    _tilt = WithinUnitCircle((pixel - _center) / pixelsPerTilt);
    // The base trails a finger that leaves it, so that turning round never takes a long way back.
    _center = pixel - _tilt * pixelsPerTilt;
}

} // namespace Engine
