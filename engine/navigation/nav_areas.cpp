/*
 * Turns an area's centre, size and shape, placed by its object's matrix, into a world outline, and
 * enters the area in the shared NavGround while it is enabled.
 */
#include "engine/navigation/nav_areas.h"

#include "engine/content/fields.h"
#include "engine/navigation/nav_ground.h"

namespace Engine {

void NavArea::Describe(Fields& fields) {
    fields("center", _center)("size", _size)("round", _round);
    if (_size.x <= 0 || _size.y <= 0)
        fields.Fail("size must be a width and a depth above 0");
}

Footprint NavArea::WorldFootprint() const {
    return Footprint::Make(GetObject().WorldMatrix(), _center, _size, _round);
}

void NavArea::OnEnable() {
    Shared<NavGround>().Add(*this);
}

void NavArea::OnDisable() {
    Shared<NavGround>().Remove(*this);
}

} // namespace Engine
