// The kinds of stack that keep what they are given: in the arms, on the back, and a load of garbage.
#pragma once

#include "framework/idle/stacks/base_stack.h"

namespace VornikStudio {

class IGarbagePile;
class WorkerStackHandler;

class BackStack : public BaseStack {
public:
    using BaseStack::BaseStack;
};

// Puts the carrier's arms up while it holds anything.
class FrontStack : public BaseStack {
public:
    using BaseStack::BaseStack;

    StackPlaces StackPlace() const override { return StackPlaces::Hand; }
    void CheckStackState() override;
};

// The products in a worker's or the player's arms. Never shares them with garbage.
class WorkerFrontStack : public FrontStack {
public:
    WorkerFrontStack(const StackGenerator& generator, WorkerStackHandler& handler);

    bool TryAddItem(ResourceItem& item) override;
    bool TryGettingItemFromStorage(Storage& storage) override;

private:
    bool PlaysHaptic() const override { return _generator.isPlayingHaptic; }

    WorkerStackHandler& _workerStackHandler;
};

// The raw goods on a worker's or the player's back.
class WorkerBackStack : public BackStack {
public:
    WorkerBackStack(const StackGenerator& generator, WorkerStackHandler& handler);

    StackPlaces StackPlace() const override { return StackPlaces::WorkerBack; }
    int StackCapacity() const override;
    bool TryAddItem(ResourceItem& item) override;

private:
    bool PlaysHaptic() const override { return _generator.isPlayingHaptic; }

    WorkerStackHandler& _workerStackHandler;
};

// Takes a table's whole pile and tips its whole load into a bin, one piece a frame, whatever its capacity.
class GarbageStack : public FrontStack {
public:
    using FrontStack::FrontStack;

    StackPlaces StackPlace() const override { return StackPlaces::Garbage; }
    bool TryDropItemToStorage(Storage& storage) override;
    bool TryGettingItemFromStorage(Storage& storage) override;
    void PlayStackFeedback() override {}
    bool IsTryingToDropAll() const { return _dropping.IsRunning(); }

private:
    bool IsPlayer() const;
    Routine TryDropAll(Ref<Storage> storage);
    Routine TryGetAll(Ref<IGarbagePile> pile, int count);

    RoutineHandle _dropping;
};

} // namespace VornikStudio
