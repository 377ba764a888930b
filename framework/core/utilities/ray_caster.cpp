/*
 * Casts a ray or a line and turns the result into enter, stay and exit events by comparing the hit
 * collider with the one from the cast before. Both kinds of cast share that one remembered
 * collider, so each continues the contact the other left.
 */
#include "framework/core/utilities/ray_caster.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"

namespace VornikStudio {

void RayCaster::Describe(Fields& fields) {
    fields("direction", direction).Required("startTransform", startTransform)("endTransform", endTransform);
    fields("offset", offset)("rayLength", rayLength)("layerMask", layerMask);
    fields("onRayEnter", onRayEnter)("onRayStay", onRayStay)("onRayExit", onRayExit);
    fields.Method("CastRay", [this] { CastRay(); }).Method("CastLine", [this] { CastLine(); });
}

bool RayCaster::CastRay() {
    // The offset is added as it stands, not turned with the start object.
    return Report(Physics::Raycast(startTransform->Position() + offset, Axis(), rayLength, layerMask));
}

bool RayCaster::CastLine() {
    return Report(Physics::Linecast(startTransform->Position(), endTransform->Position(), layerMask));
}

LayerMask RayCaster::GetLayerMask(std::string_view layerName, LayerMask existingMask) {
    if (std::ranges::count(existingMask, layerName) == 0)
        existingMask.emplace_back(layerName);
    return existingMask;
}

Vec3 RayCaster::Axis() const {
    const Object& start = *startTransform;
    switch (direction) {
    case Direction::Forward: return start.Forward();
    case Direction::Backward: return -start.Forward();
    case Direction::Up: return start.Up();
    case Direction::Down: return -start.Up();
    }
    return start.Forward();
}

bool RayCaster::Report(const std::optional<RaycastHit>& hit) {
    const Ref<Collider> now = hit ? hit->collider : nullptr;
    // Stored before the events run, so a handler that casts again compares with the new collider.
    const Ref<Collider> previous = std::exchange(_previousCollider, now);
    if (now && now == previous) {
        onRayStay(*now);
    } else if (now) {
        // Moving from one collider straight to another reports the exit before the enter.
        if (previous)
            onRayExit(*previous);
        onRayEnter(*now);
    } else if (previous) {
        onRayExit(*previous);
    }
    return now != nullptr;
}

const RaycastHit* RaycastExtensions::FindClosestHit(std::span<const RaycastHit> hits, std::size_t hitCount) {
    const RaycastHit* closest = nullptr;
    // hitCount may exceed the span, so it is cut to the span's size before first is called.
    for (const RaycastHit& hit : hits.first(std::min(hitCount, hits.size())))
        if (!closest || hit.distance < closest->distance)
            closest = &hit;
    return closest;
}

} // namespace VornikStudio
