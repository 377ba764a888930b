// Covers the paint mask on its object with swaying tufts, which shrink to stubble where the mask is painted.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

#include <optional>

namespace Engine {

class GrassTufts : public Component {
public:
    void Describe(Fields& fields) override;

    Color color{0.33f, 0.71f, 0.28f}; // At the roots.
    Color tipColor{0.75f, 0.9f, 0.38f};
    bool rainbow = false;       // Tips take their colour from where they stand.
    float height = 0.75f;       // metres
    float spacing = 0.33f;      // metres between tufts
    std::optional<Vec3> pusher; // Tufts lean away from this point in the world.

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
