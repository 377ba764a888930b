#pragma once

#include "engine/navigation/footprint.h"

#include <memory>
#include <optional>
#include <set>
#include <span>

class dtNavMesh;
class dtNavMeshQuery;

namespace Engine {

// A place on a navigation mesh. It is good until the mesh's version changes.
struct NavPoint {
    Vec3 position;
    unsigned polygon = 0;
};

// Where an agent of one radius can stand, and the questions that Detour answers about it.
// The mesh is a plan seen from above: it ignores the heights it is given and answers at height 0.
class NavMesh {
public:
    explicit NavMesh(float agentRadius);
    ~NavMesh();

    // Notes that a floor or an obstacle over `area` came or went. Refresh then rebuilds only those tiles.
    void Invalidate(const Bounds& area);
    bool IsStale() const { return !_staleTiles.empty(); }
    void Refresh(std::span<const Footprint> floors, std::span<const Footprint> obstacles);
    unsigned Version() const { return _version; }

    std::optional<NavPoint> Nearest(Vec3 position, float maxDistance) const;

    // Goes from `from` toward `to`, sliding along whatever edge is in the way.
    NavPoint Slide(const NavPoint& from, Vec3 to) const;
    bool IsClear(const NavPoint& from, Vec3 to) const;

    // The corners after `from` on the way to the reachable point nearest `to`, which is the last of them.
    std::vector<Vec3> Route(const NavPoint& from, Vec3 to) const;

private:
    template <class Accept>
    std::optional<NavPoint> NearestWhere(Vec3 position, float maxDistance, Accept accept) const;
    std::vector<unsigned> Corridor(const NavPoint& from, const NavPoint& to) const;
    std::vector<Vec3> Corners(const NavPoint& from, Vec3 to, std::span<const unsigned> corridor) const;

    float _agentRadius;
    std::unique_ptr<dtNavMesh> _mesh;
    std::unique_ptr<dtNavMeshQuery> _query;
    std::set<std::pair<int, int>> _staleTiles;
    unsigned _version = 0;
};

} // namespace Engine
