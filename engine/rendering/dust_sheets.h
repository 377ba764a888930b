// Draws each DustLayer as a sheet over its paint mask: a grid of corners whose opacity follows the mask, rebuilt
// only when the mask changes, in tiles that the camera culls one by one. Corners where the dust is wiped away drop out
// with their triangles, so a clean land costs nothing to draw.
#pragma once

#include "engine/rendering/gpu_mesh.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

class DrawBatches;
class DustLayer;

class DustSheets {
public:
    DustSheets();
    ~DustSheets();

    // Every enabled layer that `isSeen` accepts; `depthOf` gives a bounds' distance along the view.
    void Add(DrawBatches& batches, const std::function<bool(const Bounds&)>& isSeen,
             const std::function<float(const Bounds&)>& depthOf);

private:
    struct Sheet {
        std::vector<std::unique_ptr<GpuMesh>> tiles; // Those where something of the layer shows.
        std::uint32_t version = 0;
        Vec3 scale{0};
        bool isBuilt = false;
        std::int64_t lastSeenFrame = 0;
    };

    void Rebuild(Sheet& sheet, const DustLayer& layer);

    std::unordered_map<int, Sheet> _sheets; // By the layer's id.
};

} // namespace Engine
