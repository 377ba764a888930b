#include "engine/ui/bubbles.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/roster.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "engine/ui/view.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Engine {
namespace {

constexpr float kFaintest = 0.004f; // A bubble fainter than this is not seen, so it is in nobody's way.
// Moves are counted in pixels, up the screen at their length: a bubble hangs over what it is about, so it had better
// rise than slide aside, and slide than hang below.
constexpr float kSidewaysCost = 1.25f;
constexpr float kDownCost = 2;
constexpr std::size_t kSecondStepSeeds = 8;
constexpr float kFlattest = 1e-9f; // Square pixels that a unit square of a bubble covers, below which it is gone.

bool Overlap(const Box& a, const Box& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

Box Union(const Box& a, const Box& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

float Cost(Vec2 shift) {
    return kSidewaysCost * std::abs(shift.x) + (shift.y < 0 ? -shift.y : kDownCost * shift.y);
}

// The four moves that take `box`, already moved by `from`, just clear of `other` to its left, right, top or bottom.
void AddMovesClearOf(const Box& box, Vec2 from, const Box& other, std::vector<Vec2>& moves) {
    const Box moved = box.Moved(from);
    moves.push_back(from + Vec2(other.min.x - moved.max.x, 0));
    moves.push_back(from + Vec2(other.max.x - moved.min.x, 0));
    moves.push_back(from + Vec2(0, other.min.y - moved.max.y));
    moves.push_back(from + Vec2(0, other.max.y - moved.min.y));
}

// The least change to `move` that keeps `box`, moved by it, inside `bounds`; a box wider or taller than them keeps to
// their top left.
Vec2 KeptInside(const Box& box, Vec2 move, const Box& bounds) {
    const Box moved = box.Moved(move);
    const Vec2 under = glm::max(bounds.min - moved.min, Vec2(0));
    const Vec2 over = glm::min(bounds.max - moved.max, Vec2(0));
    return move + glm::max(under + over, bounds.min - moved.min);
}

// The cheapest move that leaves `box` over none of `taken` and inside `bounds`: first one step clear of a single box,
// then two; failing both, above them all or else below them all.
Vec2 FreeShift(const Box& box, const std::vector<Box>& taken, const Box& bounds) {
    const auto isFree = [&](Vec2 shift) {
        const Box moved = box.Moved(shift);
        return std::ranges::none_of(taken, [&](const Box& other) { return Overlap(moved, other); });
    };
    // The first found wins a tie, so that the same bubbles always settle the same way.
    const auto cheapestFree = [&](const std::vector<Vec2>& moves) {
        std::optional<Vec2> best;
        for (const Vec2& move : moves)
            if ((!best || Cost(move) < Cost(*best)) && isFree(move))
                best = move;
        return best;
    };
    const auto inside = [&](std::vector<Vec2> moves) {
        for (Vec2& move : moves)
            move = KeptInside(box, move, bounds);
        return moves;
    };
    if (isFree(Vec2(0)))
        return Vec2(0);

    std::vector<Vec2> firstMoves;
    for (const Box& other : taken)
        if (Overlap(box, other))
            AddMovesClearOf(box, Vec2(0), other, firstMoves);
    firstMoves = inside(std::move(firstMoves));
    if (const std::optional<Vec2> found = cheapestFree(firstMoves))
        return *found;

    // Two steps from the cheapest first steps only, so that a crowd costs the square of its size, not the cube.
    std::vector<std::pair<float, std::size_t>> cheapest;
    for (std::size_t i = 0; i < firstMoves.size(); ++i)
        cheapest.emplace_back(Cost(firstMoves[i]), i);
    std::ranges::sort(cheapest);
    cheapest.resize(std::min(cheapest.size(), kSecondStepSeeds));
    std::vector<Vec2> secondMoves;
    for (const auto& [cost, index] : cheapest)
        for (const Box& other : taken)
            if (Overlap(box.Moved(firstMoves[index]), other))
                AddMovesClearOf(box, firstMoves[index], other, secondMoves);
    if (const std::optional<Vec2> found = cheapestFree(inside(std::move(secondMoves))))
        return *found;

    float top = box.min.y;
    float bottom = box.max.y;
    for (const Box& other : taken) {
        top = std::min(top, other.min.y);
        bottom = std::max(bottom, other.max.y);
    }
    const std::vector<Vec2> lastMoves = inside({{0, top - box.max.y}, {0, bottom - box.min.y}});
    return cheapestFree(lastMoves).value_or(lastMoves.front());
}

} // namespace

// Bubble

void Bubble::Describe(Fields& fields) {
    fields("priority", _priority)("area", _area);
    fields.Status("shift", _shift);
}

void Bubble::OnEnable() {
    Shared<BubbleLayout>();
    Shared<Roster<Bubble>>().Add(*this);
}

void Bubble::OnDisable() {
    Shared<Roster<Bubble>>().Remove(*this);
}

std::optional<Box> Bubble::ScreenBox() const {
    Shared<Interface>().Settle();
    return SettledScreenBox();
}

// What is drawn of it, not its rectangles: a canvas that holds nothing to show at the moment is in nobody's way.
// Placements are carried down from each part to its children, since asking for each one alone climbs to its canvas
// every time, and this runs for every bubble every frame.
std::optional<Box> Bubble::SettledScreenBox() const {
    const Interface& interface = Shared<Interface>();
    std::optional<Box> covered;
    const auto cover = [&](const Object& part, const Placement* above, const auto& coverBelow) -> void {
        if (!part.IsActive())
            return;
        const std::optional<Placement> placement =
            above ? Interface::PlacementBelow(*above, part) : interface.SettledPlacementOf(part);
        // Groups only ever fade what is below them, so nothing under a faded-out part shows.
        if (placement && placement->tint.a < kFaintest)
            return;
        const Graphic* graphic = part.Get<Graphic>();
        const auto* label = dynamic_cast<const Label*>(graphic);
        if (placement && graphic && graphic->IsActive() && (!label || !label->Text().empty()) &&
            placement->tint.a * graphic->color.a >= kFaintest) {
            const Box box = placement->ScreenBox();
            if (!box.IsEmpty())
                covered = covered ? Union(*covered, box) : box;
        }
        for (const Object* child : part.Children())
            coverBelow(*child, placement ? &*placement : nullptr, coverBelow);
    };
    if (_area.empty())
        cover(GetObject(), nullptr, cover);
    for (const Ref<Object>& part : _area)
        if (part)
            cover(*part, nullptr, cover);
    return covered;
}

Vec2 Bubble::CurrentShift() const {
    return _written && GetObject().LocalPosition() == *_written ? _shift : Vec2(0);
}

// Within its own plane, which its canvas shows on the screen without turning it.
bool Bubble::MoveBy(Vec2 pixels) {
    Object& object = GetObject();
    const Canvas* canvas = object.GetInParents<Canvas>();
    if (!canvas)
        return false;
    const Mat4 toScreen = canvas->WorldToScreen() * object.WorldMatrix();
    const glm::mat2 axes{Vec2(toScreen[0]), Vec2(toScreen[1])};
    if (std::abs(glm::determinant(axes)) < kFlattest) // Scaled away to nothing.
        return false;
    object.SetPosition(object.ToWorld(Vec3(glm::inverse(axes) * pixels, 0)));
    return true;
}

// KeepClearOfBubbles

void KeepClearOfBubbles::Describe(Fields& fields) {
    fields("center", _center)("size", _size);
}

void KeepClearOfBubbles::OnEnable() {
    Shared<Roster<KeepClearOfBubbles>>().Add(*this);
}

void KeepClearOfBubbles::OnDisable() {
    Shared<Roster<KeepClearOfBubbles>>().Remove(*this);
}

std::optional<Box> KeepClearOfBubbles::ScreenBox() const {
    const Mat4 toScreen = MainCameraToScreen();
    std::optional<Box> covered;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f};
        const Vec4 screen = toScreen * Vec4(GetObject().ToWorld(_center + sign * _size), 1);
        if (screen.w <= 0 || std::abs(screen.z / screen.w) > 1)
            return std::nullopt;
        const Vec2 pixel = Vec2(screen) / screen.w;
        covered = covered ? Union(*covered, {pixel, pixel}) : Box{pixel, pixel};
    }
    return covered;
}

