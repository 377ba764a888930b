/*
 * Builds one square tile: it drops the old one, rasterises the floors and obstacles near the
 * square into a grid of cells, clears what is blocked, shrinks the rest by the agent's radius and
 * traces it into polygons for Detour. The grid extends past the square by a border, so that ground
 * just outside still shapes the tile's edge. A square left with no walkable ground gets no tile,
 * and a build step that fails throws.
 */
#include "engine/navigation/nav_tile.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Engine::NavTile {
namespace {

constexpr float kCellHeight = 1;
constexpr int kHeadroomCells = 3;
constexpr float kEdgeErrorCells = 1.1f;
constexpr int kSmallestIslandCells = 8;
constexpr int kMergedRegionCells = kCells * kCells;

int RadiusCells(float agentRadius) {
    return static_cast<int>(std::lround(agentRadius / kCellSize));
}

// Erosion also eats inward from the rim of the grid, so the border must be wider than the radius
// to spare the tile itself. A radius of 0.5 m gives 5 + 3 = 8 cells.
int BorderCells(float agentRadius) {
    return RadiusCells(agentRadius) + 3;
}

void Require(bool succeeded, const char* step) {
    if (!succeeded)
        throw std::runtime_error(std::string("the navigation mesh could not be built: ") + step);
}

template <class T>
auto Owned(T* made, void (*release)(T*)) {
    Require(made, "out of memory");
    return std::unique_ptr<T, void (*)(T*)>(made, release);
}

bool Touches(const Footprint& footprint, const Bounds& square) {
    return footprint.bounds.min.x <= square.max.x && footprint.bounds.max.x >= square.min.x &&
           footprint.bounds.min.z <= square.max.z && footprint.bounds.max.z >= square.min.z;
}

// Every cell that a footprint touches takes its area, so a fence thinner than a cell still blocks.
void Rasterize(rcContext& context, rcHeightfield& field, const Footprint& footprint, unsigned char area) {
    // Lowered by half a cell, the ground falls in the middle of the cell from -1 to 0 rather than
    // on a boundary; the top of that cell is height 0, where the tile has to lie.
    const auto corner = [&](std::size_t i) { return Flat(footprint.corners[i]) - kUp * (kCellHeight / 2); };
    // A fan from corner 0, which fills the outline because it is convex: four corners give 0 1 2
    // and 0 2 3.
    for (std::size_t i = 2; i < footprint.corners.size(); ++i) {
        const Vec3 a = corner(0), b = corner(i - 1), c = corner(i);
        Require(rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, area, field), "rasterising");
    }
}

void AddTile(dtNavMesh& mesh, int x, int z, float agentRadius, rcPolyMesh& polygons) {
    // Recast leaves the flags at 0, and Detour's default filter passes no polygon without a flag.
    std::fill_n(polygons.flags, polygons.npolys, 1);

    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.tileX = x;
    params.tileY = z;
    params.walkableHeight = kHeadroomCells * kCellHeight;
    params.walkableRadius = agentRadius;
    params.walkableClimb = kCellHeight;
    params.cs = kCellSize;
    params.ch = kCellHeight;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size), "packing a tile");
    // The mesh owns `data` only once the tile is in; after a failure it must be freed here, before
    // Require throws.
    const bool added = dtStatusSucceed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr));
    if (!added)
        dtFree(data);
    Require(added, "the floors cover too much ground");
}

} // namespace

float Reach(float agentRadius) {
    return BorderCells(agentRadius) * kCellSize;
}

void Rebuild(dtNavMesh& mesh, int x, int z, float agentRadius, std::span<const Footprint> floors,
             std::span<const Footprint> obstacles) {
    // addTile refuses a place that is taken, and the early returns below rely on the old tile
    // being gone.
    if (const dtTileRef old = mesh.getTileRefAt(x, z, 0))
        mesh.removeTile(old, nullptr, nullptr);

    const float reach = Reach(agentRadius);
    const Bounds square{{x * kSize - reach, -kCellHeight, z * kSize - reach},
                        {(x + 1) * kSize + reach, kCellHeight, (z + 1) * kSize + reach}};
    if (std::ranges::none_of(floors, [&](const Footprint& floor) { return Touches(floor, square); }))
        return;

    rcContext context(false);
    const int border = BorderCells(agentRadius);
    const int cells = kCells + 2 * border;
    const auto field = Owned(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *field, cells, cells, glm::value_ptr(square.min), glm::value_ptr(square.max),
                                kCellSize, kCellHeight),
            "height field");

    // Where spans coincide Recast keeps the higher area id, so obstacles get the higher one and are cleared afterwards.
    constexpr unsigned char kFloorArea = 1, kObstacleArea = 2;
    for (const auto& [footprints, area] : {std::pair(floors, kFloorArea), std::pair(obstacles, kObstacleArea)}) {
        for (const Footprint& footprint : footprints) {
            if (Touches(footprint, square))
                Rasterize(context, *field, footprint, area);
        }
    }
    const auto open = Owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, kHeadroomCells, 1, *field, *open), "compacting");
    // Done before the erosion, so that agents keep their radius from obstacles as they do from a
    // floor's edge.
    std::replace(open->areas, open->areas + open->spanCount, kObstacleArea, RC_NULL_AREA);

    Require(rcErodeWalkableArea(&context, RadiusCells(agentRadius), *open), "eroding");
    // Keeps the border out of the walkable regions, so the contours stop at the tile's own square.
    Require(rcBuildRegionsMonotone(&context, *open, border, kSmallestIslandCells, kMergedRegionCells), "regions");
    const auto contours = Owned(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, *open, kEdgeErrorCells, 0, *contours), "contours");
    if (contours->nconts == 0)
        return;
    const auto polygons = Owned(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons), "polygons");
    if (polygons->npolys > 0)
        AddTile(mesh, x, z, agentRadius, *polygons);
}

} // namespace Engine::NavTile
