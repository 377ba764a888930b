/*
 * Runs a worker by a state machine. Initialize registers the states once and parks the worker in
 * the empty state; being given a manager binds it and sends it to search for work. From then on
 * each update sets the speed and the animation, then ticks the current state. The other methods
 * serve the states: finding stacks and references, measuring distances and walking.
 */
#include "game/workers/crunda/crunda_worker.h"

#include "engine/content/fields.h"
#include "engine/navigation/nav_agent.h"
#include "framework/idle/stacks/stack_handler.h"
#include "game/workers/crunda/crunda_worker_manager.h"
#include "game/workers/crunda/storage_references.h"

#include <cmath>

namespace Game {

void CrundaWorker::Describe(Fields& fields) {
    Worker::Describe(fields);
    fields.Status("state", workerStateMachine.CurrentStateKey());
}

void CrundaWorker::Initialize() {
    Worker::Initialize();
    // The flag is read and set in one go, so a repeated call neither registers the states again
    // nor throws a busy worker back to the empty state.
    if (std::exchange(_hasStates, true))
        return;
    RegisterStates(workerStateMachine);
    SetState(WorkerStateMachine::Empty);
}

void CrundaWorker::SetWorkerManagerReference(WorkerManager& manager) {
    Bind(manager);
    SetState(WorkerStateMachine::SearchTask);
}

StorageReferences& CrundaWorker::References() const {
    const Ref<StorageReferences> references = StorageReferences::Instance();
    if (!references)
        throw ContentError(GetObject().Path() + ": a third-land worker needs a StorageReferences in its scene");
    return *references;
}

CrundaWorkerManager* CrundaWorker::CrundaManager() const {
    return dynamic_cast<CrundaWorkerManager*>(&Manager());
}

BaseStack* CrundaWorker::StackAt(StackPlaces place) const {
    return stackHandler ? stackHandler->FindStack(place) : nullptr;
}

BaseStack* CrundaWorker::StackFor(const Storage& pile) const {
    // The pile's first currency alone picks the stack, so a pile that lists none has no stack to
    // offer.
    if (!stackHandler || pile.currencies.empty())
        return nullptr;
    return stackHandler->GetTargetStack(pile.currencies.front());
}

void CrundaWorker::WalkTo(Vec3 point) {
    Agent().SetDestination(point);
}

void CrundaWorker::WalkTo(const Object& owner, Vec3 point, float reachSquared) {
    if (CrundaWorkerManager* manager = CrundaManager())
        manager->ReachCheck().CheckPlace(owner, point, std::sqrt(reachSquared));
    WalkTo(point);
}

float CrundaWorker::SquaredDistanceTo(Vec3 point) const {
    return SquaredDistance(GetObject().Position(), point);
}

Vec3 CrundaWorker::InteractionPointOf(const Storage& pile) const {
    return pile.WorkerInteractionPosition(GetObject().Position().y);
}

// Unlike the first lands' workers, these tick in every worker state: a waiting one stands in "empty".
void CrundaWorker::OnUpdate() {
    if (!IsBound())
        return;
    Agent().speed = MovementSpeed();
    ShowMovement(glm::length(Agent().Velocity()) / kAnimationSpeedDivisor);
    workerStateMachine.OnUpdate();
}

} // namespace Game
