// The third land's two hired worker kinds. The café worker carries goods from the land's output piles to the shelves
// and converters that take them; the farm worker hits the cacao trees, carries their pods to the tile machine's hopper,
// refills its milk tank with bottles, and carries cookies from the farm's piles to the converters. Each has a variant
// that waits behind its hire zone and starts searching for work once it is hired.
#pragma once

#include "game/workers/crunda/crunda_worker.h"
#include "game/workers/worker_from_zone.h"

namespace Game {

class CollectCacao;
class WorkerHitter;

class CrundaCafeWorker : public CrundaWorker {
public:
    static constexpr float kCollectReachSquared = 0.72f;
    static constexpr float kDeliverReachSquared = 0.8f;
    static constexpr float kGarbageSeconds = 2.5f; // Waited in all at full piles before the load is thrown away.

protected:
    void RegisterStates(WorkerStateMachine& machine) override;
};

class CrundaFarmWorker : public CrundaWorker {
public:
    static constexpr float kCollectReachSquared = 0.5f;
    static constexpr float kDeliverReachSquared = 3;

    Ref<Object> workerBat; // Shown while it hits a tree.

    void Describe(Fields& fields) override;
    void SetReferences() override;

    WorkerHitter* Hitter() const { return _workerHitter; }
    CollectCacao& CollectCacaoState() const { return *_collectCacao; }

protected:
    void RegisterStates(WorkerStateMachine& machine) override;

private:
    WorkerHitter* _workerHitter = nullptr;
    CollectCacao* _collectCacao = nullptr;
};

class CrundaCafeWorkerFromDropZone : public WorkerFromGenericDropZone<CrundaCafeWorker, UpgradePanelTypes::Cafe> {};
class CrundaFarmWorkerFromDropZone : public WorkerFromGenericDropZone<CrundaFarmWorker, UpgradePanelTypes::Farm> {};

} // namespace Game
