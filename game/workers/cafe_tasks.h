// The idle task and the café's carrying tasks. Each entrance takes its piles from the land's task handler, sets them
// on its actions and starts again from the first action.
#pragma once

#include "game/workers/worker_actions.h"

namespace Game {

// Nothing to do: walk to this worker's own spot of the idle area, wait, and ask again.
class NullTask : public WorkerTask {
public:
    static constexpr float kSpreadX = 2;
    static constexpr float kSpreadZ = 3;
    static constexpr float kMeshSearchDistance = 5;

    NullTask(Worker& owner, std::optional<Vec3> idleSpot);
    void OnTaskEntrance() override;

private:
    std::optional<Vec3> _idleSpot;
    std::optional<Vec3> _targetPosition;
    bool _isSet = false;
    GoToTargetAction& _goTo;
};

// Chocolate from an output pile to a drop pile; the three café carrying tasks differ in their piles only.
class CarryGoodsTask : public WorkerTask {
public:
    explicit CarryGoodsTask(Worker& owner);
    void OnTaskEntrance() override;

protected:
    virtual Storage* TakeSource() = 0;
    virtual Storage* DropPile() = 0;

    GoToOutputStorage& _goToSource; // Watches its pile, and gives up when it has been emptied.
    CollectChocolateAction& _collect;
    GoToTargetAction& _goToDrop;
    DropChocolateAction& _drop;
};

// Walks to its pile even when the pile empties meanwhile: whatever the hand already holds is still delivered.
class CarryChocolateToSellingStand : public CarryGoodsTask {
public:
    explicit CarryChocolateToSellingStand(Worker& owner) : CarryGoodsTask(owner) { _goToSource.isWatching = false; }

protected:
    Storage* TakeSource() override;
    Storage* DropPile() override;
};

class CarryChocolateToMilkshakeMachine : public CarryGoodsTask {
public:
    using CarryGoodsTask::CarryGoodsTask;

protected:
    Storage* TakeSource() override;
    Storage* DropPile() override;
};

class CarryMilkshakeToSellingStand : public CarryGoodsTask {
public:
    using CarryGoodsTask::CarryGoodsTask;

protected:
    Storage* TakeSource() override;
    Storage* DropPile() override;
};

// A table's garbage to the bin, wiping the table on the way when it is dirty. The pile is claimed for the worker, so
// that no other worker is sent to it, and released whichever way the task ends.
class CarryGarbage : public WorkerTask {
public:
    explicit CarryGarbage(Worker& owner);
    void Initialize() override;
    void OnTaskEntrance() override;
    WorkerTaskState TaskUpdate() override;

    void ReleaseClaim();

private:
    Ref<TableGarbageStorage> _claimableTarget;
    Ref<TrashStorage> _trashStorage;
    GoToTargetAction& _goToPile;
    CollectGarbageAction& _collect;
    CleanTableAction& _clean;
    GoToTargetAction& _goToTrash;
    DropGarbageAction& _drop;
};

} // namespace Game
