// The meshes on the GPU, each under a key that says what it shows: a model's look, a merged group of scenery, a
// particle's shape. One that goes unused for a while is let go.
#pragma once

#include "engine/rendering/gpu_mesh.h"

#include <functional>
#include <memory>
#include <unordered_map>

namespace Engine {

class MeshCache {
public:
    // The mesh under `key`, made by `make` if it is not there yet.
    GpuMesh& Get(std::size_t key, const std::function<Mesh()>& make);

    // Ends a frame: lets go of what no frame has asked for in a while.
    void Sweep();

private:
    struct Entry {
        std::unique_ptr<GpuMesh> mesh;
        std::uint64_t lastUsed = 0;
    };

    std::unordered_map<std::size_t, Entry> _entries;
    std::uint64_t _frame = 0;
};

} // namespace Engine
