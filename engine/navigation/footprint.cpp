/*
 * Lays a rectangle or an ellipse on the ground as a convex polygon and tests points against it.
 * Make lists the corners in order round the outline, which Contains needs to walk its edges;
 * heights play no part in that test.
 */
#include "engine/navigation/footprint.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int kRoundCorners = 12;
constexpr float kSmallestArea = 1e-4f; // square metres

// Positive when `point` lies on one side of the edge from `a` to `b`, negative on the other.
float Side(Vec3 a, Vec3 b, Vec3 point) {
    return glm::cross(b - a, point - a).y;
}

} // namespace

Footprint Footprint::Make(const Mat4& toWorld, Vec3 center, Vec2 size, bool round) {
    const Vec3 middle = toWorld * Vec4(center, 1);
    const Vec3 right = Flat(Vec3(toWorld[0])) * size.x * 0.5f;
    const Vec3 forward = Flat(Vec3(toWorld[2])) * size.y * 0.5f;
    // Half-sides that are tiny or parallel enclose no area, and no side of an edge would then be
    // the inner one.
    if (glm::length(glm::cross(right, forward)) < kSmallestArea)
        return {};

    Footprint footprint;
    if (round) {
        for (int i = 0; i < kRoundCorners; ++i) {
            const float angle = glm::two_pi<float>() * i / kRoundCorners;
            footprint.corners.push_back(middle + right * std::cos(angle) + forward * std::sin(angle));
        }
    } else {
        footprint.corners = {middle - right - forward, middle - right + forward, middle + right + forward,
                             middle + right - forward};
    }
    for (const Vec3& corner : footprint.corners)
        footprint.bounds.Include(corner);
    return footprint;
}

bool Footprint::Contains(Vec3 point) const {
    if (point.x < bounds.min.x || point.x > bounds.max.x || point.z < bounds.min.z || point.z > bounds.max.z)
        return false;
    // The third corner shows which sign means inside, so the corners may run either way round, as
    // they do under a mirroring matrix. A point exactly on an edge gives zero and counts as
    // inside.
    const float inside = Side(corners[0], corners[1], corners[2]);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        if (Side(corners[i], corners[(i + 1) % corners.size()], point) * inside < 0)
            return false;
    }
    return true;
}

bool Footprint::IsCloseTo(const Footprint& other, float tolerance) const {
    // Compares corners pairwise, so the same outline begun at another corner doesn't match.
    return std::ranges::equal(corners, other.corners,
                              [&](Vec3 a, Vec3 b) { return SquaredDistance(a, b) <= tolerance * tolerance; });
}

} // namespace Engine
