/*
 * Binds the worker to the field cutters among its children on each initialization, and registers
 * its three tasks on the first one only.
 */
#include "game/workers/farmer_worker.h"

#include "game/workers/cafe_tasks.h"
#include "game/workers/farm_tasks.h"
#include "game/workers/fields/grass_cutter.h"
#include "game/workers/worker_manager.h"

namespace Game {

std::vector<IFieldCutter<Worker>*> BindFieldCutters(Worker& worker) {
    // Inactive children are searched too, so a cutter switched on later already knows its worker.
    std::vector<IFieldCutter<Worker>*> cutters =
        worker.GetObject().GetAllInChildren<IFieldCutter<Worker>>(Search::IncludeInactive);
    for (IFieldCutter<Worker>* cutter : cutters)
        cutter->SetReferences(worker);
    return cutters;
}

void FarmerWorker::Initialize() {
    Worker::Initialize();
    fieldCutters = BindFieldCutters(*this);
    workerGrassCutter = GetObject().GetInChildren<WorkerGrassCutter>(Search::IncludeInactive);
    if (_hasTasks)
        return;
    // Set before registering, so a repeated Initialize adds no second set.
    _hasTasks = true;
    RegisterTask<CutGrass>(WorkerTaskNames::kCutTargetCutable);
    RegisterTask<CarryGrassToCow>(WorkerTaskNames::kCarryTargetCutable);
    RegisterTask<NullTask>(WorkerTaskNames::kNone, SpotOf(Manager().farmIdleSpot));
}

} // namespace Game
