/*
 * Makes a mesh for each particle shape up front, then places the living particles as instances of
 * them. The constructor turns an index of _shapes into a ParticleShape and Add turns it back, so
 * the enum must count from 0 without gaps, in the order of the array. The star and heart outlines
 * are one unit wide, so a particle's size can serve directly as the scale.
 */
#include "engine/rendering/particle_meshes.h"

#include "engine/models/primitives.h"
#include "engine/rendering/draw_batches.h"

#include <glm/gtx/transform.hpp>

namespace Engine {
namespace {

constexpr int kBallSides = 8;
constexpr int kRingSides = 12;

std::vector<Vec2> StarOutline() {
    constexpr int kPoints = 4;
    constexpr float kInner = 0.17f;
    std::vector<Vec2> outline;
    for (int corner = 0; corner < kPoints * 2; ++corner) {
        const float angle = glm::pi<float>() * float(corner) / kPoints;
        // Starts at the top and alternates long and short: (0, 0.5), then a corner 45 degrees on
        // at 0.17 from the centre.
        outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * (corner % 2 ? kInner : 0.5f));
    }
    return outline;
}

std::vector<Vec2> HeartOutline() {
    constexpr int kCorners = 24;
    constexpr float kWidth = 32; // of the curve below
    std::vector<Vec2> outline;
    for (int corner = 0; corner < kCorners; ++corner) {
        const float t = glm::two_pi<float>() * float(corner) / kCorners;
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // The curve spans -16 to 16 across and about -17 to 12 upward, so adding 2 roughly centres
        // it before it is scaled to a width of 1.
        outline.push_back(Vec2(x, y + 2) / kWidth);
    }
    return outline;
}

// A slip of paper, seen from both sides.
Mesh Flake() {
    Mesh top = Primitives::Plane({1, 0.6f}, 0);
    Mesh both = top;
    both.Append(top, glm::scale(Vec3(1, -1, 1)));
    return both;
}

Mesh ShapeMesh(ParticleShape shape) {
    switch (shape) {
    case ParticleShape::Ball: return Primitives::Sphere(Vec3(0.5f), kBallSides);
    case ParticleShape::Cube: return Primitives::Box(Vec3(1), 0.15f, 1, Vec2(1));
    case ParticleShape::Flake: return Flake();
    case ParticleShape::Star: return Primitives::Extrusion(StarOutline(), 0.15f, 0);
    case ParticleShape::Heart: return Primitives::Extrusion(HeartOutline(), 0.2f, 0.03f);
    case ParticleShape::Ring: return Primitives::Torus(0.4f, 0.1f, 360, kRingSides, 6);
    }
    // Reached by a value outside the enum, which gets an empty mesh.
    return {};
}

// For these shapes Add uses the camera's rotation and ignores the particle's own.
bool FacesCamera(ParticleShape shape) {
    return shape == ParticleShape::Star || shape == ParticleShape::Heart;
}

} // namespace

ParticleMeshes::ParticleMeshes() {
    for (std::size_t shape = 0; shape < _shapes.size(); ++shape)
        _shapes[shape] = std::make_unique<GpuMesh>(ShapeMesh(static_cast<ParticleShape>(shape)));
}

ParticleMeshes::~ParticleMeshes() = default;

void ParticleMeshes::Add(DrawBatches& batches, const std::vector<Particle>& particles, Quat cameraRotation,
                         Vec3 cameraPosition, const std::function<bool(const Bounds&)>& isSeen) {
    const Vec3 forward = cameraRotation * kForward;
    for (const Particle& particle : particles) {
        // What has shrunk or faded to nothing is dropped before the view test and costs no
        // instance.
        if (particle.size <= 0 || particle.color.a <= 0)
            continue;
        const Vec3 reach(particle.size * 0.5f);
        if (!isSeen({particle.position - reach, particle.position + reach}))
            continue;
        const Quat rotation = FacesCamera(particle.shape) ? cameraRotation : particle.rotation;
        // Read from right to left: scaled and turned about its own centre, then moved, so the
        // position is not scaled.
        const Instance instance{glm::translate(particle.position) * glm::mat4_cast(rotation) *
                                    glm::scale(Vec3(particle.size)),
                                particle.color.ToVec4()};
        GpuMesh& mesh = *_shapes[static_cast<std::size_t>(particle.shape)];
        // Depth is measured along the view, not as a distance: a particle 3 metres ahead and 4 to
        // the side has depth 3, not 5. The last argument marks it as see-through.
        batches.Add(mesh, instance, glm::dot(particle.position - cameraPosition, forward), particle.color.a < 1);
    }
}

} // namespace Engine
