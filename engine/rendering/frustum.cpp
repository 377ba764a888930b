/*
 * Takes the six clip planes out of a matrix and tests boxes against them.
 */
#include "engine/rendering/frustum.h"

namespace Engine {

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        // A visible point has -w <= x <= w, so w + x and w - x are both at least 0; likewise for y
        // and z.
        _planes[axis * 2] = rows[3] + rows[axis];
        _planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Sees(const Bounds& box) const {
    if (box.IsEmpty())
        return false;
    for (const Vec4& plane : _planes) {
        // The corner furthest along the plane's normal.
        const Vec3 corner = glm::mix(box.min, box.max, glm::greaterThanEqual(Vec3(plane), Vec3(0)));
        // Only the sign matters, so planes need no normalising.
        if (glm::dot(Vec3(plane), corner) + plane.w < 0)
            return false;
    }
    return true;
}

} // namespace Engine
