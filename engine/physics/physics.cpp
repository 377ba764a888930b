/*
 * Answers every query with one sweep over the enabled colliders. A ray is a sphere of radius 0, a
 * linecast is a ray as long as the gap between its ends, and an overlap test is a sweep of length
 * 0. `SphereCastAll` brings the shapes up to date through `Contacts::Current`, so a collider moved
 * since the last physics step is met where it now stands.
 */
#include "engine/physics/physics.h"

#include "engine/physics/contacts.h"

#include <algorithm>

namespace Engine::Physics {
namespace {

bool IsOn(const LayerMask& layers, const Collider& collider) {
    return layers.empty() || std::ranges::find(layers, collider.GetObject().Layer()) != layers.end();
}

} // namespace

std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                      const LayerMask& layers) {
    direction = Direction(direction);
    std::vector<RaycastHit> hits;
    for (const Contacts::Entry& entry : Shared<Contacts>().Current()) {
        if (!IsOn(layers, *entry.collider))
            continue;
        if (const auto distance = entry.shape.Sweep(origin, radius, direction, maxDistance)) {
            constexpr float kBackOff = 0.001f; // metres; on a box's very face there is no outward direction
            const Vec3 center = origin + direction * *distance;
            hits.push_back({entry.collider, entry.shape.ClosestPoint(center),
                            entry.shape.NormalToward(center - direction * kBackOff), *distance});
        }
    }
    // The id settles ties, which gives a repeatable order. `OverlapSphere` depends on it entirely,
    // as all its hits are at distance 0.
    std::ranges::sort(hits, {}, [](const RaycastHit& hit) { return std::pair(hit.distance, hit.collider->Id()); });
    return hits;
}

std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, const LayerMask& layers) {
    std::vector<RaycastHit> hits = SphereCastAll(origin, 0, direction, maxDistance, layers);
    // An exact comparison works because `Sweep` returns the untouched starting 0 when it begins in
    // contact. That includes a start just outside the surface, within the touching tolerance.
    std::erase_if(hits, [](const RaycastHit& hit) { return hit.distance == 0; });
    return hits;
}

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, const LayerMask& layers) {
    const std::vector<RaycastHit> hits = RaycastAll(origin, direction, maxDistance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

// Equal ends find nothing: a sweep of length 0 can only hit at distance 0, and those hits are
// dropped.
std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, const LayerMask& layers) {
    return Raycast(from, to - from, glm::distance(from, to), layers);
}

// With no distance to travel, only what the sphere touches at the start is hit, so the direction
// does not matter.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, const LayerMask& layers) {
    std::vector<Ref<Collider>> colliders;
    for (const RaycastHit& hit : SphereCastAll(center, radius, kUp, 0, layers))
        colliders.push_back(hit.collider);
    return colliders;
}

} // namespace Engine::Physics
