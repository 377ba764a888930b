/*
 * Builds, joins and reshapes indexed triangle lists. Add and AddTriangle grow a mesh, the Append
 * methods join another one to it, and Subset and Facet renumber its vertices. The indices must
 * come in threes, because Transform and Facet step through them a triangle at a time.
 */
#include "engine/models/mesh.h"

#include <unordered_map>

namespace Engine {

void Vertex::Paint(Vec3 rgb) {
    // The clamp comes before the cast to bytes, so that a channel above 1 stops at 255 and does
    // not overflow.
    color = glm::u8vec4(glm::round(glm::clamp(rgb, 0.0f, 1.0f) * 255.0f), 255);
}

void Vertex::FixColor(Vec3 slotColor) {
    // With a range of 2, a stored brightness of 128 keeps the slot's colour nearly as it is, and
    // 255 doubles it until Paint clamps it.
    Paint(slotColor * Rgb() * kSlotBrightnessRange);
    slot = 0;
}

Bounds Mesh::Measure() const {
    Bounds bounds;
    // Going by the indices leaves out vertices that no triangle uses.
    for (const std::uint32_t index : indices)
        bounds.Include(vertices[index].position);
    return bounds;
}

Mesh Mesh::Subset(const std::vector<std::uint32_t>& corners) const {
    Mesh subset;
    std::unordered_map<std::uint32_t, std::uint32_t> renumbered;
    for (const std::uint32_t corner : corners) {
        // A repeated corner finds its earlier number: corners 7, 9, 7 become 0, 1, 0.
        const auto [entry, isNew] = renumbered.try_emplace(corner, subset.vertices.size());
        if (isNew)
            subset.vertices.push_back(vertices[corner]);
        subset.indices.push_back(entry->second);
    }
    return subset;
}

std::uint32_t Mesh::Add(Vec3 position, Vec3 normal) {
    vertices.push_back({position, Direction(normal)});
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    constexpr float kLeastArea = 1e-7f;
    const Vec3 corner = vertices[a].position;
    // The length of this cross product is twice the triangle's area, and its direction depends on
    // the order of the corners.
    const Vec3 face = glm::cross(vertices[b].position - corner, vertices[c].position - corner);
    if (glm::length(face) < kLeastArea)
        return;
    // Swapping two corners reverses the facing, so callers may pass the corners in either order.
    if (glm::dot(face, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0)
        std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

void Mesh::Append(const Mesh& other) {
    // Taken before the insertion: with 4 vertices already here, the other mesh's index 2 becomes
    // 6.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const std::uint32_t index : other.indices)
        indices.push_back(first + index);
}

void Mesh::Append(Mesh other, const Mat4& matrix) {
    other.Transform(matrix);
    Append(other);
}

void Mesh::Transform(const Mat4& matrix) {
    const Vec3 x = matrix[0], y = matrix[1], z = matrix[2];
    // This is the sign of the determinant: a scale of (-1, 1, 1) gives -1. A mirroring matrix
    // makes the cofactors point normals the wrong way and reverses the triangles' winding, so both
    // are turned back below.
    const bool mirrors = glm::dot(glm::cross(x, y), z) < 0;
    // Cofactors turn normals as the inverse transpose does, and exist for a flattened shape too.
    const glm::mat3 turn = glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * (mirrors ? -1.0f : 1.0f);
    for (Vertex& vertex : vertices) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.normal = Direction(turn * vertex.normal);
    }
    if (mirrors)
        for (std::size_t first = 0; first < indices.size(); first += 3)
            std::swap(indices[first], indices[first + 1]);
}

void Mesh::Facet() {
    std::vector<Vertex> corners;
    for (std::uint32_t& index : indices) {
        // Each corner gets a vertex of its own, since a shared vertex could not hold a different
        // normal for each face. A quad of 4 vertices and 6 indices ends with 6 vertices.
        corners.push_back(vertices[index]);
        index = static_cast<std::uint32_t>(corners.size() - 1);
    }
    for (auto corner = corners.begin(); corner != corners.end(); corner += 3) {
        const Vec3 face = glm::cross(corner[1].position - corner->position, corner[2].position - corner->position);
        corner[0].normal = corner[1].normal = corner[2].normal = glm::normalize(face);
    }
    vertices = std::move(corners);
}

} // namespace Engine
