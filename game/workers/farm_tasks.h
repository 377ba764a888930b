// The farmer's two tasks. Both step back on a failed step instead of giving up at once, so a pick-up that leaves
// the back not yet full ends the task there, and the farmer asks for the next bundle.
#pragma once

#include "game/workers/farm_actions.h"

namespace Game {

// A failed step sends the task back to the one before; only a failure of the first step fails the task.
class SteppingBackTask : public WorkerTask {
public:
    using WorkerTask::WorkerTask;
    WorkerTaskState TaskUpdate() override;
};

// Walks to an uncut cell near where the farmer stands; its mower cuts on the way.
class CutGrass : public SteppingBackTask {
public:
    // How far from the farmer the point lies that the nearest uncut cell is sought from.
    static constexpr float kSearchRadius = 3;

    explicit CutGrass(Worker& owner);
    void OnTaskEntrance() override;

private:
    CutCollectableAction& _cut;
};

// Picks up the nearest free bundle and, once the back is full, feeds the lot to the least filled trough.
class CarryGrassToCow : public SteppingBackTask {
public:
    explicit CarryGrassToCow(Worker& owner);
    void OnTaskEntrance() override;

private:
    CollectCollectableAction& _collect;
    DropFarmItemAction& _drop;
};

} // namespace Game
