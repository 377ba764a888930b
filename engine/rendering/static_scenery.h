// Scenery marked static, merged into one mesh for each patch of ground, so that a field of fences and flowers costs a
// draw call or two. A patch is merged again only when one of its members moves, changes its look or comes or goes.
#pragma once

#include "engine/rendering/gpu_mesh.h"

#include <map>
#include <memory>
#include <vector>

namespace Engine {

class ModelRenderer;

class StaticScenery {
public:
    struct Patch {
        std::unique_ptr<GpuMesh> casters;   // Models that cast shadows.
        std::unique_ptr<GpuMesh> receivers; // Ground, floors and paths, which only catch them.
        std::size_t signature = 0;
    };

    // Whether a renderer can be merged: a static one, opaque, with nothing that moves inside it.
    static bool CanMerge(const ModelRenderer& renderer);

    // Brings the patches up to date with exactly these renderers.
    void Update(const std::vector<const ModelRenderer*>& members);
    const std::map<std::pair<int, int>, Patch>& Patches() const { return _patches; }

private:
    std::map<std::pair<int, int>, Patch> _patches;
};

} // namespace Engine
