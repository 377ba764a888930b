// A soft layer of dust over the paint mask on its object. It greys whatever lies under it, fully where the mask is
// unpainted and not at all where a brush has passed, so painting the mask wipes the dust away. Its opacity as a
// whole fades in as the dust gathers. The renderer draws it as one see-through sheet of coloured corners.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace Engine {

class DustLayer : public Component {
public:
    Color color{0.71f, 0.65f, 0.57f}; // A warm dusty grey.
    float alpha = 0;                  // 0 clear, to 1 at its thickest.
    float thickness = 0.8f;           // The opacity of the thickest dust.
    float lift = 0.04f;               // Metres above its object, so that it lies over the ground.
    float spacing = 0.6f;             // Metres between the sheet's corners.

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
