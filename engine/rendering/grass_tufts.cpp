/*
 * Reads a patch's settings and keeps it on the shared roster while enabled, which is where
 * GrassField finds it.
 */
#include "engine/rendering/grass_tufts.h"

#include "engine/content/fields.h"
#include "engine/scene/roster.h"
#include "engine/scene/world.h"

namespace Engine {

void GrassTufts::Describe(Fields& fields) {
    constexpr float kClosestSpacing = 0.1f;
    fields("color", color)("tipColor", tipColor)("rainbow", rainbow)("height", height)("spacing", spacing);
    // Halving the spacing makes four times the tufts, hence a floor.
    if (spacing < kClosestSpacing)
        fields.Fail("\"spacing\" is at least 0.1");
}

void GrassTufts::OnEnable() {
    Shared<Roster<GrassTufts>>().Add(*this);
}

void GrassTufts::OnDisable() {
    Shared<Roster<GrassTufts>>().Remove(*this);
}

} // namespace Engine
