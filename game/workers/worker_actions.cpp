/*
 * Carries out the single steps of a worker's task: walking, waiting, loading, unloading and
 * wiping. OnActionEntrance prepares a step where it needs preparing, and ActionUpdate is then
 * polled until it reports success or failure. The loading and unloading steps share the worker's
 * own stacks, so what one step collects is what a later one drops.
 */
#include "game/workers/worker_actions.h"

#include "engine/effects/particle_system.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/time.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/idle/stacks/stack_handler.h"
#include "game/customers/cleaning/table_dirt_handler.h"
#include "game/workers/worker.h"
#include "game/workers/worker_task_handler.h"
#include "game/world/cafe/table_garbage_storage.h"

namespace Game {
namespace {

BaseStack* StackOf(const Worker& worker, StackPlaces place) {
    return worker.stackHandler ? worker.stackHandler->FindStack(place) : nullptr;
}

BaseStack* HandOf(const Worker& worker) {
    return StackOf(worker, StackPlaces::WorkerHand);
}

int RoomIn(const Storage& pile) {
    // A pile filled beyond its capacity counts as having no room rather than negative room.
    return std::max(pile.Capacity() - pile.ItemCount(), 0);
}

bool IsDirty(const TableGarbageStorage& storage) {
    const TableDirtHandler* dirt = DirtOf(storage);
    return dirt && dirt->isDirty;
}

} // namespace

void GoToTargetAction::OnActionEntrance() {
    _hasRoute = false;
    if (!targetPosition)
        return;
    // The agent gets the point with its true height; only then is the height levelled to the
    // worker's, for the distance test in HasArrived.
    _hasRoute = worker->Agent().SetDestination(*targetPosition);
    targetPosition->y = worker->GetObject().Position().y;
}

bool GoToTargetAction::HasArrived() const {
    // The limit is a squared distance: 1.6 means about 1.26 metres.
    return SquaredDistance(worker->GetObject().Position(), *targetPosition) < kArrivalDistanceSquared;
}

ActionState GoToTargetAction::ActionUpdate() {
    if (!targetPosition)
        return ActionState::Failed;
    // Arrival is tested before the route, so a worker already standing at its target succeeds even
    // if no route was found.
    if ((onTaskUpdate && onTaskUpdate()) || HasArrived())
        return ActionState::Succeed;
    return _hasRoute ? ActionState::Ongoing : ActionState::Failed;
}

void GoToOutputStorage::SetStorage(Storage* storage) {
    inputStorage = storage;
    // The position is copied now and handed to the agent on entrance, so the storage must be set
    // before the action is entered.
    SetTargetPosition(storage ? std::optional(storage->GetObject().Position()) : std::nullopt);
}

ActionState GoToOutputStorage::ActionUpdate() {
    if (!inputStorage || (isWatching && inputStorage->ItemCount() == 0))
        return ActionState::Failed;
    return GoToTargetAction::ActionUpdate();
}

void SleepAction::OnActionEntrance() {
    _sleepTime = kSleepSeconds;
    if (worker->sleepParticleSystem)
        worker->sleepParticleSystem->Play();
}

ActionState SleepAction::ActionUpdate() {
    if (_sleepTime > 0) {
        _sleepTime -= Time::Delta();
        return ActionState::Ongoing;
    }
    // The handler puts the next task in place at once; this one is simply left.
    worker->RequestWorkerTask();
    if (worker->sleepParticleSystem)
        worker->sleepParticleSystem->Stop();
    // Rearmed, so that if this action keeps running it waits another full interval before asking
    // again.
    _sleepTime = kSleepSeconds;
    // Reported as ongoing although the wait is over, since an ended result could make
    // Worker::OnUpdate drop the task just put in place.
    return ActionState::Ongoing;
}

ActionState CollectChocolateAction::ActionUpdate() {
    BaseStack* hand = HandOf(*worker);
    if (!hand || !chocolateStorage)
        return ActionState::Failed;
    if (hand->StackState() == StackStates::Full)
        return ActionState::Succeed;
    // With 7 of 10 places taken in the drop pile there is room for 3, so collecting stops at 3 in
    // the hand. With no room at all even an empty hand meets the limit, and the action fails.
    if (chocolateStorage->CurrentState() == Storage::State::Empty ||
        (dropPile && hand->ItemCount() >= RoomIn(*dropPile)))
        return hand->IsEmpty() ? ActionState::Failed : ActionState::Succeed;
    // A pile whose top item the hand cannot take would otherwise hold the worker there for good.
    if (worker->stackHandler->TryCollectResourceItem(*chocolateStorage))
        return ActionState::Ongoing;
    return hand->IsEmpty() ? ActionState::Failed : ActionState::Succeed;
}

ActionState DropChocolateAction::ActionUpdate() {
    BaseStack* hand = HandOf(*worker);
    if (!hand || !inputStorage)
        return ActionState::Failed;
    if (hand->IsEmpty())
        return ActionState::Succeed;
    // The result is ignored on purpose of waiting: a refused item stays in the hand and is offered
    // again next frame.
    worker->stackHandler->TryDropResourceItem(*inputStorage);
    return ActionState::Ongoing;
}

ActionState CollectGarbageAction::ActionUpdate() {
    BaseStack* garbage = StackOf(*worker, StackPlaces::Garbage);
    if (!garbage || !garbageStorage)
        return ActionState::Failed;
    // The empty test comes first, so nothing is collected from an empty pile. A refused item also
    // ends the collecting, as when the stack can take no more.
    const bool isDone = garbageStorage->CurrentState() == Storage::State::Empty ||
                        !worker->stackHandler->TryCollectResourceItem(*garbageStorage);
    if (!isDone)
        return ActionState::Ongoing;
    // Success means there is something left to do: a table to wipe or garbage to carry away.
    return IsDirty(*garbageStorage) || !garbage->IsEmpty() ? ActionState::Succeed : ActionState::Failed;
}

void CleanTableAction::OnActionEntrance() {
    if (tableDirtHandler)
        tableDirtHandler->isWorkerCleaning = true;
}

ActionState CleanTableAction::ActionUpdate() {
    // Nothing to wipe counts as done, not as failure, so the steps after it are not called off.
    if (!RemoteConfigData::Configs().tableCleaningConfigs.isActive || !tableDirtHandler)
        return ActionState::Succeed;
    return tableDirtHandler->WorkerCleaningUpdate(Time::Delta()) ? ActionState::Succeed : ActionState::Ongoing;
}

ActionState DropGarbageAction::ActionUpdate() {
    BaseStack* garbage = StackOf(*worker, StackPlaces::Garbage);
    // Checked before the bin, so a worker with no garbage succeeds even where no bin is set.
    if (!garbage || garbage->IsEmpty())
        return ActionState::Succeed;
    if (!trashStorage)
        return ActionState::Failed;
    worker->stackHandler->TryDropResourceItem(*trashStorage);
    return ActionState::Ongoing;
}

} // namespace Game
