// Geometry of lines in a plane, for the shapes that are turned, extruded or filled from one.
#pragma once

#include "engine/math/vectors.h"

#include <glm/gtx/spline.hpp>

#include <algorithm>
#include <array>
#include <vector>

namespace Engine::Outline {

struct Point {
    Vec2 position;
    Vec2 normal; // To the right of the line's direction.
    Vec2 mitre;  // Moving along this shifts both neighbouring edges outward by one unit.
};

// A sharp corner appears twice, once with the normal of each edge.
std::vector<Point> WithNormals(const std::vector<Vec2>& line, bool closed);

// Drops repeated points and makes a closed line run anticlockwise.
void Tidy(std::vector<Vec2>& outline);

// Fills a tidy outline, which may be concave. Throws if it crosses itself so that it cannot be filled.
std::vector<std::array<std::uint32_t, 3>> Triangulate(const std::vector<Vec2>& outline);

// A curve through the points.
template <class Vector>
std::vector<Vector> Smoothed(const std::vector<Vector>& line, bool closed) {
    constexpr int kStepsPerSpan = 3;
    const int count = static_cast<int>(line.size());
    const auto at = [&](int index) { return line[closed ? (index + count) % count : std::clamp(index, 0, count - 1)]; };
    std::vector<Vector> curve;
    for (int span = 0; span < (closed ? count : count - 1); ++span)
        for (int step = 0; step < kStepsPerSpan; ++step)
            curve.push_back(
                glm::catmullRom(at(span - 1), at(span), at(span + 1), at(span + 2), float(step) / kStepsPerSpan));
    if (!closed)
        curve.push_back(line.back());
    return curve;
}

} // namespace Engine::Outline
