// The farm's hired worker: it mows the fields with a mower of its own and carries what jumps out of them to the
// animals' troughs. The hire variant waits behind its hire zone; at later starts the manager makes a plain one.
#pragma once

#include "game/workers/fields/collectable_field.h"
#include "game/workers/worker.h"
#include "game/workers/worker_from_zone.h"

namespace Game {

class WorkerGrassCutter;

// Every field cutter among the worker's children, each told whose it is, so that it cuts whatever field the worker
// walks through.
std::vector<IFieldCutter<Worker>*> BindFieldCutters(Worker& worker);

class FarmerWorker : public Worker {
public:
    void Initialize() override;

    const std::vector<IFieldCutter<Worker>*>& FieldCutters() const { return fieldCutters; }
    WorkerGrassCutter* GrassCutter() const { return workerGrassCutter; }

protected:
    // Every cutter among its children; each cuts whatever field the farmer walks through.
    std::vector<IFieldCutter<Worker>*> fieldCutters;
    WorkerGrassCutter* workerGrassCutter = nullptr;

private:
    bool _hasTasks = false;
};

class FarmerFromGenericDropZone : public WorkerFromGenericDropZone<FarmerWorker, UpgradePanelTypes::Farm> {};

} // namespace Game
