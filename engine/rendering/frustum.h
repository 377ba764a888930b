// What a view-projection matrix can see, for throwing away what lies outside it before anything is drawn.
#pragma once

#include "engine/math/bounds.h"

#include <array>

namespace Engine {

class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    // False only for a box wholly outside; an empty box is never seen.
    bool Sees(const Bounds& box) const;

private:
    std::array<Vec4, 6> _planes; // Inside where dot(plane, (point, 1)) >= 0.
};

} // namespace Engine
