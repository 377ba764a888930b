/*
 * Turns a list of points into samples joined by straight pieces, with the running length kept
 * beside each sample. The constructor fills both lists once, and the queries only read them: they
 * find the piece by its distance, then work within it.
 */
#include "engine/splines/curve.h"

#include <glm/gtx/spline.hpp>

#include <algorithm>

namespace Engine {
namespace {

constexpr int kSmoothSamplesPerSpan = 16;

// Leans toward the longer side and is as short as the shorter one, so a long straight stays straight up to a bend.
Vec3 Tangent(Vec3 before, Vec3 point, Vec3 after) {
    // The ends of an open line repeat their own point as a neighbour, so the tangent there is the
    // whole first or last span.
    if (before == point || after == point)
        return after - before;
    return Direction(after - before) * std::min(glm::distance(before, point), glm::distance(point, after));
}

} // namespace

Curve::Curve(std::span<const Vec3> points, bool smooth, bool closed)
    : _samplesPerSpan(smooth ? kSmoothSamplesPerSpan : 1) {
    if (points.empty())
        return;

    const int count = static_cast<int>(points.size());
    // Open with 4 points, at(-1) is point 0 and at(4) is point 3; closed, they are points 3 and 0.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    const int spans = closed ? count : count - 1;
    for (int span = 0; span < spans; ++span) {
        const Vec3 leaving = Tangent(at(span - 1), at(span), at(span + 1));
        const Vec3 arriving = Tangent(at(span), at(span + 1), at(span + 2));
        for (int i = 0; i < _samplesPerSpan; ++i)
            _samples.push_back(glm::hermite(at(span), leaving, at(span + 1), arriving, float(i) / _samplesPerSpan));
    }
    // Each span leaves out its own end, so the last one is added here; on a closed line it is
    // point 0 again. Point k thus sits at sample k * _samplesPerSpan, as DistanceOfPoint expects.
    _samples.push_back(at(spans));

    _distances.push_back(0);
    for (std::size_t i = 1; i < _samples.size(); ++i)
        _distances.push_back(_distances.back() + glm::distance(_samples[i - 1], _samples[i]));
}

Vec3 Curve::PointAt(float distance) const {
    if (_samples.empty())
        return Vec3(0);
    if (distance >= Length() || _samples.size() == 1)
        return _samples.back();
    const std::size_t i = PieceAt(distance);
    const float length = _distances[i + 1] - _distances[i];
    // Repeated points make pieces of no length, which must not be divided by.
    return Lerp(_samples[i], _samples[i + 1], length > 0 ? (distance - _distances[i]) / length : 0);
}

Vec3 Curve::DirectionAt(float distance) const {
    if (_samples.size() < 2)
        return kForward;
    const std::size_t i = PieceAt(distance);
    return Direction(_samples[i + 1] - _samples[i]);
}

std::size_t Curve::PieceAt(float distance) const {
    // Needs two samples or more. Leaving the first and last distances out of the search keeps i +
    // 1 valid: with 0, 5, 9, a distance of 7 or 20 gives piece 1, and -1 gives piece 0.
    return std::upper_bound(_distances.begin() + 1, _distances.end() - 1, distance) - _distances.begin() - 1;
}

} // namespace Engine
