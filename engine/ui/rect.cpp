/*
 * Keeps rectangles in step with the anchors that hang them from the nearest Rect above. A change
 * goes through Invalidate, which queues the topmost rectangle affected, and Arrange later works
 * downwards from there. FollowAnchors remembers the anchor point it last applied and adds only the
 * difference, so moves made by others survive.
 */
#include "engine/ui/rect.h"

#include "engine/content/fields.h"
#include "engine/ui/interface.h"
#include "engine/ui/layout.h"

namespace Engine {
namespace {

enum class Stretch { Both, Horizontal, Vertical };
ENGINE_ENUM_NAMES(Stretch, Both, Horizontal, Vertical)

} // namespace

void Rect::Describe(Fields& fields) {
    // Two shorthands, which the fields after them may refine.
    if (fields.IsReading()) {
        std::optional<Align> anchor;
        std::optional<Stretch> stretch;
        fields("anchor", anchor)("stretch", stretch);
        if (anchor)
            _anchorMin = _anchorMax = _pivot = ShareOf(*anchor);
        // Comes after the anchor, so it replaces the anchors and size on its own axes but leaves
        // the pivot that the anchor chose.
        for (int axis = 0; axis < 2; ++axis) {
            if (stretch == Stretch::Both || stretch == (axis == 0 ? Stretch::Horizontal : Stretch::Vertical)) {
                _anchorMin[axis] = _size[axis] = 0;
                _anchorMax[axis] = 1;
            }
        }
    }
    fields("anchorMin", _anchorMin)("anchorMax", _anchorMax)("pivot", _pivot)("size", _size);
}

Vec2 Rect::Size() const {
    const Rect* outer = _anchorMin == _anchorMax ? nullptr : Outer();
    // An outer width of 400 with anchors at 0.25 and 0.75 and an own size of -20 gives 180. On an
    // axis whose anchors coincide, only the own size remains.
    return outer ? outer->Size() * (_anchorMax - _anchorMin) + _size : _size;
}

Box Rect::LocalBox() const {
    const Vec2 size = Size();
    return {-size * _pivot, size * (1.0f - _pivot)};
}

void Rect::SetSize(Vec2 size) {
    if (std::exchange(_size, size) != size)
        Invalidate();
}

Vec2 Rect::AnchoredPosition() const {
    return Vec2(GetObject().LocalPosition()) - _appliedAnchorPoint;
}

void Rect::SetAnchoredPosition(Vec2 position) {
    // Brings the applied point up to date first; otherwise the next pass would shift the object
    // again by the missed difference.
    FollowAnchors();
    GetObject().SetLocalPosition({_appliedAnchorPoint + position, GetObject().LocalPosition().z});
}

void Rect::SetAnchors(Vec2 min, Vec2 max) {
    if (min == _anchorMin && max == _anchorMax)
        return;
    _anchorMin = min;
    _anchorMax = max;
    FollowAnchors();
    Invalidate();
}

void Rect::Invalidate() {
    // A rectangle inside a Layout can change its neighbours' places and the size of the one above,
    // so the request climbs until no Layout holds it. The flag queues a rectangle only once.
    if (Rect* outer = Outer(); outer && outer->GetObject().Get<Layout>())
        outer->Invalidate();
    else if (!std::exchange(_isStale, true))
        Shared<Interface>()._stale.emplace_back(this);
}

void Rect::Arrange() {
    const Object& object = GetObject();
    FollowAnchors();
    // Children go first, because the layout needs the sizes that nested layouts have fitted.
    ArrangeChildren(object);
    if (Layout* layout = object.Get<Layout>(); layout && layout->IsEnabled()) {
        const Vec2 sizeBefore = _size;
        layout->Apply(*this);
        if (_size != sizeBefore) {
            // Children hang from the rectangle that has just changed.
            ArrangeChildren(object);
            layout->Apply(*this);
        }
    }
    _isStale = false;
}

void Rect::ArrangeChildren(const Object& object) {
    for (const Object* child : object.Children()) {
        if (Rect* rect = child->Get<Rect>())
            rect->Arrange();
        else
            ArrangeChildren(*child);
    }
}

void Rect::OnEnable() {
    FollowAnchors();
    Invalidate();
}

void Rect::OnDisable() {
    // If the parent is inactive too, the whole branch went off and no neighbours need to close the
    // gap.
    if (const Object* parent = GetObject().Parent(); parent && parent->IsActive())
        Invalidate();
}

// Asked for every rectangle placed, many times a frame: the components say what they are without a cast.
Rect* Rect::Outer() const {
    for (const Object* above = GetObject().Parent(); above; above = above->Parent())
        for (const auto& component : above->Components())
            if (Rect* rect = component->AsRect())
                return rect;
    return nullptr;
}

Vec2 Rect::AnchorPoint() const {
    const Rect* outer = Outer();
    // Blending by the pivot makes a stretched box meet its anchors: in an outer box from 0 to 400,
    // anchors 0.25 and 0.75 with pivot 0.5 give 200, and a size of 200 round it spans 100 to 300.
    return outer ? outer->LocalBox().At(glm::mix(_anchorMin, _anchorMax, _pivot)) : Vec2(0);
}

void Rect::FollowAnchors() {
    Object& object = GetObject();
    const Vec2 point = AnchorPoint();
    const int parentId = object.Parent() ? object.Parent()->Id() : 0;
    // Whoever gave the object a new parent has also chosen its place there.
    const bool wasReparented = _appliedParentId >= 0 && _appliedParentId != parentId;
    // On the first pass the applied point is 0, so the whole anchor point is added to the position
    // the object was given.
    if (!wasReparented)
        object.SetLocalPosition(object.LocalPosition() + Vec3(point - _appliedAnchorPoint, 0));
    _appliedAnchorPoint = point;
    _appliedParentId = parentId;
}

} // namespace Engine
