// The draw calls of one pass, gathered before any is made: copies of one mesh share a call, while a posed model,
// which brings its part matrices, gets one of its own. See-through copies come last, blended, back to front within
// each call, and the calls by their furthest copy.
#pragma once

#include "engine/models/pose.h"
#include "engine/rendering/gpu_mesh.h"

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

class GpuProgram;

class DrawBatches {
public:
    using PartMatrices = std::array<Mat4, kMaxParts>;

    struct Totals {
        int triangles = 0;
        int drawCalls = 0;
    };

    // `depth` (along the camera's forward) orders the see-through ones, back to front.
    void Add(GpuMesh& mesh, const Instance& instance, bool isSeeThrough = false, float depth = 0);
    void AddPosed(GpuMesh& mesh, const Instance& instance, const PartMatrices& parts, bool isSeeThrough = false,
                  float depth = 0);
    void Clear();

    // With `program` in use. See-through batches come last, blended and without writing depth, unless they are
    // left out, as the shadow pass does.
    Totals Draw(GpuProgram& program, bool withSeeThrough = true);

private:
    struct Batch {
        GpuMesh* mesh = nullptr;
        std::vector<Instance> instances;
        std::unique_ptr<PartMatrices> parts;
        bool isMirrored = false;
        bool isSeeThrough = false;
        std::vector<float> depths; // Of the see-through instances.
    };

    Batch& SharedBatch(GpuMesh& mesh, bool isMirrored, bool isSeeThrough);
    static void SortBackToFront(Batch& batch);
    void DrawOne(GpuProgram& program, Batch& batch, Totals& totals);

    std::vector<Batch> _batches;
    // By whether the copies are mirror images, and whether they are see-through.
    std::unordered_map<const GpuMesh*, std::size_t> _shared[2][2];
};

} // namespace Engine
