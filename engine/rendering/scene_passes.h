// The two passes that draw gathered batches: depth from the sun into the shadow map, then the lit colours into
// whatever framebuffer is bound. The renderer runs them once a frame, with the frame's poses bound (pose_texture.h).
#pragma once

#include "engine/rendering/draw_batches.h"
#include "engine/rendering/gpu_program.h"

#include <cstddef>

namespace Engine {

class ShadowMap;

class ScenePasses {
public:
    ScenePasses(); // Needs a current context.

    // The still casters are drawn only when the map does not keep them already (see shadow_map.h), and
    // `stillSignature` changes with any of them. Leaves the shadow map's framebuffer bound.
    DrawBatches::Totals DrawShadows(ShadowMap& map, DrawBatches& still, std::size_t stillSignature, DrawBatches& moving,
                                    const Mat4& sunViewProjection);

    // Into the bound framebuffer, which has a depth buffer; `toViewer` points back along the camera's forward.
    DrawBatches::Totals DrawLit(const ShadowMap& map, DrawBatches& batches, const Mat4& viewProjection,
                                const Mat4& sunViewProjection, Vec3 toViewer);

private:
    GpuProgram _lit;
    GpuProgram _depth;
    int _litParts = 1; // See DrawBatches::Draw.
};

} // namespace Engine
