/*
 * Chains worker actions into the super worker's chores. Constructors fix the order of the steps,
 * and entering a task picks that run's targets before `Enter` starts it.
 */
#include "game/workers/super/super_tasks.h"

#include "game/workers/worker.h"
#include "game/workers/worker_task_handler.h"
#include "game/world/cafe/table_garbage_storage.h"

namespace Game {

SuperCarryChocolateToSellingStand::SuperCarryChocolateToSellingStand(Worker& owner)
    : CarryChocolateToSellingStand(owner) {
    // The base constructor has already queued its own steps, so the emptying is put in front of
    // them.
    _actions.insert(_actions.begin(), std::make_unique<SuperDropWithoutFullCheck>());
    _goToSource.isWatching = true;
}

// Members are initialised in the order the header declares them, so moving those fields would
// reorder the steps.
SuperCarryGarbage::SuperCarryGarbage(Worker& owner)
    : WorkerTask(owner), _goToPile(AddAction<GoToOutputStorage>()), _collect(AddAction<CollectGarbageAction>()),
      _goToTrash(AddAction<GoToTargetAction>()), _drop(AddAction<DropGarbageAction>()) {}

void SuperCarryGarbage::Initialize() {
    _trashStorage = GetWorker().TaskHandler().trashStorage;
}

void SuperCarryGarbage::OnTaskEntrance() {
    // One pile for both steps, so that it collects where it walked to.
    TableGarbageStorage* pile = GetWorker().TaskHandler().GetAvailableTableGarbageStorage();
    _goToPile.SetStorage(pile);
    _collect.garbageStorage = pile;
    _goToTrash.SetTargetPosition(_trashStorage ? std::optional(_trashStorage->GetObject().Position()) : std::nullopt);
    _drop.trashStorage = _trashStorage.Get();
    Enter();
}

SuperCarryGrassToCow::SuperCarryGrassToCow(Worker& owner)
    : SteppingBackTask(owner), _collect(AddAction<SuperCollectFieldItem>()) {
    AddAction<SuperDropFarmItem>();
}

void SuperCarryGrassToCow::OnTaskEntrance() {
    _collect.SetTargetCollectableItem(GetWorker().TaskHandler().GetClosestCollectableItem(GetWorker()));
    Enter();
}

} // namespace Game
