/*
 * Steps a worker through a list of actions: entering starts at the first, each update polls the
 * current one, and its result keeps it, moves on or ends the task.
 */
#include "game/workers/worker_task.h"

namespace Game {

void WorkerTask::Enter() {
    for (const auto& action : _actions)
        action->worker = &_worker;
    _currentActionIndex = 0;
    // Cleared so that an action left over from an earlier run gets no exit call on re-entry.
    _currentAction = nullptr;
    SwitchAction(0);
}

void WorkerTask::SwitchAction(int index) {
    if (_currentAction)
        _currentAction->OnActionExit();
    _currentAction = _actions.at(static_cast<std::size_t>(index)).get();
    _currentAction->OnActionEntrance();
}

WorkerTaskState WorkerTask::GoToNextAction() {
    // With three actions, success at index 2 completes the task, since 2 + 1 reaches the size.
    if (_currentActionIndex + 1 >= static_cast<int>(_actions.size()))
        return WorkerTaskState::Complete;
    SwitchAction(++_currentActionIndex);
    return WorkerTaskState::Ongoing;
}

bool WorkerTask::GoToPreviousAction() {
    if (_currentActionIndex == 0)
        return false;
    SwitchAction(--_currentActionIndex);
    return true;
}

WorkerTaskState WorkerTask::TaskUpdate() {
    if (!_currentAction)
        return WorkerTaskState::Failed;
    switch (_currentAction->ActionUpdate()) {
    case ActionState::Failed: return WorkerTaskState::Failed;
    case ActionState::Succeed: return GoToNextAction();
    case ActionState::Ongoing: break;
    }
    return WorkerTaskState::Ongoing;
}

} // namespace Game
