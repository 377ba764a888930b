// Scenery marked static, merged into one mesh for each patch of ground, so that a field of fences and flowers costs a
// draw call or two. Each triangle goes to the patch under its middle, so a model as large as the land's roads is cut
// up too, and what lies out of view is left out of the frame. A patch is merged again only when one of its members
// moves, changes its look or comes or goes.
#pragma once

#include "engine/models/mesh.h"
#include "engine/rendering/gpu_mesh.h"

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

class ModelRenderer;

// Folds `value` into a signature of several, so that a change in any of them changes the whole.
inline std::size_t MixedSignature(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
}

class StaticScenery {
public:
    using Cell = std::pair<int, int>;

    struct Patch {
        std::unique_ptr<GpuMesh> casters;   // Models that cast shadows.
        std::unique_ptr<GpuMesh> receivers; // Ground, floors and paths, which only catch them.
        std::size_t signature = 0;
    };

    // Whether a renderer can be merged: a static one, opaque, with nothing that moves inside it.
    static bool CanMerge(const ModelRenderer& renderer);

    // Brings the patches up to date with exactly these renderers.
    void Update(const std::vector<const ModelRenderer*>& members);
    const std::map<Cell, Patch>& Patches() const { return _patches; }
    // Counts the updates that changed a patch: what was drawn of the scenery at one count still stands.
    std::uint64_t Version() const { return _version; }

private:
    // One member's triangles, placed in the world and cut up by patch, kept until it changes.
    struct Pieces {
        std::size_t signature = 0;
        bool castsShadow = false;
        std::map<Cell, Mesh> byCell;
        bool isSeen = false; // Among this update's members.
    };

    std::map<Cell, Patch> _patches;
    std::unordered_map<int, Pieces> _pieces; // By the renderer's id.
    std::uint64_t _version = 0;
};

} // namespace Engine
