// The third land's worker manager. Its workers need no task handler; it brings back at most three of each kind hired
// in earlier games, and makes café workers and farmers at random ones of their own spawn points.
#pragma once

#include "game/workers/farm_reach.h"
#include "game/workers/worker_manager.h"

namespace Game {

class CrundaWorkerManager : public WorkerManager {
public:
    static constexpr int kMaxSavedWorkersPerKind = 3;

    std::vector<Vec3> cafeWorkerSpawnPoints; // In the world.
    std::vector<Vec3> farmerSpawnPoints;

    void Describe(Fields& fields) override;
    void PrepareCharacters() override;

    // Each place its workers walk to is looked at once, the first time one is sent there.
    FarmReachCheck& ReachCheck() { return _reachCheck; }

protected:
    std::optional<Vec3> SpawnPlaceOf(const Worker* worker) const override;

private:
    FarmReachCheck _reachCheck;
};

} // namespace Game
