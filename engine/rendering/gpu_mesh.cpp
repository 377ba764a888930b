/*
 * Uploads a mesh into GPU buffers once, and draws many copies of it from an instance buffer that
 * each Draw refills. The vertex array records the layout of both buffers, so drawing only has to
 * bind it. Attribute locations 0 to 5 read the vertex and 6 to 12 the instance, and the shader
 * must use the same numbers. Making, drawing and destroying all need a current context.
 */
#include "engine/rendering/gpu_mesh.h"

#include "engine/models/mesh.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace Engine {
namespace {

// OpenGL takes the offset into the bound buffer in the shape of a pointer.
void* At(std::size_t offset) {
    return reinterpret_cast<void*>(offset);
}

void FloatAttribute(GLuint location, GLint count, GLenum type, bool normalized, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, normalized ? GL_TRUE : GL_FALSE, stride, At(offset));
}

void InstanceAttribute(GLuint location, GLint count, std::size_t offset) {
    FloatAttribute(location, count, GL_FLOAT, false, sizeof(Instance), offset);
    // Steps once per copy instead of once per vertex.
    glVertexAttribDivisor(location, 1);
}

} // namespace

GpuMesh::GpuMesh(const Mesh& mesh, Faces faces)
    : _indexCount(static_cast<int>(mesh.indices.size())), _faces(faces), _bounds(mesh.Measure()) {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertices);
    glGenBuffers(1, &_indices);
    glGenBuffers(1, &_instances);
    glBindVertexArray(_vertexArray);

    // Each attribute remembers the buffer bound here when it is set, so the vertices must be bound
    // before these calls and the instances before theirs.
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)), mesh.vertices.data(),
                 GL_STATIC_DRAW);
    constexpr GLsizei kStride = sizeof(Vertex);
    FloatAttribute(0, 3, GL_FLOAT, false, kStride, offsetof(Vertex, position));
    FloatAttribute(1, 3, GL_FLOAT, false, kStride, offsetof(Vertex, normal));
    // Normalised: a byte of 255 reaches the shader as 1.0.
    FloatAttribute(2, 4, GL_UNSIGNED_BYTE, true, kStride, offsetof(Vertex, color));
    glEnableVertexAttribArray(3);
    // The integer variant hands over the part unconverted, as a whole number.
    glVertexAttribIPointer(3, 1, GL_UNSIGNED_BYTE, kStride, At(offsetof(Vertex, part)));
    static_assert(offsetof(Vertex, glow) == offsetof(Vertex, gloss) + 1, "gloss and glow are read as a pair");
    FloatAttribute(4, 2, GL_UNSIGNED_BYTE, true, kStride, offsetof(Vertex, gloss));
    FloatAttribute(5, 2, GL_FLOAT, false, kStride, offsetof(Vertex, stripes));

    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    // An attribute holds at most four floats, so the matrix takes one location per column, 6 to 9.
    for (GLuint column = 0; column < 4; ++column)
        InstanceAttribute(6 + column, 4, offsetof(Instance, model) + column * sizeof(Vec4));
    InstanceAttribute(10, 4, offsetof(Instance, tint));
    InstanceAttribute(11, 1, offsetof(Instance, scroll));
    InstanceAttribute(12, 1, offsetof(Instance, poseRow));

    // The vertex array records this binding itself, so it must be unbound before any other index
    // buffer is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(1, &_instances);
    glDeleteBuffers(1, &_indices);
    glDeleteBuffers(1, &_vertices);
    glDeleteVertexArrays(1, &_vertexArray);
}

void GpuMesh::Draw(std::span<const Instance> instances) {
    if (instances.empty() || _indexCount == 0)
        return;
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    const auto bytes = static_cast<GLsizeiptr>(instances.size_bytes());
    // The buffer grows but never shrinks: after 10 copies, 6 reuse it and 12 allocate it again.
    if (instances.size() > _instanceCapacity) {
        _instanceCapacity = instances.size();
        glBufferData(GL_ARRAY_BUFFER, bytes, instances.data(), GL_STREAM_DRAW);
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances.data());
    }
    glBindVertexArray(_vertexArray);
    glDrawElementsInstanced(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instances.size()));
    glBindVertexArray(0);
}

} // namespace Engine
