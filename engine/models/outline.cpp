/*
 * Prepares flat outlines for making shapes. Tidy belongs before Triangulate, which accepts only
 * corners that turn anticlockwise or hardly at all. WithNormals can also take open lines. Turn
 * gives the sign that tells the two directions apart.
 */
#include "engine/models/outline.h"

#include <numeric>
#include <stdexcept>

namespace Engine::Outline {
namespace {

constexpr float kSharpestSmoothCorner = 0.64f; // The cosine of 50 degrees.
constexpr float kTolerance = 1e-7f;

// Twice the signed area of the triangle, positive when it runs anticlockwise: (0, 0), (1, 0), (0,
// 1) gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

Vec2 EdgeNormal(Vec2 from, Vec2 to) {
    // An edge from (0, 0) to (1, 0) gives (0, -1), to its right. On an anticlockwise outline that
    // is outward.
    return Direction({to.y - from.y, from.x - to.x, 0});
}

} // namespace

std::vector<Point> WithNormals(const std::vector<Vec2>& line, bool closed) {
    std::vector<Point> points;
    const std::size_t count = line.size();
    for (std::size_t index = 0; index < count; ++index) {
        const Vec2 here = line[index];
        Vec2 before = EdgeNormal(line[(index + count - 1) % count], here);
        Vec2 after = EdgeNormal(here, line[(index + 1) % count]);
        // An open line has no edge beyond its ends, so the one found by wrapping round is replaced
        // with the only real edge there.
        if (!closed && index == 0)
            before = after;
        if (!closed && index == count - 1)
            after = before;
        const float agreement = glm::dot(before, after);
        // At a square corner with normals (1, 0) and (0, 1) the mitre is (1, 1), which moves each
        // edge out by one unit. The floor of 0.3 keeps very sharp corners from growing long
        // spikes, at the price of a smaller shift there.
        const Vec2 mitre = (before + after) / std::max(1 + agreement, 0.3f);
        if (agreement < kSharpestSmoothCorner)
            points.insert(points.end(), {{here, before, mitre}, {here, after, mitre}});
        else
            points.push_back({here, glm::normalize(before + after), mitre});
    }
    return points;
}

void Tidy(std::vector<Vec2>& outline) {
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back())
        outline.pop_back();
    float area = 0;
    // Sums a fan of triangles from the first point. Parts outside a concave outline cancel out, so
    // the sign holds for the whole.
    for (std::size_t index = 2; index < outline.size(); ++index)
        area += Turn(outline[0], outline[index - 1], outline[index]);
    if (area < 0)
        std::ranges::reverse(outline);
}

std::vector<std::array<std::uint32_t, 3>> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<std::uint32_t, 3>> triangles;

    // Cuts off one corner after another that has no other point inside it.
    for (std::size_t at = 0, tries = 0; left.size() >= 3; at %= left.size()) {
        // Adding the size before subtracting 1 keeps the unsigned index from going below zero when
        // at is 0.
        const std::array corner{left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
        const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
        const auto isInside = [&](std::uint32_t index) {
            const Vec2 p = outline[index];
            // Points are compared by position, so one that coincides with a corner does not block
            // the cut. Points on an edge do.
            return p != a && p != b && p != c && std::min({Turn(a, b, p), Turn(b, c, p), Turn(c, a, p)}) >= 0;
        };
        const float turn = Turn(a, b, c);
        // A nearly straight corner is cut without looking for points inside, as its triangle has
        // almost no area.
        if (std::abs(turn) <= kTolerance || (turn > 0 && std::ranges::none_of(left, isInside))) {
            triangles.push_back(corner);
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
            // Each cut changes the neighbouring corners, so ones that failed before deserve
            // another try.
            tries = 0;
        } else if (++at, ++tries > left.size()) {
            // Reached after a full round of the remaining points without a cut, which would
            // otherwise repeat forever.
            throw std::runtime_error("an outline crosses itself");
        }
    }
    return triangles;
}

} // namespace Engine::Outline
