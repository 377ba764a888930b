/*
 * Brings back and wires the third land's workers and picks where each appears. A spawn place
 * follows from the worker's dynamic type and is drawn from the point lists that the content fields
 * fill.
 */
#include "game/workers/crunda/crunda_worker_manager.h"

#include "engine/content/fields.h"
#include "engine/scene/random.h"
#include "game/workers/crunda/crunda_workers.h"

namespace Game {
namespace {

// An empty list gives no place, since there is nothing to pick from.
std::optional<Vec3> AnyOf(const std::vector<Vec3>& points) {
    return points.empty() ? std::nullopt : std::optional(Random::Pick(points));
}

} // namespace

void CrundaWorkerManager::Describe(Fields& fields) {
    WorkerManager::Describe(fields);
    fields("cafeWorkerSpawnPoints", cafeWorkerSpawnPoints)("farmerSpawnPoints", farmerSpawnPoints);
}

void CrundaWorkerManager::PrepareCharacters() {
    LinkHireRows();
    CreateSavedWorkers(kMaxSavedWorkersPerKind);
    InitializeWorkers();
}

// The casts match subclasses too; a worker of neither kind gets the idle spot.
std::optional<Vec3> CrundaWorkerManager::SpawnPlaceOf(const Worker* worker) const {
    if (dynamic_cast<const CrundaCafeWorker*>(worker))
        return AnyOf(cafeWorkerSpawnPoints);
    if (dynamic_cast<const CrundaFarmWorker*>(worker))
        return AnyOf(farmerSpawnPoints);
    return SpotOf(cafeIdleSpot);
}

} // namespace Game
