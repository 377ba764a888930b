/*
 * Turns the local points into a world-space curve on request and keeps it until the object's pose
 * version changes.
 */
#include "engine/splines/spline.h"

#include "engine/content/fields.h"

namespace Engine {

void Spline::Describe(Fields& fields) {
    fields("points", _points)("smooth", _smooth)("closed", _closed);
}

const Curve& Spline::WorldCurve() const {
    const Object& object = GetObject();
    // `_curvePose` is empty at first, so the first call builds the curve.
    if (_curvePose != object.PoseVersion()) {
        _curvePose = object.PoseVersion();
        std::vector<Vec3> points;
        for (const Vec3& point : _points)
            points.push_back(object.ToWorld(point));
        _curve = Curve(points, _smooth, _closed);
    }
    return _curve;
}

} // namespace Engine
