/*
 * Registers the tasks the café worker can be given, and gives back its claimed garbage pile when
 * it asks for the next one.
 */
#include "game/workers/cafe_side_worker.h"

#include "game/workers/cafe_tasks.h"
#include "game/workers/worker_manager.h"

namespace Game {

void CafeSideWorker::Initialize() {
    Worker::Initialize();
    // The garbage task doubles as the sign that the tasks are registered, so a repeated call does
    // not add them twice.
    if (_garbageTask)
        return;
    RegisterTask<CarryChocolateToSellingStand>(WorkerTaskNames::kChocolateToSellingStand);
    RegisterTask<NullTask>(WorkerTaskNames::kNone, SpotOf(Manager().cafeIdleSpot));
    _garbageTask = &RegisterTask<CarryGarbage>(WorkerTaskNames::kGarbage);
    RegisterTask<CarryChocolateToMilkshakeMachine>(WorkerTaskNames::kChocolateToMilkshakeMaker);
    RegisterTask<CarryMilkshakeToSellingStand>(WorkerTaskNames::kMilkshakeToSellingStand);
}

void CafeSideWorker::RequestingTask() {
    if (_garbageTask)
        _garbageTask->ReleaseClaim();
}

} // namespace Game
