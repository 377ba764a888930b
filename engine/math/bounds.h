#pragma once

#include "engine/math/vectors.h"

#include <limits>

namespace Engine {

// A box along the world's axes. It starts empty and grows round what it is told to include.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return IsEmpty() ? Vec3(0) : (min + max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }

    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    // The bounds of this box after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const {
        if (IsEmpty())
            return {};
        const Vec3 center = matrix * Vec4(Center(), 1);
        const Vec3 half = Size() * 0.5f;
        const Vec3 reach = glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y +
                           glm::abs(Vec3(matrix[2])) * half.z;
        return {center - reach, center + reach};
    }
};

} // namespace Engine
