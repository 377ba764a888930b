/*
 * Works out where each object of a canvas lies on the screen, and answers hit tests and drawing
 * walks from that. A Placement starts at the outermost canvas and is carried down object by object
 * by Descend, each active widget adjusting it for itself and what lies below. PlacementOnCanvas
 * climbs to build one for a single object, while VisitTree passes it down a whole canvas. Both
 * rely on settled layouts, so most public queries call Settle first; selection is left to
 * InputRouter.
 */
#include "engine/ui/interface.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_router.h"
#include "engine/ui/label.h"
#include "engine/ui/view.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float kFaintest = 0.004f;

// What `Get` and `GetInParents` find, without their casts: placements are found by the hundred each frame.
const Rect* RectOn(const Object& object) {
    for (const auto& component : object.Components())
        if (const Rect* rect = component->AsRect())
            return rect;
    return nullptr;
}

const Canvas* CanvasOn(const Object& object) {
    for (const auto& component : object.Components())
        if (Rect* rect = component->AsRect())
            if (const Canvas* canvas = rect->AsCanvas())
                return canvas;
    return nullptr;
}

bool IsOnCanvas(const Object& object) {
    for (const Object* at = &object; at; at = at->Parent())
        if (CanvasOn(*at))
            return true;
    return false;
}

// Turns the placement of an object's parent into the object's own.
void Descend(Placement& placement, const Object& object) {
    // An object without a Rect keeps its parent's box, though the matrix becomes its own. The
    // matrix is built from worldToScreen, not the parent's localToScreen, because WorldMatrix
    // already includes the parents. Box and matrix are set before Affect, so widgets there see the
    // object's own.
    if (const Rect* rect = RectOn(object))
        placement.box = rect->LocalBox();
    placement.localToScreen = placement.worldToScreen * object.WorldMatrix();
    for (const auto& component : object.Components())
        if (const Widget* widget = component->AsWidget(); widget && widget->IsActive())
            widget->Affect(placement);
}

// Groups reach into a nested canvas but masks do not, so that an open list can hang out of a scroll view.
Placement PlacementOnCanvas(const Object& object, bool isForDrawing) {
    // The object must be on a canvas, or `canvas` is null where it is dereferenced. A nested
    // canvas takes worldToScreen from the outermost one.
    const Canvas* canvas = CanvasOn(object);
    const bool isNested = object.Parent() && IsOnCanvas(*object.Parent());
    Placement placement = isNested ? PlacementOnCanvas(*object.Parent(), isForDrawing)
                                   : Placement{.worldToScreen = canvas->WorldToScreen(), .isForDrawing = isForDrawing};
    // Reset after the parents' masks and before the object's own widgets, so a mask on the canvas
    // object itself still applies.
    if (canvas)
        placement.clip = {Vec2(0), ScreenPixels()};
    Descend(placement, object);
    return placement;
}

// Parents come before children and siblings keep their order, so later visits lie in front. A
// faint object is skipped with its whole subtree, but only for drawing: hit tests still reach it.
// Nested canvases are left out because SortedCanvases lists them for a walk of their own.
void VisitTree(const Object& object, const Placement& placement, const Interface::Visitor& visit) {
    if (placement.isForDrawing && placement.tint.a < kFaintest)
        return;
    for (const auto& component : object.Components())
        if (Widget* widget = component->AsWidget(); widget && widget->IsActive())
            visit(*widget, placement);
    for (const Object* child : object.Children()) {
        if (child->IsActive() && !CanvasOn(*child)) {
            // A fresh copy for each child keeps one sibling's masks and groups off the next.
            Placement inner = placement;
            Descend(inner, *child);
            VisitTree(*child, inner, visit);
        }
    }
}

} // namespace

Object* Interface::Selected() const {
    return Shared<InputRouter>().Selected();
}

void Interface::Select(Object* object) {
    Shared<InputRouter>().Select(object);
}

Object* Interface::HitAt(Vec2 pixel) {
    Settle();
    Object* hit = nullptr;
    // Canvases and widgets run from back to front, so the last match is the frontmost.
    for (const Canvas* canvas : SortedCanvases())
        Walk(*canvas, false, [&](Widget& widget, const Placement& placement) {
            if (widget.CatchesPointer() && placement.takesPointer && placement.clip.Contains(pixel) &&
                placement.box.Contains(placement.ToLocal(pixel)))
                hit = &widget.GetObject();
        });
    return hit;
}

