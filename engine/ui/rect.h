// Gives an object a rectangle, hung from its parent's by anchors. The object's own pose stays in charge: layout only
// shifts its local position when the anchors move, so it can be moved, turned and scaled like any other object.
// An object with no Rect shares the rectangle of its nearest ancestor that has one.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/box.h"

namespace Engine {

class Canvas;

class Rect : public Component {
public:
    Rect() = default;

    Rect* AsRect() final { return this; }
    virtual Canvas* AsCanvas() { return nullptr; }

    void Describe(Fields& fields) override;
    int ExecutionOrder() const override { return -1000; } // Others read positions as they are created.

    Vec2 Size() const;
    Box LocalBox() const; // Round the pivot, which is the object's origin.

    // Along a stretched axis this is what is added to the distance between the anchors.
    Vec2 OwnSize() const { return _size; }
    void SetSize(Vec2 size);

    // From the anchor to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    // As shares of the parent's rectangle, from its bottom left.
    void SetAnchors(Vec2 min, Vec2 max);

    // Asks for a new layout of all that depends on this rectangle, by the end of the frame.
    void Invalidate();
    // Lays out this rectangle and everything below it now.
    void Arrange();

protected:
    Rect(Vec2 anchorMin, Vec2 anchorMax, Vec2 size) : _anchorMin(anchorMin), _anchorMax(anchorMax), _size(size) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Interface;
    friend class Layout;

    Rect* Outer() const;
    Vec2 AnchorPoint() const;
    void FollowAnchors();
    static void ArrangeChildren(const Object& object);

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _size{100};
    Vec2 _appliedAnchorPoint{0}; // The part of the object's local position that the anchors put there.
    int _appliedParentId = -1;
    bool _isStale = false;
};

} // namespace Engine
