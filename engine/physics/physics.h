// Casts and overlap tests against the enabled colliders, triggers included, as they stand at the moment of the call.
#pragma once

#include "engine/physics/collider.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

// The names of the layers to test; empty for all.
using LayerMask = std::vector<std::string>;

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

namespace Physics {

inline constexpr float kUnlimited = 1e6f; // metres

// A ray does not feel a collider that it starts inside. Lists of hits come nearest first.
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kUnlimited,
                                  const LayerMask& layers = {});
std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, const LayerMask& layers = {});
std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = kUnlimited,
                                   const LayerMask& layers = {});

// Everything the sphere touches on its way; what it overlaps at the start is hit at distance 0.
std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                      const LayerMask& layers = {});

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, const LayerMask& layers = {});

} // namespace Physics
} // namespace Engine
