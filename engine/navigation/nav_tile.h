// Turns the floors and obstacles over one square of ground into a tile of the navigation mesh, with Recast.
// Tiles are flat, at height 0: NavMesh takes heights from the floors themselves, which keeps them exact.
#pragma once

#include "engine/navigation/footprint.h"

#include <span>

class dtNavMesh;

namespace Engine::NavTile {

inline constexpr float kCellSize = 0.1f; // metres
inline constexpr int kCells = 64;
inline constexpr float kSize = kCellSize * kCells;

// How far outside its square a footprint still shapes a tile.
float Reach(float agentRadius);

// Replaces the tile at column `x`, row `z` of `mesh`.
void Rebuild(dtNavMesh& mesh, int x, int z, float agentRadius, std::span<const Footprint> floors,
             std::span<const Footprint> obstacles);

} // namespace Engine::NavTile
