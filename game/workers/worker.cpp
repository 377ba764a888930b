/*
 * Runs a worker's named tasks one at a time. Bind must come first, since it supplies the handler
 * and the agent; after that OnUpdate advances the current task each frame and, when it ends, calls
 * OnTaskEnded, which by default asks the handler for the next one.
 */
#include "game/workers/worker.h"

#include "engine/content/fields.h"
#include "engine/effects/particle_system.h"
#include "engine/navigation/nav_agent.h"
#include "framework/idle/characters/character_animation_handler.h"
#include "framework/idle/economy/records.h"
#include "game/workers/worker_manager.h"

namespace Game {

void Worker::Describe(Fields& fields) {
    Character::Describe(fields);
    fields("upgradeParticle", upgradeParticle)("sleepParticleSystem", sleepParticleSystem);
    fields.Status("workerState", workerState).Status("task", _currentTaskName);
}

void Worker::Bind(WorkerManager& manager) {
    _workerManager = manager;
    _workerTaskHandler = &manager.TaskHandler();
    // Manager, handler and agent are set before the wiring below, so they are already in place
    // while it runs.
    _agent = GetObject().Require<NavAgent>();
    SetReferences();
    Initialize();
}

void Worker::SetWorkerManagerReference(WorkerManager& manager) {
    Bind(manager);
    RequestWorkerTask();
}

void Worker::RequestWorkerTask() {
    if (_workerTaskHandler)
        _workerTaskHandler->RequestWorkerTask(*this);
}

bool Worker::StartTask(std::string_view name) {
    const auto found = _workerTasks.find(name);
    // An unknown name changes nothing: a task already running stays current.
    if (found == _workerTasks.end())
        return false;
    WorkerTask& task = *found->second;
    task.Initialize();
    // Set before the entrance call, so code run there already sees this task as the current one.
    _currentWorkerTask = &task;
    _currentTaskName = found->first;
    task.OnTaskEntrance();
    return true;
}

void Worker::UpgradeFeedbacks() {
    Character::UpgradeFeedbacks();
    if (upgradeParticle)
        upgradeParticle->Play();
}

float Worker::MovementSpeed() const {
    return CharacterProps().PersistData().movementSpeed;
}

void Worker::ShowMovement(float value) const {
    if (CharacterAnimationHandler* animation = CurrentAnimation())
        animation->SetMovementFloat(value);
}

void Worker::OnUpdate() {
    if (workerState == WorkerState::Inactive || !_agent)
        return;
    _agent->speed = MovementSpeed();
    ShowMovement(glm::length(_agent->Velocity()) / kAnimationSpeedDivisor);
    if (!_currentWorkerTask)
        return;
    const WorkerTaskState state = _currentWorkerTask->TaskUpdate();
    if (state == WorkerTaskState::Ongoing)
        return;
    // Cleared before OnTaskEnded, because that call may start the next task at once; clearing
    // afterwards would wipe it out.
    _currentWorkerTask = nullptr;
    _currentTaskName.clear();
    OnTaskEnded();
}

} // namespace Game
