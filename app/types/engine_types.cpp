#include "app/types/types.h"

#include "engine/audio/audio_source.h"
#include "engine/content/type_registry.h"
#include "engine/effects/paint_mask.h"
#include "engine/effects/particle_system.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_areas.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/splines/spline_follower.h"

namespace App {

void RegisterEngineTypes([[maybe_unused]] Engine::TypeRegistry& types) {
    // Grouped by folder.
    types.Add<Engine::AudioListener>();
    types.Add<Engine::AudioSource>();
    types.Add<Engine::Sound>();
    types.Add<Engine::PaintMask>();
    types.Add<Engine::ParticleSystem>();
    types.Add<Engine::NavAgent>();
    types.Add<Engine::NavFloor>();
    types.Add<Engine::NavObstacle>();
    types.Add<Engine::Collider>();
    types.Add<Engine::BoxCollider>();
    types.Add<Engine::CapsuleCollider>();
    types.Add<Engine::SphereCollider>();
    types.Add<Engine::HingeJoint>();
    types.Add<Engine::Rigidbody>();
    types.Add<Engine::Spline>();
    types.Add<Engine::SplineFollower>();
}

} // namespace App
