// Hands each frame's input to the controls: a press belongs to what it lands on until it lifts, or to the joystick
// if it lands on nothing; keys and text go to the selected control. It runs at any time scale.
#pragma once

#include "engine/base/ref.h"
#include "engine/math/vectors.h"
#include "engine/scene/world.h"
#include "platform/input.h"

#include <map>

namespace Engine {

class Joystick;
class Object;
class PointerArea;

class InputRouter : public System {
public:
    InputRouter() : System(Phase::Input) {}

    Object* Selected() const { return _selected.Get(); }
    void Select(Object* object);

    void Offer(const Ref<Joystick>& joystick) { _joystick = joystick; }

private:
    struct Touch {
        Vec2 start{0};
        Ref<PointerArea> area;
        Ref<Joystick> joystick;
    };

    void Step() override;

    void Handle(const Platform::PointerEvent& pointer);
    void Handle(const Platform::WheelEvent& wheel);
    void Handle(const Platform::KeyEvent& key);
    void Handle(const Platform::TextEvent& text);

    void Press(int id, Vec2 pixel);
    void Drag(Touch& touch, Vec2 pixel);
    void Lift(int id, const Object* under);
    void Hover(PointerArea* area);
    static void Begin(Touch& touch, PointerArea& area, Vec2 pixel);
    static void End(PointerArea& area);
    PointerArea* SelectedArea() const;

    std::map<int, Touch> _touches;
    Ref<Object> _selected;
    Ref<PointerArea> _hovered;
    Ref<Joystick> _joystick;
};

} // namespace Engine
