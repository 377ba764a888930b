// What the third land's two worker kinds share: a state machine in place of the task handler, its tick, and the
// few moves every state makes (walking to a point, judging arrival, finding a stack). Each kind registers its states
// the first time it is wired and then waits in "empty"; a plain worker starts searching at once, one behind a hire
// zone once it is hired.
#pragma once

#include "framework/idle/stacks/base_stack.h"
#include "game/workers/crunda/worker_state_machine.h"
#include "game/workers/worker.h"

namespace Game {

class CrundaWorkerManager;
class StorageReferences;

class CrundaWorker : public Worker {
public:
    WorkerStateMachine workerStateMachine;

    void Describe(Fields& fields) override;
    void Initialize() override;
    void SetWorkerManagerReference(WorkerManager& manager) override;
    void OnHired() override { SetState(WorkerStateMachine::SearchTask); }

    void SetState(std::string_view key) { workerStateMachine.SetState(key); }
    const std::string& StateKey() const { return workerStateMachine.CurrentStateKey(); }

    // The scene's directory of piles; a scene with third-land workers and none is a content mistake.
    StorageReferences& References() const;
    // The land's own manager when it is the third land's: it holds the spawn points.
    CrundaWorkerManager* CrundaManager() const;

    BaseStack* StackAt(StackPlaces place) const;
    BaseStack* Hand() const { return StackAt(StackPlaces::WorkerHand); }
    BaseStack* Back() const { return StackAt(StackPlaces::WorkerBack); }
    // The first of its stacks that carries what the pile holds first.
    BaseStack* StackFor(const Storage& pile) const;

    // Walks to `point`. A point off the walkable ground is still the target: the agent goes as near as it can, and
    // arrival is judged against the point itself.
    void WalkTo(Vec3 point);
    // Walks to a place of `owner` where it arrives within `reachSquared`; a place that the walkable ground does not
    // come that near is named in the log, once, since the worker would walk there for good.
    void WalkTo(const Object& owner, Vec3 point, float reachSquared);
    float SquaredDistanceTo(Vec3 point) const;
    // A pile's worker place, at the worker's own height.
    Vec3 InteractionPointOf(const Storage& pile) const;

protected:
    virtual void RegisterStates(WorkerStateMachine& machine) = 0;
    void OnUpdate() override;

private:
    bool _hasStates = false;
};

} // namespace Game
