#pragma once

#include "engine/math/bounds.h"

#include <vector>

namespace Engine {

// A convex outline on the ground, in world space: a piece of floor, or what stands in the way on it.
struct Footprint {
    std::vector<Vec3> corners;
    Bounds bounds;

    // `size` is the width (x) and depth (z) of a rectangle, or of the ellipse inside it, before `toWorld` moves it.
    // Empty when it covers no ground.
    static Footprint Make(const Mat4& toWorld, Vec3 center, Vec2 size, bool round = false);

    bool IsEmpty() const { return corners.empty(); }
    bool Contains(Vec3 point) const;
    bool IsCloseTo(const Footprint& other, float tolerance) const;
};

} // namespace Engine
