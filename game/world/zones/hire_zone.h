// The zone that hires the worker placed below it. When it becomes available the worker walks in and waits beside it;
// once it is paid, the worker leaves for its workplace and must take itself out of the zone, which shrinks away.
#pragma once

#include "game/world/zones/money_drop_zone.h"

namespace Engine {
class NavAgent;
}

namespace VornikStudio {
class CharacterModelHandler;
}

namespace Game {

class IDropZoneWorker {
public:
    virtual ~IDropZoneWorker() = default;

    virtual Object& Transform() = 0;
    virtual NavAgent& NavMeshAgent() = 0;
    virtual CharacterModelHandler& GetCharacterModelHandler() = 0;

    virtual void SetToAvailableState() = 0;           // It starts walking in.
    virtual void SetToAvailableProcessComplete() = 0; // It has arrived, and waits to be hired.
    virtual void GoToTargetWorkerPlace() = 0;
    virtual void TeleportToTargetWorkerPlace() = 0;
    virtual void SendBuyEvent(const ZoneData& zoneData) = 0;
    // Whether it can walk yet. A worker that its manager binds is not until then.
    virtual bool IsReadyToWalk() const { return true; }
};

class WorkerHireMeGenericDropZone : public MoneyDropZone {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void MakeAvailable(bool isCameraShowTarget, bool isSphereCasting) override;

private:
    void OnCreate() override;
    void OnStart() override;

    void SetZoneUI();
    Routine WorkerBecomesAvailable(bool isCameraFollow);
    void OnDropZoneBuy();

    Ref<IDropZoneWorker> _dropZoneWorker;
    Vec3 _spawnPosition{0}; // In the world: where the worker walks in from.
    Vec3 _startPosition{0};
    Quat _startRotation = kNoRotation;
    RoutineHandle _walkIn;
};

} // namespace Game
