#pragma once

#include "engine/math/bounds.h"

#include <optional>

namespace Engine {

// A solid in world space: a box with a rounded skin. A sphere is a point with a skin and a capsule is a line with one,
// so the same few tests serve every collider.
struct Shape {
    Vec3 center{0};
    Quat rotation = kNoRotation;
    Vec3 halfSize{0};
    float radius = 0;

    // Scaled away to nothing: it touches nothing.
    bool IsEmpty() const { return radius <= 0 && halfSize == Vec3(0); }
    Bounds GetBounds() const;

    // The point of the solid nearest to `point`; `point` itself when it is inside.
    Vec3 ClosestPoint(Vec3 point) const;
    bool Overlaps(const Shape& other) const;

    // How far a sphere travels along the unit `direction` before it touches; 0 when it starts in touch.
    std::optional<float> Sweep(Vec3 origin, float sphereRadius, Vec3 direction, float maxDistance) const;

    // The outward direction of the surface nearest to `point`; zero for a point deep inside.
    Vec3 NormalToward(Vec3 point) const;

private:
    Vec3 ClosestCorePoint(Vec3 point) const;
};

} // namespace Engine
