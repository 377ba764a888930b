/*
 * Answers where an agent can stand and how it gets from place to place, by querying a tiled Detour
 * mesh. Invalidate collects the tiles a change can reach; Refresh rebuilds them and raises the
 * version, which tells holders of a NavPoint to look it up again. Movement and path queries start
 * from a NavPoint, which Nearest supplies. Route tries a straight line first, then a corridor of
 * polygons, which Corners reduces to the turns that matter.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/navigation/nav_tile.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Engine {
namespace {

// Detour packs tile index, polygon index and salt into a 32-bit reference: 11 and 10 bits here
// leave 11 for the salt, and init fails with fewer than 10.
constexpr int kMaxTiles = 2048;
constexpr int kMaxPolygonsPerTile = 1024;
constexpr int kSearchNodes = 8192;
constexpr int kMaxCorridor = 512;
constexpr int kMaxCorners = 64;
constexpr int kMaxSlidePolygons = 32;
constexpr float kFirstSearchRadius = 0.5f; // metres
constexpr float kLongestSlide = 0.25f;     // metres; Detour's slide is made for short steps
constexpr float kAnyDistance = 200;        // metres

const dtQueryFilter kEverywhere;

int TileOf(float coordinate) {
    // Rounds down, so -0.1 falls in tile -1; a bare cast would put it in tile 0.
    return static_cast<int>(std::floor(coordinate / NavTile::kSize));
}

template <class Visit>
struct PolygonVisitor final : dtPolyQuery {
    explicit PolygonVisitor(Visit visit) : visit(visit) {}
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
        // for_each_n takes its own copy of `visit`, so a visitor must keep its results by
        // reference.
        std::for_each_n(polygons, count, visit);
    }
    Visit visit;
};

} // namespace

NavMesh::NavMesh(float agentRadius)
    : _agentRadius(agentRadius), _mesh(std::make_unique<dtNavMesh>()), _query(std::make_unique<dtNavMeshQuery>()) {
    const dtNavMeshParams params{{0, 0, 0}, NavTile::kSize, NavTile::kSize, kMaxTiles, kMaxPolygonsPerTile};
    if (dtStatusFailed(_mesh->init(&params)) || dtStatusFailed(_query->init(_mesh.get(), kSearchNodes)))
        throw std::runtime_error("the navigation mesh could not be created");
}

NavMesh::~NavMesh() = default;

void NavMesh::Invalidate(const Bounds& area) {
    if (area.IsEmpty())
        return;
    // With an agent radius of 0.5 the reach is 0.8, so an area from x 6.5 to 7 marks columns 0 and
    // 1: 5.7 / 6.4 and 7.8 / 6.4, rounded down.
    const float reach = NavTile::Reach(_agentRadius);
    for (int x = TileOf(area.min.x - reach); x <= TileOf(area.max.x + reach); ++x) {
        for (int z = TileOf(area.min.z - reach); z <= TileOf(area.max.z + reach); ++z)
            _staleTiles.emplace(x, z);
    }
}

void NavMesh::Refresh(std::span<const Footprint> floors, std::span<const Footprint> obstacles) {
    ++_version;
    for (const auto& [x, z] : std::exchange(_staleTiles, {}))
        NavTile::Rebuild(*_mesh, x, z, _agentRadius, floors, obstacles);
}

// Looks close by first and widens the search, since nearly every question is about a point on or beside the mesh.
template <class Accept>
std::optional<NavPoint> NavMesh::NearestWhere(Vec3 position, float maxDistance, Accept accept) const {
    position = Flat(position);
    maxDistance = std::min(maxDistance, kAnyDistance);
    // A limit of 5 is searched at 0.5, 2 and then 5.
    for (float radius = kFirstSearchRadius;; radius *= 4) {
        radius = std::min(radius, maxDistance);
        std::optional<NavPoint> nearest;
        // The query covers a square box, but only hits within the radius count: for one in the
        // box's corner, a nearer point could lie just outside a side.
        float best = radius * radius;
        PolygonVisitor visitor([&](dtPolyRef polygon) {
            Vec3 point;
            if (!accept(polygon) || dtStatusFailed(_query->closestPointOnPolyBoundary(polygon, &position.x, &point.x)))
                return;
            if (const float distance = SquaredDistance(Flat(point), position); distance <= best) {
                best = distance;
                nearest = {Flat(point), polygon};
            }
        });
        const Vec3 extents{radius, 1, radius};
        _query->queryPolygons(&position.x, &extents.x, &kEverywhere, &visitor);
        if (nearest || radius >= maxDistance)
            return nearest;
    }
}

std::optional<NavPoint> NavMesh::Nearest(Vec3 position, float maxDistance) const {
    return NearestWhere(position, maxDistance, [](dtPolyRef) { return true; });
}

NavPoint NavMesh::Slide(const NavPoint& from, Vec3 to) const {
    const Vec3 offset = Flat(to) - from.position;
    // An offset of 0.6 takes 3 steps of 0.2; a zero offset takes none and returns `from`.
    const int steps = static_cast<int>(std::ceil(std::min(glm::length(offset), kAnyDistance) / kLongestSlide));
    NavPoint point = from;
    for (int step = 0; step < steps; ++step) {
        const Vec3 wanted = point.position + offset / float(steps);
        std::array<dtPolyRef, kMaxSlidePolygons> visited;
        int count = 0;
        Vec3 reached;
        _query->moveAlongSurface(point.polygon, &point.position.x, &wanted.x, &kEverywhere, &reached.x, visited.data(),
                                 &count, kMaxSlidePolygons);
        // The last polygon visited is where this step ended, and the next one must start there.
        if (count > 0)
            point = {Flat(reached), visited[count - 1]};
    }
    return point;
}

bool NavMesh::IsClear(const NavPoint& from, Vec3 to) const {
    // Corners lie on the mesh's very edge, so a ray that is stopped in its last hair's breadth has arrived.
    constexpr float kArrived = 0.999f;
    to = Flat(to);
    dtRaycastHit hit{};
    return dtStatusSucceed(_query->raycast(from.polygon, &from.position.x, &to.x, &kEverywhere, 0, &hit)) &&
           hit.t >= kArrived;
}

std::vector<Vec3> NavMesh::Route(const NavPoint& from, Vec3 to) const {
    NavPoint goal = Nearest(to, kAnyDistance).value_or(from);
    if (IsClear(from, goal.position))
        return {goal.position};

    std::vector<unsigned> corridor = Corridor(from, goal);
    // For a goal it cannot reach, findPath still returns a corridor, to the polygon that came
    // closest, so the corridor's end has to be compared.
    if (corridor.empty() || corridor.back() != goal.polygon) {
        // The failed search has visited everything that can be reached.
        goal = NearestWhere(to, kAnyDistance, [&](dtPolyRef polygon) {
                   return _query->isInClosedList(polygon);
               }).value_or(from);
        // Only now may a new search start, since it wipes the closed list read above.
        corridor = Corridor(from, goal);
    }
    return Corners(from, goal.position, corridor);
}

std::vector<unsigned> NavMesh::Corridor(const NavPoint& from, const NavPoint& to) const {
    std::vector<unsigned> corridor(kMaxCorridor);
    int count = 0;
    _query->findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &kEverywhere, corridor.data(), &count,
                     kMaxCorridor);
    corridor.resize(count);
    return corridor;
}

std::vector<Vec3> NavMesh::Corners(const NavPoint& from, Vec3 to, std::span<const unsigned> corridor) const {
    std::array<Vec3, kMaxCorners> points;
    std::array<dtPolyRef, kMaxCorners> polygons;
    int count = 0;
    _query->findStraightPath(&from.position.x, &to.x, corridor.data(), static_cast<int>(corridor.size()), &points[0].x,
                             nullptr, polygons.data(), &count, kMaxCorners);

    // A corridor also bends round the corners of tiles in open ground; skip every corner that nothing calls for.
    std::vector<Vec3> corners;
    for (int at = 0; at < count - 1;) {
        int next = count - 1;
        // Tries the farthest point first: with 5 points, 0 is tested against 4, 3 and 2, and 1 is
        // taken untested, so the loop always advances.
        while (next > at + 1 && !IsClear({points[at], polygons[at]}, points[next]))
            --next;
        corners.push_back(Flat(points[next]));
        at = next;
    }
    // NavAgent takes an empty list for having no path, so there is always at least one corner.
    if (corners.empty())
        corners.push_back(from.position);
    return corners;
}

} // namespace Engine
