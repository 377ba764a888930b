/*
 * Turns the frame's platform events into presses, drags, clicks, hovering, selection, keys and
 * text for pointer areas. Step takes the events in order, and the Handle for each type finds its
 * target through Interface or the selection. Press files a Touch under the pointer's id; Drag and
 * Lift work from that record, so a control keeps its press wherever the pointer goes. Begin and
 * End bracket a press and set the area's _isPressed before its callbacks run.
 */
#include "engine/ui/input_router.h"

#include "engine/scene/lifecycle.h"
#include "engine/ui/controls/joystick.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/interface.h"
#include "engine/ui/view.h"

namespace Engine {
namespace {

constexpr float kDragThreshold = 24; // Layout units before a press in a scroll view becomes a scroll.
constexpr int kMouse = 0;

// Null and areas off every canvas count as unusable, so callers can pass whatever a lookup gave.
// Besides the area's own switch, its placement must allow interaction.
bool IsUsable(const PointerArea* area) {
    if (!area || !area->IsActive() || !area->interactable)
        return false;
    const std::optional<Placement> placement = Shared<Interface>().PlacementOf(area->GetObject());
    return placement && placement->isInteractable;
}

PointerArea* UsableAreaOn(const Object* object) {
    PointerArea* area = object ? object->Get<PointerArea>() : nullptr;
    return IsUsable(area) ? area : nullptr;
}

ScrollView* UsableScrollViewAround(const Object* object) {
    ScrollView* view = object ? object->GetInParents<ScrollView>() : nullptr;
    return IsUsable(view) ? view : nullptr;
}

// Ask IsUsable first: without a placement, value() throws.
Vec2 PointOn(const PointerArea& area, Vec2 pixel) {
    return Shared<Interface>().PlacementOf(area.GetObject()).value().ToLocal(pixel);
}

} // namespace

void InputRouter::Select(Object* object) {
    if (_selected == object)
        return;
    // The old area is looked up before _selected changes, and told after, so a callback that asks
    // for the selection sees the new object.
    PointerArea* before = SelectedArea();
    _selected = object;
    if (before)
        before->OnSelected(false);
    if (PointerArea* now = SelectedArea())
        now->OnSelected(true);
}

void InputRouter::Step() {
    if (_selected && !_selected->IsActive())
        Select(nullptr);
    for (const Platform::InputEvent& event : Service<Platform::Input>().Events())
        Guarded(nullptr, [&] { std::visit([this](const auto& what) { Handle(what); }, event); });
}

void InputRouter::Handle(const Platform::PointerEvent& pointer) {
    using Platform::PointerPhase;
    auto& interface = Shared<Interface>();
    const auto touch = _touches.find(pointer.id);
    switch (pointer.phase) {
    case PointerPhase::Down: Press(pointer.id, pointer.position); break;
    case PointerPhase::Move:
        if (touch == _touches.end() || !touch->second.joystick)
            Hover(UsableAreaOn(interface.HitAt(pointer.position)));
        if (touch != _touches.end())
            Drag(touch->second, pointer.position);
        break;
    case PointerPhase::Up:
    case PointerPhase::Cancel:
        // A cancelled pointer passes no object, so its press ends without a click.
        Lift(pointer.id, pointer.phase == PointerPhase::Up ? interface.HitAt(pointer.position) : nullptr);
        if (pointer.id != kMouse)
            Hover(nullptr);
        break;
    }
}

void InputRouter::Handle(const Platform::WheelEvent& wheel) {
    if (ScrollView* view = UsableScrollViewAround(Shared<Interface>().HitAt(wheel.position)))
        view->ScrollByWheel(wheel.notches);
}

void InputRouter::Handle(const Platform::KeyEvent& key) {
    if (PointerArea* area = SelectedArea(); area && key.isDown)
        area->OnKey(key.key);
}

void InputRouter::Handle(const Platform::TextEvent& text) {
    if (PointerArea* area = SelectedArea())
        area->OnText(text.text);
}

void InputRouter::Press(int id, Vec2 pixel) {
    Lift(id, nullptr); // In case its release never arrived.
    Object* hit = Shared<Interface>().HitAt(pixel);
    PointerArea* area = UsableAreaOn(hit);
    Hover(area);
    // A scroll view found below is pressed but not selected, so a press on its bare content clears
    // the selection.
    Select(area ? hit : nullptr);
    if (!area)
        area = UsableScrollViewAround(hit);

    Touch& touch = _touches[id] = {.start = pixel};
    // Asked again because the hover and selection callbacks may have switched the area off. One
    // that is already pressed is left alone. The joystick needs a press that hit nothing: even an
    // object without a usable area keeps it from starting.
    if (IsUsable(area) && !area->IsPressed()) {
        Begin(touch, *area, pixel);
    } else if (!hit && _joystick && _joystick->IsActive() && !_joystick->_isTouched) {
        touch.joystick = _joystick;
        _joystick->Press(pixel);
    }
}

void InputRouter::Drag(Touch& touch, Vec2 pixel) {
    if (touch.joystick)
        touch.joystick->Drag(pixel);
    if (!IsUsable(touch.area.Get()))
        return;

    PointerArea& area = *touch.area;
    if (area.KeepsDrags()) {
        area.OnDrag(PointOn(area, pixel));
    } else if (glm::distance(pixel, touch.start) > kDragThreshold * PixelsPerLayoutUnit()) {
        if (PointerArea* view = UsableScrollViewAround(&area.GetObject()); view && !view->IsPressed()) {
            // Starting from the touch's first point lets the view's drag cover the whole distance.
            // Begin points touch.area at the view, so lifting cannot click the old control, while
            // `area` still refers to that one for End.
            Begin(touch, *view, touch.start);
            view->OnDrag(PointOn(*view, pixel));
            End(area);
        }
    }
}

void InputRouter::Lift(int id, const Object* under) {
    // Leaves the map before any callback runs, so coming back here with the same id cannot end the
    // press twice.
    const auto entry = _touches.extract(id);
    if (!entry)
        return;
    const Touch& touch = entry.mapped();
    if (touch.joystick)
        touch.joystick->Release();
    if (touch.area) {
        // Release comes before the click, and its handlers may disable the control, so usability
        // is asked afterwards.
        End(*touch.area);
        if (under == &touch.area->GetObject() && IsUsable(touch.area.Get()))
            touch.area->OnClick();
    }
}

void InputRouter::Hover(PointerArea* area) {
    if (_hovered == area)
        return;
    if (const Ref<PointerArea> before = std::exchange(_hovered, area))
        before->onPointerExit();
    if (area)
        area->onPointerEnter();
}

void InputRouter::Begin(Touch& touch, PointerArea& area, Vec2 pixel) {
    touch.area = area;
    area._isPressed = true;
    area.OnPress(PointOn(area, pixel));
    area.onPointerDown();
}

void InputRouter::End(PointerArea& area) {
    area._isPressed = false;
    area.OnRelease();
    area.onPointerUp();
}

PointerArea* InputRouter::SelectedArea() const {
    return _selected ? _selected->Get<PointerArea>() : nullptr;
}

} // namespace Engine
