// A grid lying on its object's XZ plane, centred on it, that remembers where a brush has passed: mown grass, wiped
// dust. Game code paints and reads it; the renderer shows it.
#pragma once

#include "engine/math/vectors.h"
#include "engine/scene/component.h"

#include <cstdint>

namespace Engine {

class PaintMask : public Component {
public:
    void Describe(Fields& fields) override;

    // A round brush with a soft rim. Height is ignored; the radius is in world units.
    void Paint(Vec3 worldPoint, float radius);
    // Blends every cell toward unpainted by `share` (0..1).
    void Regrow(float share);
    void Clear() { Regrow(1); }

    // From 0, untouched, to 1, painted: at one point (0 outside), and over the whole grid.
    float At(Vec3 worldPoint) const;
    float Coverage() const;

    // For drawing: rows run along +X, from -Z to +Z; 255 is painted. The version changes with the cells.
    Vec2 Size() const { return _size; }
    glm::ivec2 Resolution() const;
    const std::vector<std::uint8_t>& Cells() const;
    std::uint32_t Version() const { return _version; }

private:
    Vec2 ToGrid(Vec3 worldPoint) const;
    void FitToResolution() const;

    Vec2 _size{4};
    float _cellSize = 0.1f;
    // Made at first use, which may come before the object is first active. The amounts are exact, so that slow
    // regrowth in many small steps is not lost to rounding; the cells are what the renderer is shown of them.
    mutable std::vector<float> _amounts;
    mutable std::vector<std::uint8_t> _cells;
    std::uint32_t _version = 0;
};

} // namespace Engine
