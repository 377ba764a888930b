// Vectors and rotations. Y is up, +Z is forward, +X is right; angles are degrees and yaw turns from +Z toward +X.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

// Rolls about Z, then pitches about X (positive looks down), then yaws about Y.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);

// The rotation whose forward is `direction`; none for a zero direction.
Quat Facing(Vec3 direction);
float DegreesBetween(Quat a, Quat b);
Quat TurnToward(Quat from, Quat to, float maxDegrees);

// Blends with `t` held to 0..1.
template <class T>
T Lerp(T from, T to, float t) {
    return glm::mix(from, to, glm::clamp(t, 0.0f, 1.0f));
}
Quat Slerp(Quat from, Quat to, float t);

Vec3 StepToward(Vec3 from, Vec3 to, float maxDistance);
float StepToward(float from, float to, float maxDistance);

// A unit vector, or zero for a vector too short to have a direction.
Vec3 Direction(Vec3 vector);

inline Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

inline float SquaredDistance(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b);
}

} // namespace Engine
