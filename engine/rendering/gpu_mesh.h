// A mesh in GPU memory, with a buffer of instances beside it so that many copies cost one draw call. The shaders in
// scene_shaders.h read this layout.
#pragma once

#include "engine/math/bounds.h"

#include <span>

namespace Engine {

struct Mesh;

// What differs between two copies of a mesh on screen.
struct Instance {
    Mat4 model{1};
    Vec4 tint{1};
    float scroll = 0;   // Metres that the stripes have slid.
    float poseRow = -1; // The row of the pose texture that holds its part matrices; -1 for a mesh at rest.
};

class GpuMesh {
public:
    // Thin things such as blades of grass show both faces, lit alike. Needs a current context.
    enum class Faces { Outside, Both };

    explicit GpuMesh(const Mesh& mesh, Faces faces = Faces::Outside);
    GpuMesh(const GpuMesh&) = delete;
    ~GpuMesh();

    int TriangleCount() const { return _indexCount / 3; }
    Faces ShownFaces() const { return _faces; }
    const Bounds& LocalBounds() const { return _bounds; }

    // One draw call for all of `instances`, with the program that should read them already in use.
    void Draw(std::span<const Instance> instances);

private:
    unsigned _vertexArray = 0;
    unsigned _vertices = 0;
    unsigned _indices = 0;
    unsigned _instances = 0;
    int _indexCount = 0;
    Faces _faces;
    std::size_t _instanceCapacity = 0;
    Bounds _bounds;
};

} // namespace Engine