std::optional<Placement> Interface::PlacementOf(const Object& object) {
    if (!object.IsActive() || !IsOnCanvas(object))
        return std::nullopt;
    Settle();
    return SettledPlacementOf(object);
}

std::optional<Placement> Interface::SettledPlacementOf(const Object& object) const {
    if (!object.IsActive() || !IsOnCanvas(object))
        return std::nullopt;
    return PlacementOnCanvas(object, false);
}

Placement Interface::PlacementBelow(const Placement& parent, const Object& child) {
    Placement placement = parent;
    if (CanvasOn(child))
        placement.clip = {Vec2(0), ScreenPixels()};
    Descend(placement, child);
    return placement;
}

std::optional<Vec2> Interface::ScreenCenterOf(const Object& object) {
    const std::optional<Placement> placement = PlacementOf(object);
    return placement ? std::optional(placement->ToScreen(placement->box.Center())) : std::nullopt;
}

bool Interface::IsReachable(const Object& object) {
    const std::optional<Vec2> center = ScreenCenterOf(object);
    const Object* hit = center ? HitAt(*center) : nullptr;
    // Either may contain the other: the hit can be a part of the object, or a control around it.
    return hit && (hit->IsWithin(object) || object.IsWithin(*hit));
}

std::vector<Label*> Interface::VisibleLabels() {
    Settle();
    std::vector<Label*> labels;
    for (const Canvas* canvas : SortedCanvases())
        Walk(*canvas, true, [&](Widget& widget, const Placement& placement) {
            auto* label = dynamic_cast<Label*>(&widget);
            if (label && !label->Text().empty() && label->color.a >= kFaintest &&
                !placement.ScreenBox().Overlap(placement.clip).IsEmpty())
                labels.push_back(label);
        });
    return labels;
}

void Interface::PlaceAtPixel(Object& object, Vec2 pixel) {
    const Object* parent = object.Parent();
    if (!parent || !parent->GetInParents<Canvas>())
        throw std::logic_error(object.Path() + " is on no canvas");
    // The pixel is turned into the parent's space, where local positions are measured. A parent
    // whose x axis has shrunk to nothing on the screen has no such point, so the object stays put.
    if (const Placement placement = PlacementOnCanvas(*parent, false);
        glm::length(Vec2(placement.localToScreen[0])) > 0)
        object.SetLocalPosition({placement.ToLocal(pixel), 0});
}

void Interface::Settle() {
    // Canvases go first, so that rects they make stale are arranged in the same pass.
    for (const Ref<Canvas>& canvas : _canvases)
        canvas->FollowView();
    // The list is emptied before arranging, so a rect queued meanwhile lands in the new list and
    // waits for the next Settle instead of disturbing this loop.
    for (const Ref<Rect>& rect : std::exchange(_stale, {}))
        if (rect && rect->_isStale)
            rect->Arrange();
}

std::vector<Canvas*> Interface::SortedCanvases() const {
    struct Entry {
        Canvas* canvas;
        std::tuple<bool, bool, int, float, int> order;
    };
    const Mat4 toScreen = MainCameraToScreen();
    std::vector<Entry> entries;
    for (const Ref<Canvas>& canvas : _canvases) {
        const float depth = canvas->IsInWorld() ? (toScreen * Vec4(canvas->GetObject().Position(), 1)).z : 0;
        // False sorts before true: canvases in the world come first, and among them those that
        // scenery can hide. Depth is negated to put the farther one behind: 0.9 and 0.4 become
        // -0.9 and -0.4, so 0.9 is drawn first. The id settles ties, which keeps equal canvases
        // from swapping places between frames.
        entries.push_back(
            {canvas.Get(),
             {!canvas->IsInWorld(), !canvas->IsHiddenByScenery(), canvas->sortOrder, -depth, canvas->Id()}});
    }
    std::ranges::sort(entries, {}, &Entry::order);

    std::vector<Canvas*> canvases;
    for (const Entry& entry : entries)
        canvases.push_back(entry.canvas);
    return canvases;
}

void Interface::Walk(const Canvas& canvas, bool isForDrawing, const Visitor& visit) {
    VisitTree(canvas.GetObject(), PlacementOnCanvas(canvas.GetObject(), isForDrawing), visit);
}

} // namespace Engine
