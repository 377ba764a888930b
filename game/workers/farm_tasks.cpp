/*
 * Builds the farmer's tasks from their steps and picks a target each time a task starts. The
 * target is handed to the first step before Enter, because that step reads it in its entrance.
 */
#include "game/workers/farm_tasks.h"

#include "framework/core/utilities/vector_extensions.h"
#include "game/workers/worker.h"
#include "game/workers/worker_task_handler.h"

namespace Game {

WorkerTaskState SteppingBackTask::TaskUpdate() {
    const WorkerTaskState state = WorkerTask::TaskUpdate();
    if (state != WorkerTaskState::Failed)
        return state;
    // With no earlier step to go back to, the failure stands and ends the task.
    return GoToPreviousAction() ? WorkerTaskState::Ongoing : WorkerTaskState::Failed;
}

CutGrass::CutGrass(Worker& owner) : SteppingBackTask(owner), _cut(AddAction<CutCollectableAction>()) {}

void CutGrass::OnTaskEntrance() {
    const Vec3 around = VectorExtensions::GetRandomPointAroundSphere(GetWorker().GetObject(), 0, kSearchRadius);
    // The search starts from a random point near the farmer, so farmers standing together can be
    // given different cells.
    _cut.SetCutableData(GetWorker().TaskHandler().GetClosestCutablePosition(around));
    Enter();
}

CarryGrassToCow::CarryGrassToCow(Worker& owner)
    : SteppingBackTask(owner), _collect(AddAction<CollectCollectableAction>()), _drop(AddAction<DropFarmItemAction>()) {
}

void CarryGrassToCow::OnTaskEntrance() {
    _collect.SetTargetCollectableItem(GetWorker().TaskHandler().GetClosestCollectableItem(GetWorker()));
    Enter();
}

} // namespace Game
