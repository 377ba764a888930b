#include "engine/rendering/mesh_cache.h"

#include "engine/models/mesh.h"

namespace Engine {
namespace {

// Long enough that a model which blinks out for a moment is not uploaded again.
constexpr std::uint64_t kFramesKeptUnused = 300;

} // namespace

GpuMesh& MeshCache::Get(std::size_t key, const std::function<Mesh()>& make) {
    Entry& entry = _entries[key];
    if (!entry.mesh)
        entry.mesh = std::make_unique<GpuMesh>(make());
    entry.lastUsed = _frame;
    return *entry.mesh;
}

void MeshCache::Sweep() {
    ++_frame;
    std::erase_if(_entries, [this](const auto& entry) { return entry.second.lastUsed + kFramesKeptUnused < _frame; });
}

} // namespace Engine
