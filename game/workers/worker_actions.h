// The small steps that café and idle tasks are made of. Each is tested every frame and says whether it failed,
// succeeded or goes on. Arrival is judged on the ground: a target's height is replaced by the worker's own.
#pragma once

#include "framework/idle/storages/storage.h"
#include "game/workers/worker_task.h"

#include <functional>
#include <optional>

namespace Game {

class TableDirtHandler;
class TableGarbageStorage;

// Walks to a point. Without a point, or with no way onto the navigation mesh, there is nowhere to go: it fails, and
// the worker asks for other work instead of standing about.
class GoToTargetAction : public WorkerAction {
public:
    static constexpr float kArrivalDistanceSquared = 1.6f;

    std::optional<Vec3> targetPosition;
    std::function<bool()> onTaskUpdate; // Ends the walk early when it says so.

    void SetTargetPosition(std::optional<Vec3> position) { targetPosition = position; }
    void OnActionEntrance() override;
    ActionState ActionUpdate() override;

protected:
    bool HasArrived() const;

    bool _hasRoute = false;
};

// Walks to an output pile, and gives up as soon as the pile has been emptied.
class GoToOutputStorage : public GoToTargetAction {
public:
    Ref<Storage> inputStorage; // The pile it watches.
    bool isWatching = true;    // Off, it is a plain walk to the pile.

    void SetStorage(Storage* storage);
    ActionState ActionUpdate() override;
};

// Waits at the idle point, then asks for work again; the handler replaces the running task at once.
class SleepAction : public WorkerAction {
public:
    static constexpr float kSleepSeconds = 0.5f;

    void OnActionEntrance() override;
    ActionState ActionUpdate() override;

private:
    float _sleepTime = kSleepSeconds;
};

// Takes goods one a frame from a pile into the hand until the hand is full, the pile is empty or the hand holds as
// much as the pile it is for has room for. A worker that took more would stand at a full pile with the rest; at the
// milkshake machine, whose pile empties only once its milkshakes are carried off, every café worker could come to
// stand so, and nobody would carry them.
class CollectChocolateAction : public WorkerAction {
public:
    Ref<Storage> chocolateStorage;
    Ref<Storage> dropPile; // None: only the hand and the pile set the limit.

    void OnActionEntrance() override {}
    ActionState ActionUpdate() override;
};

// Drops what the hand holds, one a frame. A full pile makes the worker wait with its load, never give up.
class DropChocolateAction : public WorkerAction {
public:
    Ref<Storage> inputStorage;

    void OnActionEntrance() override {}
    ActionState ActionUpdate() override;
};

// Takes a table's garbage onto the garbage stack. An empty pile still means work while its table is dirty.
class CollectGarbageAction : public WorkerAction {
public:
    Ref<TableGarbageStorage> garbageStorage;

    void OnActionEntrance() override {}
    ActionState ActionUpdate() override;
};

// Wipes a dirty table, when wiping is switched on; the player's own wiping of it pauses meanwhile.
class CleanTableAction : public WorkerAction {
public:
    Ref<TableDirtHandler> tableDirtHandler;

    void OnActionEntrance() override;
    ActionState ActionUpdate() override;
};

// Empties the garbage stack into the bin.
class DropGarbageAction : public WorkerAction {
public:
    Ref<Storage> trashStorage;

    void OnActionEntrance() override {}
    ActionState ActionUpdate() override;
};

} // namespace Game
