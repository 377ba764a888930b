/*
 * Treats every solid as a core box grown by a radius: a box has radius 0, a sphere a core of size
 * 0, and a capsule a core that is a line. Bounds, closest points, overlaps and sweeps all work on
 * the core first and then allow for the radius. Bullet is needed only for two cores that both have
 * some size.
 */
#include "engine/physics/shape.h"

#include "engine/physics/bullet_math.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace Engine {
namespace {

constexpr float kTouching = 1e-4f; // metres
constexpr int kMaxSweepSteps = 32;

// Bullet's constructor takes a collision margin off the half size, while the distance test leaves
// margins out. Setting the dimensions directly keeps the core exact, even where a side is 0.
struct CoreBox : btBoxShape {
    explicit CoreBox(Vec3 halfSize) : btBoxShape({1, 1, 1}) { setImplicitShapeDimensions(ToBullet(halfSize)); }
};

} // namespace

Bounds Shape::GetBounds() const {
    if (IsEmpty())
        return {};
    const Bounds core = Bounds{-halfSize, halfSize}.Transformed(glm::mat4_cast(rotation));
    return {center + core.min - radius, center + core.max + radius};
}

// Turns the point into the box's own frame, clamps it there and turns it back. A point inside the
// core is its own closest point.
Vec3 Shape::ClosestCorePoint(Vec3 point) const {
    return center + rotation * glm::clamp(glm::conjugate(rotation) * (point - center), -halfSize, halfSize);
}

Vec3 Shape::ClosestPoint(Vec3 point) const {
    return StepToward(ClosestCorePoint(point), point, radius);
}

// Needs a point outside the core, as one inside leaves no direction; `SphereCastAll` backs off for
// this reason.
Vec3 Shape::NormalToward(Vec3 point) const {
    return Direction(point - ClosestCorePoint(point));
}

bool Shape::Overlaps(const Shape& other) const {
    if (IsEmpty() || other.IsEmpty())
        return false;
    const float reach = radius + other.radius + kTouching;

    // Settles every pair with a sphere in it, and most pairs that overlap deeply.
    const Vec3 mine = ClosestCorePoint(other.ClosestCorePoint(center));
    if (SquaredDistance(mine, other.ClosestCorePoint(mine)) <= reach * reach)
        return true;
    // The core of a sphere is a single point, for which the distance just measured is exact, so
    // the answer is final.
    if (halfSize == Vec3(0) || other.halfSize == Vec3(0))
        return false;

    const CoreBox a(halfSize), b(other.halfSize);
    btGjkEpaSolver2::sResults result;
    const bool apart = btGjkEpaSolver2::Distance(&a, ToBullet(center, rotation), &b,
                                                 ToBullet(other.center, other.rotation), {1, 0, 0}, result);
    // When it finds no gap, Bullet reports either cores that penetrate or a search that failed;
    // only the first counts as an overlap.
    return apart ? result.distance <= reach : result.status == btGjkEpaSolver2::sResults::Penetrating;
}

// Advances to the plane that separates the two, again and again: a convex solid cannot be met before it.
std::optional<float> Shape::Sweep(Vec3 origin, float sphereRadius, Vec3 direction, float maxDistance) const {
    if (IsEmpty())
        return {};
    float travelled = 0;
    for (int step = 0; step < kMaxSweepSteps && travelled <= maxDistance; ++step) {
        const Vec3 point = origin + direction * travelled;
        const Vec3 toCore = ClosestCorePoint(point) - point;
        const float gap = glm::length(toCore) - radius - sphereRadius;
        // Contact at the start returns exactly 0. Past this test `toCore` is longer than the
        // tolerance, so it can be normalized.
        if (gap <= kTouching)
            return travelled;
        const float closing = glm::dot(direction, glm::normalize(toCore));
        if (closing <= 0)
            break;
        // A gap of 1 met at 60 degrees closes at 0.5 a metre, so the sphere may advance 2.
        // Head-on, one step reaches a flat face. A path that has not arrived after
        // `kMaxSweepSteps` counts as a miss.
        travelled += gap / closing;
    }
    return {};
}

} // namespace Engine
