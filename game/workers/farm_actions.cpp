/*
 * Carries out the farm steps, each of which sets its target on entrance and reports Ongoing,
 * Succeed or Failed from its updates. Cutting and collecting share one walk and one distance test,
 * while dropping keeps its own target and a timer between bundles. A walk that cannot start leaves
 * the target empty, which the next update turns into a failure.
 */
#include "game/workers/farm_actions.h"

#include "engine/navigation/nav_agent.h"
#include "engine/scene/time.h"
#include "framework/idle/stacks/stack_handler.h"
#include "game/workers/fields/collectable_field.h"
#include "game/workers/worker.h"
#include "game/workers/worker_task_handler.h"
#include "game/world/items/collectable_item.h"

namespace Game {
namespace {

BaseStack* BackOf(const Worker& worker) {
    return worker.stackHandler ? worker.stackHandler->FindStack(StackPlaces::WorkerBack) : nullptr;
}

} // namespace

CutableData* CutableCell::Get() const {
    if (!field)
        return nullptr;
    // The pointer returned leads into the field's current grid, so it is fetched anew for each use
    // and not kept between updates.
    std::vector<CutableData>& cells = field->GetFieldProgressHandler().CutablePositions();
    return index < cells.size() ? &cells[index] : nullptr;
}

void CollectableFieldAction::SetTargetCollectableItem(CollectableItem* item) {
    targetCollectableItem = item;
}

void CollectableFieldAction::WalkTo(Vec3 point) {
    // Taking the worker's height leaves the drop or rise out of the distance: a point 1 m higher
    // would otherwise be 1 squared metre off even from right below, more than the 0.6 allowed.
    const Vec3 here = worker->GetObject().Position();
    // Without a way onto the mesh there is no target: the step fails and the worker asks for other work.
    targetPosition =
        worker->Agent().SetDestination(point) ? std::optional(Vec3{point.x, here.y, point.z}) : std::nullopt;
}

bool CollectableFieldAction::IsWithin(float distanceSquared) const {
    // Needs a target: callers return Failed before this when there is none.
    return SquaredDistance(worker->GetObject().Position(), *targetPosition) <= distanceSquared;
}

void CutCollectableAction::OnActionEntrance() {
    targetPosition.reset();
    if (const CutableData* cell = _cutableData ? _cutableData->Get() : nullptr)
        WalkTo(cell->position);
}

ActionState CutCollectableAction::ActionUpdate() {
    const CutableData* cell = _cutableData ? _cutableData->Get() : nullptr;
    // A cell cut during the walk fails the step whoever cut it, so a worker whose own mower gets
    // there first ends this way too.
    if (!cell || cell->isCut || !targetPosition)
        return ActionState::Failed;
    return IsWithin(kReachSquared) ? ActionState::Succeed : ActionState::Ongoing;
}

void CollectCollectableAction::OnActionEntrance() {
    backStack = BackOf(*worker);
    targetPosition.reset();
    if (targetCollectableItem)
        WalkTo(targetCollectableItem->GetObject().Position());
}

void CollectCollectableAction::ReleaseReservation() const {
    if (targetCollectableItem)
        worker->TaskHandler().RemoveFromAppointedCollectables(*targetCollectableItem);
}

ActionState CollectCollectableAction::ActionUpdate() {
    // A bundle that has left the Idle state can no longer be picked up, so the walk to it is
    // dropped.
    if (!targetCollectableItem || targetCollectableItem->CurrentState() != ResourceItem::State::Idle ||
        !targetPosition || !backStack) {
        ReleaseReservation();
        return ActionState::Failed;
    }
    if (!IsWithin(Distance()))
        return ActionState::Ongoing;
    // Succeeding without the bundle lets the task move on to the drop; the reservation is given
    // back so that another worker can be sent for it.
    if (IsBackFull()) {
        ReleaseReservation();
        return ActionState::Succeed;
    }
    if (backStack->TryAddItem(*targetCollectableItem))
        return ActionState::Succeed;
    ReleaseReservation();
    return ActionState::Failed;
}

void DropFarmItemAction::OnActionEntrance() {
    _backStack = BackOf(*worker);
    // Judged once, on entrance, because the back stops being full after the first drop and a fresh
    // test would break off the delivery.
    _isFullStack = _backStack && IsLoaded(*_backStack);
    // Chosen again now, at the time of delivery: the least filled pile may have changed since the task began.
    _inputStorage = worker->TaskHandler().GetFarmerInputStorage();
    _targetPosition.reset();
    if (!_isFullStack || !_inputStorage)
        return;
    const Vec3 pile = _inputStorage->GetObject().Position();
    if (worker->Agent().SetDestination(pile))
        _targetPosition = Vec3{pile.x, worker->GetObject().Position().y, pile.z};
}

ActionState DropFarmItemAction::ActionUpdate() {
    if (!_isFullStack || !_inputStorage || !_targetPosition)
        return ActionState::Failed;
    if (SquaredDistance(worker->GetObject().Position(), *_targetPosition) > CollectableFieldAction::kReachSquared)
        return ActionState::Ongoing;
    if (_backStack->IsEmpty())
        return ActionState::Succeed;
    // Without forcing, a pile that fills up fails the step at once, and the remaining bundles stay
    // on the back.
    if (!_isForcingDrops && _inputStorage->ItemCount() >= _inputStorage->Capacity())
        return ActionState::Failed;
    // Runs down only within reach of the pile. At 0.3 seconds a bundle, a back of ten takes about
    // 3 seconds to empty.
    _cooldown -= Time::Delta();
    if (_cooldown <= 0) {
        if (_isForcingDrops)
            worker->stackHandler->ForceDropResourceItem(*_inputStorage);
        else
            worker->stackHandler->TryDropResourceItem(*_inputStorage);
        _cooldown = _cooldownSeconds;
    }
    return ActionState::Ongoing;
}

} // namespace Game
