#include "engine/ui/controls/scroll_view.h"

#include "engine/content/fields.h"
#include "engine/scene/time.h"
#include "engine/ui/interface.h"
#include "engine/ui/rect.h"

namespace Engine {
namespace {

constexpr float kOverdragShare = 0.35f; // How much of a drag past an end the content follows.
constexpr float kGlideDecay = 3.5f;     // Per second, as are the next two.
constexpr float kSpringRate = 14;
constexpr float kVelocitySmoothing = 20;
constexpr float kSlowestGlide = 8; // Layout units a second.
constexpr float kSnapDistance = 0.5f;
constexpr float kUnitsPerNotch = 140;
constexpr float kCueSlack = 4;     // Layout units of content beyond an end that do not count as more to see.
constexpr float kPageShare = 0.8f; // Of the window's length: a page leaves a little of what was in sight.

float Approach(float ratePerSecond, float seconds) {
    return 1 - std::exp(-ratePerSecond * seconds);
}

} // namespace

void Scrollbar::Describe(Fields& fields) {
    fields("handle", _handle).Status("size", _size);
}

void Scrollbar::Show(int axis, float size, float position) {
    _size = glm::clamp(size, 0.0f, 1.0f);
    Vec2 min(0), max(1);
    min[axis] = Lerp(0.0f, 1 - _size, position);
    max[axis] = min[axis] + _size;
    if (_handle)
        _handle->SetAnchors(min, max);
}

void ScrollView::Describe(Fields& fields) {
    PointerArea::Describe(fields);
    fields.Required("content", _content)("horizontal", _horizontal)("vertical", _vertical)("inertia", _inertia);
    fields("verticalScrollbar", _verticalScrollbar)("startCue", _startCue)("endCue", _endCue);
    fields("onValueChanged", onValueChanged)("onBeginDrag", onBeginDrag)("onEndDrag", onEndDrag);
    fields.Method("PageTowardsEnd", [this] { PageTowardsEnd(); });
    fields.Method("PageTowardsStart", [this] { PageTowardsStart(); });
}

void ScrollView::Affect(Placement& placement) const {
    placement.clip = placement.clip.Overlap(placement.ScreenBox());
}

Vec2 ScrollView::NormalizedPosition() const {
    const Box travel = Travel();
    Vec2 position{0, 1};
    for (int axis = 0; axis < 2; ++axis)
        if (travel.Size()[axis] > 0)
            position[axis] = (travel.max[axis] - Offset()[axis]) / travel.Size()[axis];
    return position;
}

void ScrollView::SetPosition(int axis, float position) {
    Shared<Interface>().Settle();
    const Box travel = Travel();
    Vec2 offset = Offset();
    offset[axis] = Lerp(travel.max[axis], travel.min[axis], position);
    _velocity = Vec2(0);
    MoveTo(offset);
}

void ScrollView::ScrollByWheel(Vec2 notches) {
    // Most mice have one wheel, which must also serve a list that runs sideways.
    const Vec2 step = _vertical ? -notches : Vec2(notches.y - notches.x, 0);
    const Box travel = Travel();
    _velocity = Vec2(0);
    MoveTo(glm::clamp(Offset() + step * kUnitsPerNotch, travel.min, travel.max));
}

void ScrollView::OnPress(Vec2 point) {
    _grip = point - Offset();
    _velocity = Vec2(0);
}

void ScrollView::OnDrag(Vec2 point) {
    if (!std::exchange(_isDragging, true))
        onBeginDrag();
    const Box travel = Travel();
    const Vec2 wanted = point - _grip;
    MoveTo(Lerp(glm::clamp(wanted, travel.min, travel.max), wanted, kOverdragShare));
}

void ScrollView::OnRelease() {
    if (!_inertia)
        _velocity = Vec2(0);
    if (std::exchange(_isDragging, false))
        onEndDrag();
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::RealDelta();
    if (!IsPressed())
        Glide(seconds);
    else if (seconds > 0)
        _velocity = Lerp(_velocity, (Offset() - _lastOffset) / seconds, Approach(kVelocitySmoothing, seconds));

    if (_verticalScrollbar) {
        const float height = _content->Size().y;
        _verticalScrollbar->Show(1, height > 0 ? 1 - Travel().Size().y / height : 1, NormalizedPosition().y);
    }
    if (std::exchange(_lastOffset, Offset()) != Offset())
        onValueChanged(NormalizedPosition());
    ShowCues();
}

void ScrollView::ShowCues() {
    if (!_startCue && !_endCue)
        return;
    const int axis = Axis();
    const float length = Travel().Size()[axis];
    // From 0 at the start (left, or top) to 1 at the end.
    const float along = axis == 0 ? NormalizedPosition().x : 1 - NormalizedPosition().y;
    if (_startCue)
        _startCue->SetActive(along * length > kCueSlack);
    if (_endCue)
        _endCue->SetActive((1 - along) * length > kCueSlack);
}

void ScrollView::Page(int towardsEnd) {
    const int axis = Axis();
    // The content moves left to bring what is on the right into sight, but down to bring up what is below.
    const float sign = axis == 0 ? -1.0f : 1.0f;
    // A glide that slows at this rate covers its speed over the rate.
    _velocity = Vec2(0);
    _velocity[axis] = sign * static_cast<float>(towardsEnd) * Window().Size()[axis] * kPageShare * kGlideDecay;
}

Box ScrollView::Window() const {
    return _content->GetObject().Parent()->GetInParents<Rect>()->LocalBox();
}

// Where the content's origin may rest. Content smaller than the window stays on its anchor.
Box ScrollView::Travel() const {
    const Box window = Window();
    const Box content = _content->LocalBox();
    Box travel{window.max - content.max, window.min - content.min};
    for (int axis = 0; axis < 2; ++axis)
        if (travel.min[axis] > travel.max[axis])
            travel.min[axis] = travel.max[axis] = Offset()[axis] - _content->AnchoredPosition()[axis];
    return travel;
}

Vec2 ScrollView::Offset() const {
    return _content->GetObject().LocalPosition();
}

void ScrollView::MoveTo(Vec2 offset) {
    _content->GetObject().SetLocalPosition({_horizontal ? offset.x : Offset().x, _vertical ? offset.y : Offset().y, 0});
}

void ScrollView::Glide(float seconds) {
    const Box travel = Travel();
    const Vec2 offset = Offset() + _velocity * seconds;
    const Vec2 inside = glm::clamp(offset, travel.min, travel.max);
    _velocity *= 1 - Approach(offset == inside ? kGlideDecay : kSpringRate * 2, seconds);
    if (glm::length(_velocity) < kSlowestGlide)
        _velocity = Vec2(0);
    MoveTo(glm::distance(offset, inside) < kSnapDistance ? inside
                                                         : Lerp(offset, inside, Approach(kSpringRate, seconds)));
}

} // namespace Engine
