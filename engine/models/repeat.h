// Where the copies of a repeated shape go. Chance comes from the recipe's seed, so a model is always the same.
#pragma once

#include "engine/content/fields.h"

namespace Engine {

enum class Axis { x, y, z };
ENGINE_ENUM_NAMES(Axis, x, y, z)

struct Repeat {
    struct Copy {
        Mat4 matrix; // About the shape's place.
        int turn;    // Picks from a list of colours.
    };

    void Describe(Fields& fields);
    std::vector<Copy> Copies() const;

    int count = 0;
    Vec2 grid{0};
    Vec3 step{0};
    int ring = 0;
    float radius = 0;
    float arc = 360;
    Axis axis = Axis::y;
    int scatter = 0;
    Vec2 area{1};
    std::vector<std::vector<float>> points;

    float vary = 0;
    std::optional<float> spin;
    Vec3 jitter{0};
    int seed = 1;
};

} // namespace Engine
