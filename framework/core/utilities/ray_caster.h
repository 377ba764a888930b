// A ray that the scene casts and that reports, like a trigger, what it starts, keeps and stops hitting.
// Also the nearest of several hits.
#pragma once

#include "engine/base/enum_names.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "framework/core/prelude.h"

#include <span>

namespace VornikStudio {

class RayCaster : public Component {
public:
    enum class Direction { Forward, Backward, Up, Down };

    Direction direction = Direction::Forward;
    Ref<Object> startTransform;
    Ref<Object> endTransform;
    Vec3 offset{0}; // Added to the start.
    float rayLength = 1;
    LayerMask layerMask;

    Event<Collider&> onRayEnter;
    Event<Collider&> onRayStay;
    Event<Collider&> onRayExit;

    void Describe(Fields& fields) override;

    // From the start object plus `offset`, along one of its own axes, for `rayLength`. True when something is hit.
    bool CastRay();
    // From the start object to the end object.
    bool CastLine();

    static LayerMask GetLayerMask(std::string_view layerName, LayerMask existingMask = {});

private:
    bool Report(const std::optional<RaycastHit>& hit);
    Vec3 Axis() const;

    Ref<Collider> _previousCollider;
};

ENGINE_ENUM_NAMES(RayCaster::Direction, Forward, Backward, Up, Down)

namespace RaycastExtensions {

// Of the first `hitCount` hits, the nearest; the earlier of equals. Null when there is none.
const RaycastHit* FindClosestHit(std::span<const RaycastHit> hits, std::size_t hitCount);

} // namespace RaycastExtensions

} // namespace VornikStudio
