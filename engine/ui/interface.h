// All active canvases: lays them out, sends them the player's input, and says what is where on the screen.
// Reach it as `Shared<Interface>()`. Screen points are pixels from the top left. Nothing here needs a screen.
#pragma once

#include "engine/base/ref.h"
#include "engine/scene/world.h"
#include "engine/ui/widget.h"

#include <optional>

namespace Engine {

class Canvas;
class Label;
class Rect;

class Interface : public System {
public:
    using Visitor = std::function<void(Widget&, const Placement&)>;

    Interface() : System(Phase::Presentation) {}

    // The last control pressed, until a press lands elsewhere.
    Object* Selected() const;
    void Select(Object* object);

    // The frontmost object that catches a press at `pixel`.
    Object* HitAt(Vec2 pixel);
    // Nothing for an object that is inactive or on no canvas.
    std::optional<Placement> PlacementOf(const Object& object);
    // The same, for a caller that has just brought every layout up to date with `Settle` and asks for many.
    std::optional<Placement> SettledPlacementOf(const Object& object) const;
    // The placement of `child` from its parent's, the same as `PlacementOf` gives it, for walking a tree from the top
    // without climbing back to the canvas for every object. The parent's must be up to date.
    static Placement PlacementBelow(const Placement& parent, const Object& child);
    std::optional<Vec2> ScreenCenterOf(const Object& object);
    // Whether a press at the centre of `object` would reach it, something in it, or the control it is part of.
    bool IsReachable(const Object& object);
    std::vector<Label*> VisibleLabels();

    // Moves an object of a canvas that covers the screen.
    void PlaceAtPixel(Object& object, Vec2 pixel);

    // Brings every layout up to date now, not at the end of the frame.
    void Settle();

    // For drawing: the canvases from back to front, and the active widgets of one in drawing order.
    std::vector<Canvas*> SortedCanvases() const;
    static void Walk(const Canvas& canvas, bool isForDrawing, const Visitor& visit);

private:
    friend class Canvas;
    friend class Rect;

    void Step() override { Settle(); }

    std::vector<Ref<Canvas>> _canvases;
    std::vector<Ref<Rect>> _stale;
};

} // namespace Engine
