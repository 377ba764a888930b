#include "game/workers/cafe_tasks.h"

#include "engine/navigation/navigation.h"
#include "engine/scene/random.h"
#include "game/workers/worker.h"
#include "game/workers/worker_task_handler.h"

namespace Game {

NullTask::NullTask(Worker& owner, std::optional<Vec3> idleSpot)
    : WorkerTask(owner), _idleSpot(idleSpot), _goTo(AddAction<GoToTargetAction>()) {
    AddAction<SleepAction>();
}

void NullTask::OnTaskEntrance() {
    // Drawn once, so that each worker keeps its own place in the idle area for its whole life.
    if (!_isSet && _idleSpot) {
        const Vec3 drawn = *_idleSpot + Vec3(Random::Range(-kSpreadX, kSpreadX), 0, Random::Range(-kSpreadZ, kSpreadZ));
        // Off the mesh there is no point to draw: the area's centre is still a place to wait.
        _targetPosition = Navigation::Sample(drawn, kMeshSearchDistance).value_or(*_idleSpot);
        _isSet = true;
    }
    _goTo.SetTargetPosition(_targetPosition);
    Enter();
}

CarryGoodsTask::CarryGoodsTask(Worker& owner)
    : WorkerTask(owner), _goToSource(AddAction<GoToOutputStorage>()), _collect(AddAction<CollectChocolateAction>()),
      _goToDrop(AddAction<GoToTargetAction>()), _drop(AddAction<DropChocolateAction>()) {}

void CarryGoodsTask::OnTaskEntrance() {
    Storage* source = TakeSource();
    Storage* drop = DropPile();
    _goToSource.SetStorage(source);
    _collect.chocolateStorage = source;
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

} // namespace Game
