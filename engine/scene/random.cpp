#include "engine/scene/random.h"

#include "engine/scene/world.h"

#include <random>

namespace Engine::Random {
namespace {

// The standard engines give the same numbers everywhere; its distributions do not, so the mapping is done here.
struct Generator {
    std::mt19937_64 engine;
};

std::uint64_t Next() {
    return Shared<Generator>().engine();
}

} // namespace

void Seed(std::uint64_t seed) {
    Shared<Generator>().engine.seed(seed);
}

int Range(int min, int maxExcluded) {
    if (maxExcluded <= min)
        return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExcluded) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

float Value() {
    constexpr int kBits = 24; // As many as a float holds exactly.
    return static_cast<float>(Next() >> (64 - kBits)) / static_cast<float>(1 << kBits);
}

Vec2 InsideUnitCircle() {
    for (;;) {
        const Vec2 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(point, point) <= 1)
            return point;
    }
}

Vec3 InsideUnitSphere() {
    for (;;) {
        const Vec3 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(point, point) <= 1)
            return point;
    }
}

} // namespace Engine::Random
