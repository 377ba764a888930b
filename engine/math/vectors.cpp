/*
 * Converts between angles and quaternions, and moves rotations, points and numbers by limited
 * steps. Facing and the vector StepToward take unit vectors from Direction, which gives zero for a
 * near-zero input and so spares them a division by almost nothing.
 */
#include "engine/math/vectors.h"

#include <glm/gtx/euler_angles.hpp>

#include <cmath>

namespace Engine {

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    Vec3 radians;
    // The Y, X, Z order matches the product in FromEuler, so the angles can be passed back to it.
    glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), radians.y, radians.x, radians.z);
    return glm::degrees(radians);
}

Quat Facing(Vec3 direction) {
    const Vec3 forward = Direction(direction);
    if (forward == Vec3(0))
        return kNoRotation;
    // Positive pitch looks down, so straight up (y = 1) gives -90 degrees. The clamp keeps
    // rounding errors inside the domain of asin.
    const float pitch = -std::asin(glm::clamp(forward.y, -1.0f, 1.0f));
    return glm::angleAxis(std::atan2(forward.x, forward.z), kUp) * glm::angleAxis(pitch, kRight);
}

float DegreesBetween(Quat a, Quat b) {
    // The dot is the cosine of half the angle, hence the doubling. A quaternion and its negative
    // are the same rotation, so the sign is dropped to measure the shorter way round.
    return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)));
}

Quat TurnToward(Quat from, Quat to, float maxDegrees) {
    const float degrees = DegreesBetween(from, to);
    // Rotations 90 degrees apart with a limit of 30 blend by a third. For a limit of zero or more,
    // equal rotations return early and never divide by zero.
    return degrees <= maxDegrees ? to : Slerp(from, to, maxDegrees / degrees);
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, glm::clamp(t, 0.0f, 1.0f)));
}

Vec3 StepToward(Vec3 from, Vec3 to, float maxDistance) {
    return glm::distance(from, to) <= maxDistance ? to : from + Direction(to - from) * maxDistance;
}

float StepToward(float from, float to, float maxDistance) {
    return from + glm::clamp(to - from, -maxDistance, maxDistance);
}

Vec3 Direction(Vec3 vector) {
    constexpr float kShortest = 1e-5f;
    const float length = glm::length(vector);
    return length < kShortest ? Vec3(0) : vector / length;
}

} // namespace Engine
