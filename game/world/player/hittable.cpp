/*
 * Sweeps a sphere and keeps the objects whose hittable takes a blow now.
 */
#include "game/world/player/hittable.h"

#include "engine/physics/physics.h"

namespace Game {

std::vector<Object*> HittablesAhead(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                    const std::vector<std::string>& layers) {
    std::vector<Object*> found;
    for (const RaycastHit& hit : Physics::SphereCastAll(origin, radius, direction, maxDistance, layers)) {
        // The limit counts objects kept, not colliders met, so walls or felled things in the way
        // use up no place.
        if (found.size() == kMaxHitsPerCast)
            break;
        Object& object = hit.collider->GetObject();
        if (const auto* hittable = object.Get<IHittable>(); hittable && hittable->IsHittable())
            found.push_back(&object);
    }
    return found;
}

} // namespace Game
