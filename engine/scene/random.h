// The run's seeded randomness: the same seed and input repeat a run exactly.
#pragma once

#include "engine/math/vectors.h"

#include <cstdint>

namespace Engine::Random {

void Seed(std::uint64_t seed);

int Range(int min, int maxExcluded); // `min` when the range is empty.
float Range(float min, float max);
float Value(); // 0 to 1.
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();

// One element of a list that is not empty.
template <class List>
auto& Pick(List& list) {
    return list.at(Range(0, static_cast<int>(list.size())));
}

} // namespace Engine::Random
