// A window onto a larger rectangle, moved by dragging or the wheel. It glides on, and springs back from its ends.
// It can show a cue at each end (an arrow, say) for as long as the content runs on past that end, so that a list that
// scrolls says so; a cue that is a button can page the list that way.
#pragma once

#include "engine/ui/controls/pointer_area.h"

namespace Engine {

class Rect;

// Shows how much of a scroll view's content is in sight, and which part.
class Scrollbar : public Component {
public:
    void Describe(Fields& fields) override;

    float Size() const { return _size; } // 1 when everything is in sight.
    void Show(int axis, float size, float position);

private:
    Ref<Rect> _handle; // Stretched over its parent.
    float _size = 1;
};

class ScrollView : public PointerArea {
public:
    Event<Vec2> onValueChanged;
    Event<> onBeginDrag;
    Event<> onEndDrag;

    void Describe(Fields& fields) override;
    void Affect(Placement& placement) const override;

    Rect& Content() const { return *_content; }
    Scrollbar* VerticalScrollbar() const { return _verticalScrollbar.Get(); }

    // 0..1: x is 0 at the left end, y is 1 at the top. Setting it stops any glide.
    Vec2 NormalizedPosition() const;
    void SetHorizontalPosition(float position) { SetPosition(0, position); }
    void SetVerticalPosition(float position) { SetPosition(1, position); }

    void ScrollByWheel(Vec2 notches);
    // Glides about a window's length toward the end (right or bottom) or the start.
    void PageTowardsEnd() { Page(1); }
    void PageTowardsStart() { Page(-1); }

private:
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnRelease() override;
    bool KeepsDrags() const override { return true; }
    void OnLateUpdate() override;

    Box Window() const;
    Box Travel() const;
    Vec2 Offset() const;
    void MoveTo(Vec2 offset);
    void SetPosition(int axis, float position);
    void Glide(float seconds);
    void Page(int towardsEnd);
    void ShowCues();
    int Axis() const { return _horizontal ? 0 : 1; } // The one that cues and pages follow.

    Ref<Rect> _content; // A child.
    Ref<Scrollbar> _verticalScrollbar;
    Ref<Object> _startCue; // Shown while there is more to the left, or above. Not inside the content.
    Ref<Object> _endCue;   // Shown while there is more to the right, or below.
    bool _horizontal = false;
    bool _vertical = true;
    bool _inertia = true;

    Vec2 _grip{0}; // From the content's origin to the finger.
    Vec2 _velocity{0};
    Vec2 _lastOffset{0};
    bool _isDragging = false;
};

} // namespace Engine
