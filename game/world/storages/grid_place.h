// One place of a pile that lays its items side by side: where, seen from the pile's first slot, and whether it is free.
#pragma once

#include "engine/content/fields.h"
#include "game/prelude.h"

namespace Game {

struct GridPlace {
    Vec3 position{0};
    bool isAvailable = true;

    void Describe(Fields& fields) { fields("position", position)("isAvailable", isAvailable); }
};

} // namespace Game
