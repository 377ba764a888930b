// The steps of the farm tasks: walking into a field to mow it, picking up what jumps out, and feeding it to the
// animals. A farm task steps back when a step fails, which is what makes a farmer pick up one bundle per task until
// its back is full before it walks to a trough.
#pragma once

#include "framework/idle/stacks/base_stack.h"
#include "framework/idle/storages/storage.h"
#include "game/workers/fields/field_progress_handler.h"
#include "game/workers/worker_task.h"

#include <optional>

namespace Game {

class CollectableField;
class CollectableItem;

// One cell of a field's grid, kept by field and index: a field rebuilds its grid when it is switched on again, and a
// worker walking to an old cell must not hold on to it.
struct CutableCell {
    Ref<CollectableField> field;
    std::size_t index = 0;

    // The cell, or null once its field is gone or its grid was rebuilt smaller.
    CutableData* Get() const;
};

// Shared by the actions that walk to something lying in a field.
class CollectableFieldAction : public WorkerAction {
public:
    // Reach, squared, as the other farm steps count it.
    static constexpr float kReachSquared = 0.6f;

    Ref<CollectableItem> targetCollectableItem;

    void SetTargetCollectableItem(CollectableItem* item);

protected:
    // Sends the worker to `point`, judged on the worker's own level.
    void WalkTo(Vec3 point);
    bool IsWithin(float distanceSquared) const;

    std::optional<Vec3> targetPosition;
};

// Walks to an uncut cell; the worker's own mower does the cutting on the way. Fails once someone else has cut it.
class CutCollectableAction : public CollectableFieldAction {
public:
    void SetCutableData(std::optional<CutableCell> cell) { _cutableData = std::move(cell); }
    void OnActionEntrance() override;
    ActionState ActionUpdate() override;

private:
    std::optional<CutableCell> _cutableData;
};

// Walks to the bundle handed out for it and puts it on the back. A full back leaves it lying for someone else.
class CollectCollectableAction : public CollectableFieldAction {
public:
    void OnActionEntrance() override;
    ActionState ActionUpdate() override;

protected:
    virtual float Distance() const { return kReachSquared; }
    // A full back leaves the bundle lying and goes on to the delivery.
    virtual bool IsBackFull() const { return backStack->StackState() == StackStates::Full; }
    void ReleaseReservation() const;

    BaseStack* backStack = nullptr;
};

// Once the back is full, carries it to the least filled feed pile and drops a bundle every `kCooldownSeconds`.
class DropFarmItemAction : public WorkerAction {
public:
    static constexpr float kCooldownSeconds = 0.3f;

    void OnActionEntrance() override;
    ActionState ActionUpdate() override;

protected:
    // Whether the back carries enough to be worth the walk.
    virtual bool IsLoaded(const BaseStack& back) const { return back.StackState() == StackStates::Full; }

    BaseStack* _backStack = nullptr;
    // Drops past the pile's capacity instead of waiting for room.
    bool _isForcingDrops = false;
    float _cooldownSeconds = kCooldownSeconds;

private:
    Ref<Storage> _inputStorage;
    std::optional<Vec3> _targetPosition;
    bool _isFullStack = false;
    // Left over from the last delivery, not reset: the first drop of a visit may come sooner.
    float _cooldown = kCooldownSeconds;
};

} // namespace Game
