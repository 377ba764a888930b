/*
 * Wraps each placed object in a spawn point at start, then serves pointers to those points. A
 * caller gets the active ones from GetPoints and passes them to GetClosestAvailablePointFor. No
 * code here changes IsEmpty; that is left to whoever holds the pointers.
 */
#include "framework/core/utilities/spawner.h"

#include "engine/content/fields.h"

namespace VornikStudio {
namespace {

std::vector<SpawnPoint> Wrap(const std::vector<Ref<Object>>& transforms) {
    std::vector<SpawnPoint> points;
    for (const Ref<Object>& transform : transforms)
        points.push_back({.transform = transform});
    return points;
}

} // namespace

void Spawner::Describe(Fields& fields) {
    fields("place1SpawnPoints", place1SpawnPoints)("place2SpawnPoints", place2SpawnPoints);
}

void Spawner::OnStart() {
    _points[SpawnPlace::Place1] = Wrap(place1SpawnPoints);
    _points[SpawnPlace::Place2] = Wrap(place2SpawnPoints);
}

std::vector<SpawnPoint*> Spawner::GetPoints(SpawnPlace place) {
    std::vector<SpawnPoint*> active;
    // Before OnStart has run the place has no points and the result is empty. The pointers aim
    // into the stored vectors, so those must not be rebuilt while pointers are in use.
    for (SpawnPoint& point : _points[place])
        if (point.transform && point.transform->IsActive())
            active.push_back(&point);
    return active;
}

SpawnPoint* Spawner::GetClosestAvailablePointFor(Vec3 target, const std::vector<SpawnPoint*>& points) {
    SpawnPoint* closest = nullptr;
    float closestDistance = 0;
    for (SpawnPoint* point : points) {
        if (!point->IsEmpty || !point->transform)
            continue;
        const float distance = glm::distance(point->transform->Position(), target);
        if (!closest || distance < closestDistance) {
            closest = point;
            closestDistance = distance;
        }
    }
    return closest;
}

} // namespace VornikStudio
