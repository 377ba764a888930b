// The operator spot of a machine or counter: the place behind it where whoever works it stands. The owner asks the
// spot before each action whether an operator is there and ready. Until a worker is hired it is a `PlayerPlace` that
// the player walks onto; once a hired worker arrives the owner swaps in a `WorkerPlace` that paces the worker with a
// progress circle. Owners, and the customers served at a counter, see only `IWorkerPlace`.
#pragma once

#include "framework/idle/characters/character.h"
#include "framework/idle/characters/character_animation_handler.h"
#include "game/prelude.h"

namespace VornikStudio {
class CharacterModelHandler;
class ProgressCircle;
class ProgressCircleHandler;
} // namespace VornikStudio

namespace Game {

enum class WorkerActionState { Ready, Inactive, Ongoing };
ENGINE_ENUM_NAMES(WorkerActionState, Ready, Inactive, Ongoing)

// How long one operator action takes, read at every action so that upgrades apply to the next one.
class IDurationGetter {
public:
    virtual ~IDurationGetter() = default;
    virtual float GetDuration() const = 0;
};

class IWorkerPlace {
public:
    virtual ~IWorkerPlace() = default;

    // True when the owner may act now; `type` tells who operates the spot.
    virtual bool RequestWorkerAction(CharacterType& type, AnimationActionType animationActionType) = 0;
    virtual Object& GetTransform() const = 0; // Where the operator stands.
    virtual void UseAction() = 0;             // The owner has performed the granted action.
    virtual Event<>& OnActionUsed() = 0;
};

// What owns a spot: machines and counters. Stand workers call `WorkerArrived` once they stand on it.
class IOnStandPlace {
public:
    virtual ~IOnStandPlace() = default;
    virtual IWorkerPlace* OnStandPlace() const = 0; // Null for an owner whose spot is missing.
    virtual void WorkerArrived(CharacterModelHandler& characterModelHandler) = 0;
};

// A worker that belongs to one machine from the start: the machine hands itself over while it is initialised, and
// the worker calls `WorkerArrived` once it stands on the spot.
class IStandWorker {
public:
    virtual ~IStandWorker() = default;
    virtual void Initialize(IOnStandPlace& owner) = 0;
};

// The spot once a hired worker stands on it: each action waits for one full circle over the worker's head.
class WorkerPlace : public IWorkerPlace, public Tracked {
public:
    WorkerPlace(const IDurationGetter& durationGetter, Object& cooldownTransform,
                CharacterModelHandler& workerModelHandler, Vec3 offset);
    ~WorkerPlace() override;

    bool RequestWorkerAction(CharacterType& type, AnimationActionType animationActionType) override;
    Object& GetTransform() const override { return *_cooldownTransform; }
    void UseAction() override;
    Event<>& OnActionUsed() override { return _onActionUsed; }

    WorkerActionState State() const { return _workerActionState; }
    float ActionDuration() const { return _durationGetter.GetDuration(); }

private:
    void StartActionProgress(AnimationActionType animationActionType);

    const IDurationGetter& _durationGetter;
    Ref<Object> _cooldownTransform;
    Ref<CharacterModelHandler> _workerModelHandler;
    Ref<ProgressCircle> _progressCircle;
    Event<> _onActionUsed;
    Vec3 _offset;
    WorkerActionState _workerActionState = WorkerActionState::Inactive;
};

} // namespace Game
