// Vectors with one part changed, nearest points, random points on a ring, and the velocity of a throw.
#pragma once

#include "engine/math/color.h"
#include "engine/math/vectors.h"
#include "framework/core/prelude.h"

namespace Engine {
class Object;
}

namespace VornikStudio::VectorExtensions {

inline Vec2 XY(Vec3 vector) {
    return {vector.x, vector.y};
}

auto WithX(auto vector, float x) {
    vector.x = x;
    return vector;
}
auto WithY(auto vector, float y) {
    vector.y = y;
    return vector;
}
Vec3 WithZ(auto vector, float z) {
    return {vector.x, vector.y, z};
}
auto WithAddX(auto vector, float distance) {
    return WithX(vector, vector.x + distance);
}
auto WithAddY(auto vector, float distance) {
    return WithY(vector, vector.y + distance);
}
inline Vec3 WithAddZ(Vec3 vector, float distance) {
    return WithZ(vector, vector.z + distance);
}

Vec3 NearestPointOnAxis(Vec3 axisDirection, Vec3 point, bool isNormalized = false);
Vec3 NearestPointOnLine(Vec3 lineDirection, Vec3 point, Vec3 pointOnLine, bool isNormalized = false);
bool IsNaNOrInfinity(Vec3 vector);

// The velocity that, leaving at that elevation, lands on `target`. Its parts are not numbers when none can.
Vec3 CalculateShootPhysics(Vec3 position, Vec3 target, float elevationDegrees);

// `size` times the scale of every ancestor.
Vec3 GetTrueScale(const Object& object, Vec3 size);

// Between two radii: on level ground, and in the plane of the screen.
Vec3 GetRandomPointAroundSphere(Vec3 center, float innerRadius, float outerRadius);
Vec3 GetRandomPointAroundSphere(const Object& center, float innerRadius, float outerRadius);
Vec3 GetRandomPointOnUI(const Object& center, float innerRadius, float outerRadius);

} // namespace VornikStudio::VectorExtensions

namespace VornikStudio::ColorExtensions {

inline void SetAlpha(Color& color, float alpha) {
    color.a = alpha;
}
inline Color WithAlpha(Color color, float alpha) {
    SetAlpha(color, alpha);
    return color;
}

} // namespace VornikStudio::ColorExtensions
