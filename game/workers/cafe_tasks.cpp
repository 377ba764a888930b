/*
 * Builds each task as a fixed sequence of actions, made once in its constructor, and refills those
 * actions with piles and positions at every entrance. The three carrying classes share one
 * entrance and only say which pile is the source and which the drop. The garbage task also holds a
 * claim on its pile, which has to be given back when the task ends or is abandoned.
 */
#include "game/workers/cafe_tasks.h"

#include "engine/navigation/navigation.h"
#include "engine/scene/random.h"
#include "framework/idle/stacks/stack_handler.h"
#include "game/customers/cleaning/table_dirt_handler.h"
#include "game/workers/worker.h"
#include "game/workers/worker_task_handler.h"
#include "game/world/cafe/table_garbage_storage.h"

namespace Game {

NullTask::NullTask(Worker& owner, std::optional<Vec3> idleSpot)
    : WorkerTask(owner), _idleSpot(idleSpot), _goTo(AddAction<GoToTargetAction>()) {
    AddAction<SleepAction>();
}

void NullTask::OnTaskEntrance() {
    // Drawn once, so that each worker keeps its own place in the idle area for its whole life.
    if (!_isSet && _idleSpot) {
        // The centre is shifted sideways only and keeps its height: for a centre at x 10, z 4 the
        // draw lies between x 8 and 12 and between z 1 and 7.
        const Vec3 drawn = *_idleSpot + Vec3(Random::Range(-kSpreadX, kSpreadX), 0, Random::Range(-kSpreadZ, kSpreadZ));
        // Off the mesh there is no point to draw: the area's centre is still a place to wait.
        _targetPosition = Navigation::Sample(drawn, kMeshSearchDistance).value_or(*_idleSpot);
        _isSet = true;
    }
    _goTo.SetTargetPosition(_targetPosition);
    Enter();
}

// The actions are added while the members initialise, and C++ initialises members in the order the
// class declares them, not in the order of this list. Reordering the fields in the header would
// therefore reorder the task.
CarryGoodsTask::CarryGoodsTask(Worker& owner)
    : WorkerTask(owner), _goToSource(AddAction<GoToOutputStorage>()), _collect(AddAction<CollectChocolateAction>()),
      _goToDrop(AddAction<GoToTargetAction>()), _drop(AddAction<DropChocolateAction>()) {}

void CarryGoodsTask::OnTaskEntrance() {
    // The piles are asked for at each entrance, not in the constructor, where the derived classes'
    // overrides cannot be reached yet. The walk and the collecting must get the same source, so it
    // is taken once and shared.
    Storage* source = TakeSource();
    Storage* drop = DropPile();
    _goToSource.SetStorage(source);
    _collect.chocolateStorage = source;
    _collect.dropPile = drop;
    _goToDrop.SetTargetPosition(drop ? std::optional(drop->GetObject().Position()) : std::nullopt);
    _drop.inputStorage = drop;
    Enter();
}

Storage* CarryChocolateToSellingStand::TakeSource() {
    return GetWorker().TaskHandler().GetAvailableChocolateStorage();
}

Storage* CarryChocolateToSellingStand::DropPile() {
    return GetWorker().TaskHandler().sellingStandStorage.Get();
}

Storage* CarryChocolateToMilkshakeMachine::TakeSource() {
    return GetWorker().TaskHandler().GetAvailableChocolateStorage();
}

Storage* CarryChocolateToMilkshakeMachine::DropPile() {
    return GetWorker().TaskHandler().milkshakeMakerStorage.Get();
}

Storage* CarryMilkshakeToSellingStand::TakeSource() {
    return GetWorker().TaskHandler().GetAvailableMilkshakeStorage();
}

Storage* CarryMilkshakeToSellingStand::DropPile() {
    return GetWorker().TaskHandler().milkshakeSellingStandStorage.Get();
}

CarryGarbage::CarryGarbage(Worker& owner)
    : WorkerTask(owner), _goToPile(AddAction<GoToTargetAction>()), _collect(AddAction<CollectGarbageAction>()),
      _clean(AddAction<CleanTableAction>()), _goToTrash(AddAction<GoToTargetAction>()),
      _drop(AddAction<DropGarbageAction>()) {
    // Nothing picked up, nothing to throw away: the walk to the bin is skipped.
    _goToTrash.onTaskUpdate = [this] {
        const BaseStack* garbage = GetWorker().stackHandler->FindStack(StackPlaces::Garbage);
        return !garbage || garbage->IsEmpty();
    };
}

void CarryGarbage::Initialize() {
    _trashStorage = GetWorker().TaskHandler().trashStorage;
}

void CarryGarbage::OnTaskEntrance() {
    TableGarbageStorage* pile = GetWorker().TaskHandler().GetAvailableTableGarbageStorage();
    // Only a claim that was granted is remembered, so ReleaseClaim does not complete one this
    // worker never got.
    if (pile && pile->Claim(GetWorker()))
        _claimableTarget = pile;
    _goToPile.SetTargetPosition(pile ? std::optional(pile->GetObject().Position()) : std::nullopt);
    _collect.garbageStorage = pile;
    _clean.tableDirtHandler = pile ? DirtOf(*pile) : nullptr;
    _goToTrash.SetTargetPosition(_trashStorage ? std::optional(_trashStorage->GetObject().Position()) : std::nullopt);
    _drop.trashStorage = _trashStorage.Get();
    Enter();
}

WorkerTaskState CarryGarbage::TaskUpdate() {
    const WorkerTaskState state = WorkerTask::TaskUpdate();
    // Any end of the task frees the pile, success or not. A task dropped between updates does not
    // pass here; the worker's RequestingTask covers that case.
    if (state != WorkerTaskState::Ongoing)
        ReleaseClaim();
    return state;
}

void CarryGarbage::ReleaseClaim() {
    if (_claimableTarget)
        _claimableTarget->CompleteClaim(GetWorker());
    // Forgetting the pile makes a second release harmless, as when the task has ended and the
    // worker then asks for a new one.
    _claimableTarget = nullptr;
}

} // namespace Game
