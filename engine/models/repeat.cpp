/*
 * Checks a recipe's way of repeating and works out one matrix for each copy. Describe lets through
 * just one of five layouts, so one loop in Copies does the placing, and a last pass varies what it
 * placed. Both draw on the same Dice, so changing the number or order of rolls changes existing
 * models.
 */
#include "engine/models/repeat.h"

#include <glm/gtx/transform.hpp>

#include <random>

namespace Engine {
namespace {

constexpr int kMostCopies = 10000;

// The standard distributions differ between libraries; this does not.
class Dice {
public:
    explicit Dice(int seed) : _bits(static_cast<std::uint32_t>(seed)) {}
    // The top 24 bits fit a float exactly: 0 gives -1, 1 << 23 gives 0, and the largest stays just
    // below 1.
    float Signed() { return static_cast<float>(_bits() >> 8) / (1 << 23) - 1; }

private:
    std::mt19937 _bits;
};

Mat4 Yawed(float degrees) {
    return glm::rotate(glm::radians(degrees), kUp);
}

// Of a few tries, the one farthest from the copies so far.
Vec3 FreePlace(const std::vector<Repeat::Copy>& copies, Vec2 area, Dice& dice) {
    constexpr int kTries = 6;
    Vec3 best{0};
    // Below any squared distance, so the first try is taken even on top of another copy.
    float bestRoom = -1;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const Vec3 place{dice.Signed() * area.x / 2, 0, dice.Signed() * area.y / 2};
        float room = std::numeric_limits<float>::max();
        for (const Repeat::Copy& copy : copies)
            room = std::min(room, SquaredDistance(place, copy.matrix[3]));
        if (room > bestRoom) {
            best = place;
            bestRoom = room;
        }
    }
    return best;
}

} // namespace

void Repeat::Describe(Fields& fields) {
    fields("count", count)("grid", grid)("step", step)("ring", ring)("radius", radius)("arc", arc)("axis", axis);
    fields("scatter", scatter)("area", area)("points", points)("vary", vary)("spin", spin)("jitter", jitter)("seed",
                                                                                                             seed);
    if ((count > 0) + (grid.x > 0) + (ring > 0) + (scatter > 0) + !points.empty() != 1)
        fields.Fail("expected one of count, grid, ring, scatter and points");
    if (std::max({count, ring, scatter}) > kMostCopies || grid.x * grid.y > kMostCopies)
        fields.Fail("that is too many copies");
    if (std::ranges::any_of(points, [](const auto& point) { return point.size() != 3 && point.size() != 4; }))
        fields.Fail("a point is [x, y, z] or [x, y, z, yaw]");
}

std::vector<Repeat::Copy> Repeat::Copies() const {
    std::vector<Copy> copies;
    const auto add = [&](const Mat4& matrix) { copies.push_back({matrix, static_cast<int>(copies.size())}); };
    Dice dice(seed);

    for (int index = 0; index < count; ++index)
        add(glm::translate(step * float(index)));
    // A row steps along both y and z, which makes stairs when both are set. Row + column as the
    // turn gives two colours a chequered pattern.
    for (int row = 0; row < grid.y; ++row)
        for (int column = 0; column < grid.x; ++column)
            copies.push_back({glm::translate(step * Vec3(column, row, row)), row + column});
    for (int index = 0; index < ring; ++index) {
        // On a full circle the last copy must not land on the first: 4 copies stand at 0, 90, 180
        // and 270 degrees. A shorter arc includes both ends: over 90 degrees they stand at 0, 30,
        // 60 and 90.
        const float degrees = arc * index / (arc >= 360 ? ring : std::max(ring - 1, 1));
        const Vec3 about = axis == Axis::x ? kRight : axis == Axis::y ? kUp : kForward;
        add(glm::rotate(glm::radians(degrees), about) * glm::translate((axis == Axis::z ? kUp : kForward) * radius));
    }
    for (int index = 0; index < scatter; ++index)
        add(glm::translate(FreePlace(copies, area, dice)));
    for (const std::vector<float>& point : points)
        add(glm::translate(Vec3(point[0], point[1], point[2])) * Yawed(point.size() > 3 ? point[3] : 0));

    for (Copy& copy : copies) {
        // Five numbers are rolled for each copy even where an amount is zero, so setting one
        // amount doesn't disturb the others.
        const Vec3 shift{dice.Signed(), dice.Signed(), dice.Signed()};
        const float yaw = dice.Signed() * spin.value_or(scatter > 0 ? 180 : 0);
        const float size = 1 + dice.Signed() * vary;
        // Read from the right: size and yaw act about the copy's own centre, and the jitter comes
        // last, along the shape's axes rather than the turned copy's.
        copy.matrix = glm::translate(shift * jitter) * copy.matrix * Yawed(yaw) * glm::scale(Vec3(size));
    }
    return copies;
}

} // namespace Engine
