// Questions about the walkable ground that the scene's `NavFloor`s and `NavObstacle`s make.
#pragma once

#include "engine/base/enum_names.h"
#include "engine/math/vectors.h"

#include <optional>
#include <vector>

namespace Engine {

// Each size has a mesh of its own, which keeps its radius away from every edge.
enum class AgentSize { Normal, Wide };
ENGINE_ENUM_NAMES(AgentSize, Normal, Wide)

constexpr float RadiusOf(AgentSize size) {
    return size == AgentSize::Wide ? 0.6f : 0.3f;
}

namespace Navigation {

// The nearest walkable point, if there is one within `maxDistance`.
std::optional<Vec3> Sample(Vec3 position, float maxDistance, AgentSize size = AgentSize::Normal);

// The corners to walk to, one after another. The last is the reachable point nearest `to`.
// Empty when there is no walkable ground near `from`.
std::vector<Vec3> PathCorners(Vec3 from, Vec3 to, AgentSize size = AgentSize::Normal);

} // namespace Navigation
} // namespace Engine
