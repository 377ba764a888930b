// A rectangle that takes the pointer, and the base of every control. By itself it only reports what the pointer does.
#pragma once

#include "engine/ui/widget.h"
#include "platform/input.h"

namespace Engine {

class PointerArea : public Widget {
public:
    bool interactable = true;

    Event<> onPointerDown;
    Event<> onPointerUp;
    Event<> onPointerEnter;
    Event<> onPointerExit;

    void Describe(Fields& fields) override;
    bool CatchesPointer() const override { return true; }

    bool IsPressed() const { return _isPressed; }

protected:
    friend class InputRouter;

    // Points are in the object's own units.
    virtual void OnPress(Vec2 /*point*/) {}
    virtual void OnDrag(Vec2 /*point*/) {}
    virtual void OnRelease() {}
    virtual void OnClick() {} // After OnRelease, if the pointer was still on it.
    // Whether a drag that began on it stays with it, even inside a scroll view.
    virtual bool KeepsDrags() const { return false; }

    // While it is the selected object.
    virtual void OnSelected(bool /*isSelected*/) {}
    virtual void OnKey(Platform::Key) {}
    virtual void OnText(const std::string&) {}

private:
    bool _isPressed = false;
};

} // namespace Engine
