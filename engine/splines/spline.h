// A track through points given in its object's space, for `SplineFollower`s to ride.
// Positions and distances are in the world, so they follow the object's pose and scale.
#pragma once

#include "engine/scene/component.h"
#include "engine/splines/curve.h"

namespace Engine {

class Spline : public Component {
public:
    void Describe(Fields& fields) override;

    const std::vector<Vec3>& Points() const { return _points; }

    const Curve& WorldCurve() const;
    float Length() const { return WorldCurve().Length(); }

private:
    std::vector<Vec3> _points;
    bool _smooth = true;
    bool _closed = false;

    mutable Curve _curve;
    mutable std::optional<std::uint32_t> _curvePose;
};

} // namespace Engine
