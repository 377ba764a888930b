/*
 * Projects points onto axes and lines, solves a throw for its starting velocity, and picks random
 * points on a ring. The ring is drawn once in two dimensions, and the public functions lay it on
 * the ground or on the screen plane.
 */
#include "framework/core/utilities/vector_extensions.h"

#include "engine/scene/object.h"
#include "engine/scene/random.h"

namespace VornikStudio::VectorExtensions {
namespace {

constexpr float kGravity = 9.81f; // Metres a second, each second.

// The point in the circle gives only a direction; its length is discarded and the second draw sets
// the distance.
Vec2 RandomRingOffset(float innerRadius, float outerRadius) {
    // Two statements, because the order of the draws decides what a seed gives.
    const Vec2 direction = XY(Direction(Vec3(Random::InsideUnitCircle(), 0)));
    return direction * Random::Range(innerRadius, outerRadius);
}

} // namespace

// The axis runs through the origin. For axis (0, 0, 2) and point (3, 4, 5) the result is (0, 0,
// 5). Pass `isNormalized` only for a unit axis: here it would give (0, 0, 20).
Vec3 NearestPointOnAxis(Vec3 axisDirection, Vec3 point, bool isNormalized) {
    const Vec3 axis = isNormalized ? axisDirection : Direction(axisDirection);
    return axis * glm::dot(point, axis);
}

// Shifts the line to the origin, projects there and shifts back.
Vec3 NearestPointOnLine(Vec3 lineDirection, Vec3 point, Vec3 pointOnLine, bool isNormalized) {
    return pointOnLine + NearestPointOnAxis(lineDirection, point - pointOnLine, isNormalized);
}

bool IsNaNOrInfinity(Vec3 vector) {
    return glm::any(glm::isnan(vector)) || glm::any(glm::isinf(vector));
}

Vec3 CalculateShootPhysics(Vec3 position, Vec3 target, float elevationDegrees) {
    // Level aim gives a zero vector without any calculation.
    if (elevationDegrees == 0)
        return Vec3(0);
    const float angle = glm::radians(elevationDegrees);
    const Vec3 offset = Flat(target - position);
    const float distance = glm::length(offset);
    // How far gravity must pull the throw below its straight line of aim by the time it is over
    // the target. At 45 degrees, 10 metres away and on equal height it is 10, so the level speed
    // is about 7 and the upward speed the same. A target above the line makes it negative, and the
    // root is then not a number.
    const float drop = distance * std::tan(angle) + position.y - target.y;
    const float levelSpeed = std::sqrt(0.5f * kGravity * distance * distance / drop);
    return (Direction(offset) + kUp * std::tan(angle)) * levelSpeed;
}

// Starts at the parent, so the object's own scale is left out. Scales multiply part by part, and
// rotations between ancestors are ignored.
Vec3 GetTrueScale(const Object& object, Vec3 size) {
    for (const Object* ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent())
        size *= ancestor->LocalScale();
    return size;
}

Vec3 GetRandomPointAroundSphere(Vec3 center, float innerRadius, float outerRadius) {
    const Vec2 offset = RandomRingOffset(innerRadius, outerRadius);
    return center + Vec3(offset.x, 0, offset.y);
}

Vec3 GetRandomPointAroundSphere(const Object& center, float innerRadius, float outerRadius) {
    return GetRandomPointAroundSphere(center.Position(), innerRadius, outerRadius);
}

Vec3 GetRandomPointOnUI(const Object& center, float innerRadius, float outerRadius) {
    return center.Position() + Vec3(RandomRingOffset(innerRadius, outerRadius), 0);
}

} // namespace VornikStudio::VectorExtensions
