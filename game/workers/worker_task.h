// A worker's job is a task: an ordered list of small actions, each tested every frame. Tasks and actions belong to
// one worker, are made once when its kind sets itself up, and are entered again from the first action each time the
// task is chosen.
#pragma once

#include "engine/base/enum_names.h"
#include "game/prelude.h"

#include <memory>
#include <vector>

namespace Game {

class Worker;

enum class ActionState { Failed, Succeed, Ongoing };
ENGINE_ENUM_NAMES(ActionState, Failed, Succeed, Ongoing)

enum class WorkerTaskState { Failed, Ongoing, Complete };
ENGINE_ENUM_NAMES(WorkerTaskState, Failed, Ongoing, Complete)

class WorkerAction {
public:
    Worker* worker = nullptr;

    virtual ~WorkerAction() = default;
    virtual void OnActionEntrance() = 0;
    virtual ActionState ActionUpdate() = 0;
    virtual void OnActionExit() {}
};

class WorkerTask {
public:
    explicit WorkerTask(Worker& owner) : _worker(owner) {}
    virtual ~WorkerTask() = default;

    virtual void Initialize() {}
    virtual void OnTaskEntrance() { Enter(); }
    virtual WorkerTaskState TaskUpdate();
    virtual void OnTaskExit() {}

    void SwitchAction(int index);
    WorkerTaskState GoToNextAction();
    bool GoToPreviousAction();

    int CurrentActionIndex() const { return _currentActionIndex; }
    Worker& GetWorker() const { return _worker; }

protected:
    // Every entrance ends here, once the task has set its targets.
    void Enter();
    template <class T>
    T& AddAction() {
        auto action = std::make_unique<T>();
        T& added = *action;
        _actions.push_back(std::move(action));
        return added;
    }

    std::vector<std::unique_ptr<WorkerAction>> _actions;

private:
    Worker& _worker;
    WorkerAction* _currentAction = nullptr;
    int _currentActionIndex = 0;
};

} // namespace Game
