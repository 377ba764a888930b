// The base of every component that is drawn on a canvas, takes the pointer, or changes how those below it do.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/box.h"

namespace Engine {

class DrawList;

// Where and how one object of a canvas appears. Children start from their parent's.
struct Placement {
    Mat4 worldToScreen{1};
    Mat4 localToScreen{1};
    Box box;  // In the object's own units.
    Box clip; // In screen pixels.
    Vec4 tint{1};
    bool isInteractable = true;
    bool takesPointer = true;
    bool isForDrawing = false;

    Vec2 ToScreen(Vec2 local) const { return localToScreen * Vec4(local, 0, 1); }
    Vec2 ToLocal(Vec2 pixel) const; // Far outside any box when the object is scaled to nothing.
    Box ScreenBox() const;
};

class Widget : public Component {
public:
    Widget* AsWidget() final { return this; }
    // Changes the placement of this object and its descendants.
    virtual void Affect(Placement&) const {}
    virtual void Draw(DrawList&, const Placement&) const {}
    // Whether a press on its rectangle stops here.
    virtual bool CatchesPointer() const { return false; }
};

} // namespace Engine
