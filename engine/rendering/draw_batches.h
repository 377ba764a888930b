// The draw calls of one pass, gathered before any is made: copies of one mesh share a call, posed or not. See-through
// copies come last, blended, back to front within each call, and the calls by their furthest copy.
#pragma once

#include "engine/rendering/gpu_mesh.h"

#include <unordered_map>
#include <vector>

namespace Engine {

class DrawBatches {
public:
    struct Totals {
        int triangles = 0;
        int drawCalls = 0;
    };

    // `depth` (along the camera's forward) orders the see-through ones, back to front.
    void Add(GpuMesh& mesh, const Instance& instance, bool isSeeThrough = false, float depth = 0);
    void Clear();

    // With the program that reads them in use. See-through batches come last, blended and without writing depth,
    // unless they are left out, as the shadow pass does.
    Totals Draw(bool withSeeThrough = true);

private:
    struct Batch {
        GpuMesh* mesh = nullptr;
        std::vector<Instance> instances;
        bool isMirrored = false;
        bool isSeeThrough = false;
        std::vector<float> depths; // Of the see-through instances.
    };

    Batch& SharedBatch(GpuMesh& mesh, bool isMirrored, bool isSeeThrough);
    static void SortBackToFront(Batch& batch);
    static void DrawOne(Batch& batch, Totals& totals);

    std::vector<Batch> _batches;
    // By whether the copies are mirror images, and whether they are see-through.
    std::unordered_map<const GpuMesh*, std::size_t> _shared[2][2];
};

} // namespace Engine
