#pragma once

#include "engine/math/vectors.h"

#include <span>
#include <vector>

namespace Engine {

// A line through a list of points, measured so that it can be travelled at an even speed.
// Splines and path tweens are built on it. Distances outside 0..Length() are held to the ends.
class Curve {
public:
    Curve() = default;
    Curve(std::span<const Vec3> points, bool smooth, bool closed = false);

    float Length() const { return _distances.empty() ? 0 : _distances.back(); }
    Vec3 PointAt(float distance) const;
    Vec3 DirectionAt(float distance) const;

    // How far along the line the point with that index lies.
    float DistanceOfPoint(int index) const { return _distances.at(index * _samplesPerSpan); }

private:
    // The sample that begins the piece on which `distance` lies.
    std::size_t PieceAt(float distance) const;

    std::vector<Vec3> _samples;
    std::vector<float> _distances;
    int _samplesPerSpan = 1;
};

} // namespace Engine
