// Coloured triangles, laid out as the renderer uploads them.
#pragma once

#include "engine/math/bounds.h"

#include <glm/gtc/type_precision.hpp>

#include <vector>

namespace Engine {

struct Vertex {
    static constexpr float kSlotBrightnessRange = 2;

    Vec3 position;
    Vec3 normal;
    glm::u8vec4 color{255}; // For a slot, its brightness as a share of the range above.
    std::uint8_t part = 0;
    std::uint8_t slot = 0; // Counted from 1; 0 for a fixed colour.
    std::uint8_t gloss = 0;
    std::uint8_t glow = 0;
    Vec2 stripes{0}; // Stripes from the shape's origin, and stripes a metre.

    void Paint(Vec3 rgb);
    Vec3 Rgb() const { return Vec3(color) / 255.0f; }
    void FixColor(Vec3 slotColor); // Stops following its slot.
};

// Seen from outside, a triangle's corners run clockwise.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    Bounds Measure() const;
    Mesh
    Subset(const std::vector<std::uint32_t>& corners) const; // Those triangles, and no vertex that they do not use.

    std::uint32_t Add(Vec3 position, Vec3 normal);
    // Faces the way its corners' normals do. One with no area is left out.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void Append(const Mesh& other);
    void Append(Mesh other, const Mat4& matrix);

    void Transform(const Mat4& matrix);
    void Facet();
};

} // namespace Engine
