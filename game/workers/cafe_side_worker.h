// The café's hired worker: it carries bars to the counter and the milkshake machine, milkshakes to their window and
// the tables' garbage to the bin, wiping the tables on the way. The hire variant
// waits behind its hire zone and works once hired; at later starts the manager makes a plain one in its place.
#pragma once

#include "game/workers/worker.h"
#include "game/workers/worker_from_zone.h"

namespace Game {

class CarryGarbage;

class CafeSideWorker : public Worker {
public:
    void Initialize() override;
    // A garbage task left half-way must not keep its table claimed.
    void RequestingTask() override;

private:
    CarryGarbage* _garbageTask = nullptr;
};

class CafeSideWorkerFromGenericDropZone : public WorkerFromGenericDropZone<CafeSideWorker, UpgradePanelTypes::Cafe> {};

} // namespace Game
