// The café worker's own search for work beside its idle point, and where it throws away what no shelf will take.
// Fetching, delivering and emptying its hand into the bin are the shared errands of `pile_states.h`.
#pragma once

#include "game/workers/crunda/crunda_worker.h"

namespace Game {

class StorageReferences;

class SearchCafeTask : public CrundaWorkerState<CrundaWorker> {
public:
    static constexpr float kIdleReachSquared = 0.6f;
    static constexpr float kIdleSpreadX = 2; // Metres to either side of the spawn point.
    static constexpr float kIdleSpreadZ = 3;

    // Its idle point is chosen once, near one of the café workers' spawn points.
    explicit SearchCafeTask(CrundaWorker& owner);

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override {}

    Vec3 IdlePoint() const { return _idlePoint; }

private:
    void StopSleeping() const;

    Vec3 _idlePoint{0};
};

// Where the café worker throws what a full pile kept it waiting with: the land's bin.
Storage* TheBin(const StorageReferences& references, std::vector<Storage*>& open);

} // namespace Game