// BubbleLayout

std::vector<Vec2> BubbleLayout::Arrange(const std::vector<Box>& bubbles, const std::vector<Box>& kept, float gap,
                                        const std::optional<Box>& screen) {
    std::vector<Box> taken;
    for (const Box& box : kept)
        taken.push_back(box.Grown(gap));
    std::vector<Vec2> shifts;
    for (const Box& box : bubbles) {
        // A bubble that its owner put partly off the screen may stay as far off, but is moved no further out.
        const Box bounds =
            screen ? Box{glm::min(screen->min, box.min), glm::max(screen->max, box.max)}
                   : Box{Vec2(-std::numeric_limits<float>::infinity()), Vec2(std::numeric_limits<float>::infinity())};
        shifts.push_back(FreeShift(box, taken, bounds));
        taken.push_back(box.Moved(shifts.back()).Grown(gap));
    }
    return shifts;
}

void BubbleLayout::Step() {
    std::vector<Ref<Bubble>> bubbles = Shared<Roster<Bubble>>().All();
    std::ranges::sort(bubbles, [](const Ref<Bubble>& a, const Ref<Bubble>& b) {
        return std::pair(-a->Priority(), a->Id()) < std::pair(-b->Priority(), b->Id());
    });

    Shared<Interface>().Settle();
    std::vector<Ref<Bubble>> shown;
    std::vector<Box> unshifted;
    for (const Ref<Bubble>& bubble : bubbles) {
        if (const std::optional<Box> box = bubble->SettledScreenBox()) {
            shown.push_back(bubble);
            unshifted.push_back(box->Moved(-bubble->CurrentShift()));
        }
    }
    std::vector<Box> kept = std::exchange(_keptOnce, {});
    for (const Ref<KeepClearOfBubbles>& part : Shared<Roster<KeepClearOfBubbles>>().All())
        if (const std::optional<Box> box = part->ScreenBox())
            kept.push_back(*box);

    const float gap = kGap * PixelsPerLayoutUnit();
    const std::vector<Vec2> shifts = Arrange(unshifted, kept, gap, Box{Vec2(0), ScreenPixels()}.Grown(-gap));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        Bubble& bubble = *shown[i];
        const Vec2 current = bubble.CurrentShift();
        const Vec2 move = shifts[i] - current;
        bubble._shift = move == Vec2(0) || bubble.MoveBy(move) ? shifts[i] : current;
        bubble._written = bubble.GetObject().LocalPosition();
    }
}

} // namespace Engine
