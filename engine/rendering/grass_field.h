// Draws each GrassTufts component's patch as instances of one small mesh of blades: they sway, lean away from the
// pusher and shrink to stubble where the paint mask beside them is painted.
#pragma once

#include "engine/rendering/gpu_mesh.h"

#include <functional>
#include <memory>
#include <unordered_map>

namespace Engine {

class DrawBatches;
class GrassTufts;

class GrassField {
public:
    GrassField();
    ~GrassField();

    // Every enabled patch that `isSeen` accepts, at `seconds` on the game's clock.
    void Add(DrawBatches& batches, double seconds, const std::function<bool(const Bounds&)>& isSeen);

private:
    GpuMesh& TuftMesh(const GrassTufts& tufts);

    std::unordered_map<std::size_t, std::unique_ptr<GpuMesh>> _meshes; // By colours.
};

} // namespace Engine
