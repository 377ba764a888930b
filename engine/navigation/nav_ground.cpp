/*
 * Collects the enabled areas and hands their outlines to the meshes, building nothing until a mesh
 * is asked for. An entry keeps the outline last measured. A change marks the tiles under the old
 * and the new outline stale in both meshes, and the next Mesh call gathers the outlines again and
 * refreshes the stale tiles of the size asked for.
 */
#include "engine/navigation/nav_ground.h"

#include "engine/scene/object.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float kUnnoticedShift = 0.02f; // metres

} // namespace

// Measured later: whoever made the object usually places it next.
void NavGround::Add(NavArea& area) {
    _entries.push_back({area});
    _hasChanged = true;
}

void NavGround::Remove(const NavArea& area) {
    const auto entry = std::ranges::find_if(_entries, [&](const Entry& e) { return e.area == &area; });
    if (entry == _entries.end())
        return;
    Invalidate(entry->footprint);
    _entries.erase(entry);
}

void NavGround::Step() {
    for (Entry& entry : _entries) {
        const std::uint32_t version = entry.area->GetObject().PoseVersion();
        const bool moved = std::exchange(entry.poseVersion, version) != version;
        // Pose versions 5, 6, 7, 7 on successive steps measure once, on the last, so a moving area
        // does not make tiles stale at every step.
        if (std::exchange(entry.isMoving, moved) && !moved)
            Measure(entry);
    }
}

NavMesh& NavGround::Mesh(AgentSize size) {
    // Comes before the stale test, because measuring new entries is what marks their tiles.
    if (_hasChanged)
        Gather();
    NavMesh& mesh = _meshes[static_cast<int>(size)];
    if (mesh.IsStale())
        mesh.Refresh(_floors, _obstacles);
    return mesh;
}

Vec3 NavGround::OnFloor(Vec3 point) const {
    const auto floor = std::ranges::find_if(_floors, [&](const Footprint& f) { return f.Contains(point); });
    return {point.x, floor == _floors.end() ? 0 : floor->bounds.max.y, point.z};
}

void NavGround::Measure(Entry& entry) {
    entry.isNew = false;
    Footprint footprint = entry.area->WorldFootprint();
    if (footprint.IsCloseTo(entry.footprint, kUnnoticedShift))
        return;
    Invalidate(entry.footprint);
    Invalidate(footprint);
    entry.footprint = std::move(footprint);
}

void NavGround::Invalidate(const Footprint& footprint) {
    for (NavMesh& mesh : _meshes)
        mesh.Invalidate(footprint.bounds);
    _hasChanged = true;
}

void NavGround::Gather() {
    _floors.clear();
    _obstacles.clear();
    for (Entry& entry : _entries) {
        if (entry.isNew)
            Measure(entry);
        if (!entry.footprint.IsEmpty())
            (entry.area->IsFloor() ? _floors : _obstacles).push_back(entry.footprint);
    }
    // Highest first, so the first hit in OnFloor is the top floor.
    std::ranges::sort(_floors, std::greater(), [](const Footprint& floor) { return floor.bounds.max.y; });
    _hasChanged = false;
}

} // namespace Engine
