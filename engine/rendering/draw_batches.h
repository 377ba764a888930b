// The draw calls of one pass, gathered before any is made: copies of one mesh share a call, posed or not. Opaque
// copies go front to back, so that the hidden parts of what lies behind are skipped early; see-through ones come
// last, blended, back to front. Calls are ordered the same way by their first copy.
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

    // `depth` is the distance along the camera's forward.
    void Add(GpuMesh& mesh, const Instance& instance, float depth = 0, bool isSeeThrough = false);
    void Clear();

    // With the program that reads them in use. See-through batches come last, blended and without writing depth,
    // unless they are left out, as the shadow pass does. The calls are handed to the driver in `parts` shares of
    // about equal triangles, each as soon as it is made: a software rasteriser draws one share while the next is sent.
    Totals Draw(bool withSeeThrough = true, int parts = 1);

private:
    struct Batch {
        GpuMesh* mesh = nullptr;
        std::vector<Instance> instances;
        bool isMirrored = false;
        bool isSeeThrough = false;
        std::vector<float> depths; // One for each instance.
    };

    Batch& SharedBatch(GpuMesh& mesh, bool isMirrored, bool isSeeThrough);
    static void Sort(Batch& batch);
    static void DrawOne(Batch& batch, Totals& totals);

    std::vector<Batch> _batches;
    // By whether the copies are mirror images, and whether they are see-through.
    std::unordered_map<const GpuMesh*, std::size_t> _shared[2][2];
};

} // namespace Engine
