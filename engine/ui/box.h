#pragma once

#include "engine/base/enum_names.h"
#include "engine/math/vectors.h"

namespace Engine {

// An upright rectangle: in an object's own layout units (y up), or in screen pixels (y down).
struct Box {
    Vec2 min{0};
    Vec2 max{0};

    static Box Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 At(Vec2 share) const { return min + Size() * share; } // (0, 0) is `min` and (1, 1) is `max`.
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }

    Box Grown(float margin) const { return {min - margin, max + margin}; }
    Box Moved(Vec2 offset) const { return {min + offset, max + offset}; }
    Box Overlap(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

// The middle of a side, a corner or the centre of a box.
enum class Align { Center, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };
ENGINE_ENUM_NAMES(Align, Center, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight)

// That point as a share of the box, for `Box::At`.
inline Vec2 ShareOf(Align align) {
    constexpr Vec2 kShares[] = {{0.5f, 0.5f}, {0, 0.5f}, {1, 0.5f}, {0.5f, 1}, {0.5f, 0},
                                {0, 1},       {1, 1},    {0, 0},    {1, 0}};
    return kShares[static_cast<int>(align)];
}

} // namespace Engine
