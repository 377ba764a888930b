// One place of a pile that lays its items side by side: where, seen from the pile's first slot, and whether it is free.
// Grid piles and money piles share it, with the helpers below.
#pragma once

#include "engine/content/fields.h"
#include "game/prelude.h"

#include <algorithm>
#include <vector>

namespace Game {

struct GridPlace {
    Vec3 position{0};
    bool isAvailable = true;

    void Describe(Fields& fields) { fields("position", position)("isAvailable", isAvailable); }
};

// An item nearer its place than this, squared in metres, is in place, and a re-arrangement leaves it be.
inline constexpr float kInPlaceSquared = 0.025f;

// Piles lay their items round and round the places; a pile without places lays every item on its first slot.
inline int GridPlaceCount(const std::vector<GridPlace>& places) {
    return std::max(static_cast<int>(places.size()), 1);
}
inline Vec3 GridPlaceOf(const std::vector<GridPlace>& places, int index) {
    return places.empty() ? Vec3(0) : places[static_cast<std::size_t>(index % GridPlaceCount(places))].position;
}

} // namespace Game
