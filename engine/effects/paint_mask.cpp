/*
 * Stores brush strokes as a float amount per cell, with a rounded byte copy for drawing. Painting
 * and regrowth update both arrays together and raise the version so that a reader can tell when to
 * fetch the bytes again. World points reach the grid through the object's transform, and the
 * arrays are sized on demand by whichever method needs them first.
 */
#include "engine/effects/paint_mask.h"

#include "engine/content/fields.h"

#include <cmath>
#include <numeric>
#include <utility>

namespace Engine {
namespace {

constexpr float kPainted = 255;
constexpr int kMaxCellsPerSide = 1024;
constexpr float kRimShare = 0.2f; // Of the brush's radius.

} // namespace

void PaintMask::Describe(Fields& fields) {
    fields("size", _size)("cellSize", _cellSize);
    // Coverage is worked out only for valid sizes, because the resolution divides by the cell
    // size.
    if (_size.x <= 0 || _size.y <= 0 || _cellSize <= 0)
        fields.Fail("size and cellSize must be above 0");
    else if (!fields.IsReading())
        fields.Status("coverage", Coverage());
}

void PaintMask::Paint(Vec3 worldPoint, float radius) {
    const Vec3 scale = glm::abs(GetObject().WorldScale());
    if (radius <= 0 || scale.x == 0 || scale.z == 0)
        return;
    const glm::ivec2 resolution = Resolution();
    FitToResolution();

    const Vec2 center = ToGrid(worldPoint);
    // The radius in cells, per axis, so the brush stays round in the world under uneven scale.
    // With size 4, 40 cells and scale 1, radius 1 reaches 10 cells; at scale 2 it reaches 5.
    const Vec2 reach = radius / Vec2(scale.x, scale.z) / _size * Vec2(resolution);
    const glm::ivec2 first = glm::clamp(center - reach, Vec2(0), Vec2(resolution));
    // An exclusive end. A brush wholly off the grid clamps to an empty range, so the loops do
    // nothing.
    const glm::ivec2 end = glm::clamp(center + reach + 1.0f, Vec2(0), Vec2(resolution));
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const float out = glm::length((Vec2(x, y) + 0.5f - center) / reach);
            // Full paint out to 0.8 of the radius, half at 0.9, none from 1 on.
            const float value = glm::clamp((1 - out) / kRimShare, 0.0f, 1.0f);
            // Paint only ever raises a cell, so the soft rim of a new stroke cannot wear away an
            // earlier one. The version rises once per raised cell and may jump far in one stroke.
            if (const int index = y * resolution.x + x; value > _amounts[index]) {
                _amounts[index] = value;
                _cells[index] = static_cast<std::uint8_t>(std::lround(value * kPainted));
                ++_version;
            }
        }
    }
}

void PaintMask::Regrow(float share) {
    const float kept = 1 - glm::clamp(share, 0.0f, 1.0f);
    bool hasChanged = false;
    for (std::size_t index = 0; index < _amounts.size(); ++index) {
        _amounts[index] *= kept;
        const auto cell = static_cast<std::uint8_t>(std::lround(_amounts[index] * kPainted));
        // The exchange must run for every cell, which `|=` ensures; a short-circuiting `||` would
        // stop storing bytes after the first change.
        hasChanged |= cell != std::exchange(_cells[index], cell);
    }
    if (hasChanged)
        ++_version;
}

float PaintMask::At(Vec3 worldPoint) const {
    const Vec2 cell = ToGrid(worldPoint);
    const glm::ivec2 resolution = Resolution();
    // Tested before the casts below, which would turn -0.5 into cell 0.
    const bool inside = cell.x >= 0 && cell.y >= 0 && cell.x < resolution.x && cell.y < resolution.y;
    FitToResolution();
    return inside ? _amounts[int(cell.y) * resolution.x + int(cell.x)] : 0;
}

float PaintMask::Coverage() const {
    FitToResolution();
    return std::accumulate(_amounts.begin(), _amounts.end(), 0.0f) / static_cast<float>(_amounts.size());
}

glm::ivec2 PaintMask::Resolution() const {
    // Size 200 with cells of 0.1 asks for 2000 a side and gets 1024, so real cells can be wider
    // than `_cellSize`. Other methods therefore convert by resolution, not by cell size.
    return glm::clamp(glm::round(_size / _cellSize), Vec2(1), Vec2(kMaxCellsPerSide));
}

const std::vector<std::uint8_t>& PaintMask::Cells() const {
    FitToResolution();
    return _cells;
}

void PaintMask::FitToResolution() const {
    const glm::ivec2 resolution = Resolution();
    const auto count = static_cast<std::size_t>(resolution.x) * resolution.y;
    _amounts.resize(count);
    _cells.resize(count);
}

// Drops the local height and moves the origin from the centre to the corner: with size 4 and 40
// cells, local x of -2 becomes 0 and 0 becomes 20.
Vec2 PaintMask::ToGrid(Vec3 worldPoint) const {
    const Vec3 local = GetObject().ToLocal(worldPoint);
    return (Vec2(local.x, local.z) / _size + 0.5f) * Vec2(Resolution());
}

} // namespace Engine
