// The shapes that particles are drawn with, one mesh each, and the step that turns the living particles into
// instances of them.
#pragma once

#include "engine/effects/particle_system.h"
#include "engine/rendering/gpu_mesh.h"

#include <array>
#include <memory>

namespace Engine {

class DrawBatches;

class ParticleMeshes {
public:
    ParticleMeshes(); // Needs a current context.
    ~ParticleMeshes();

    // Those of `particles` that a box round them shows to `isSeen`. Stars and hearts turn to `cameraRotation`.
    void Add(DrawBatches& batches, const std::vector<Particle>& particles, Quat cameraRotation, Vec3 cameraPosition,
             const std::function<bool(const Bounds&)>& isSeen);

private:
    std::array<std::unique_ptr<GpuMesh>, 6> _shapes; // In the order of ParticleShape.
};

} // namespace Engine
