#include "engine/rendering/dust_layer.h"

#include "engine/content/fields.h"
#include "engine/scene/roster.h"
#include "engine/scene/world.h"

namespace Engine {

void DustLayer::Describe(Fields& fields) {
    constexpr float kFinestSpacing = 0.2f; // Finer would cost more corners than the soft edge gains.
    fields("color", color)("alpha", alpha)("thickness", thickness)("lift", lift)("spacing", spacing);
    if (spacing < kFinestSpacing)
        fields.Fail("\"spacing\" is at least 0.2");
}

void DustLayer::OnEnable() {
    Shared<Roster<DustLayer>>().Add(*this);
}

void DustLayer::OnDisable() {
    Shared<Roster<DustLayer>>().Remove(*this);
}

} // namespace Engine
