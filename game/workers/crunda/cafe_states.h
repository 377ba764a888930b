// The café worker's own states: looking for work beside its idle point, and throwing away what no shelf will take.
// Fetching and delivering are the shared errands of `pile_states.h`.
#pragma once

#include "framework/idle/storages/storage.h"
#include "game/workers/crunda/crunda_worker.h"

namespace Game {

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

class DropToGarbage : public CrundaWorkerState<CrundaWorker> {
public:
    static constexpr float kReachSquared = 3;

    using CrundaWorkerState::CrundaWorkerState;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override {}

private:
    Ref<TrashStorage> _storage;
    BaseStack* _stack = nullptr;
};

} // namespace Game
