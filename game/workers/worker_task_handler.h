// The land's task chooser. Nothing is scheduled ahead: each time a worker asks, the handler looks at the piles as
// they are now, names a task for the worker's kind, and queues the piles it found for the task to take.
#pragma once

#include "framework/idle/storages/storage.h"
#include "game/prelude.h"

#include <deque>

namespace Game {

class Worker;
class WorkerManager;

class WorkerTaskHandler {
public:
    Ref<TrashStorage> trashStorage;
    Ref<InputStorage> sellingStandStorage;
    Ref<InputStorage> milkshakeMakerStorage; // None on a land without the machine.
    Ref<InputStorage> milkshakeSellingStandStorage;
    std::vector<Ref<InputStorage>> farmerInputStorage;
    std::vector<Ref<OutputStorage>> chocolateStorages;
    std::vector<Ref<OutputStorage>> milkshakeStorages;

    void Describe(Fields& fields);
    void Initialize(WorkerManager& manager);

    // Chooses and starts the worker's next task.
    void RequestWorkerTask(Worker& worker);
    std::string_view SearchAvailableCafeTasks();

    // The oldest queued pile, taken off its queue; null when none is queued.
    OutputStorage* GetAvailableChocolateStorage() { return TakeFirst(_availableChocolateStorages); }
    OutputStorage* GetAvailableMilkshakeStorage() { return TakeFirst(_availableMilkshakeStorages); }
    // The active feed pile holding the fewest items; the earliest wins a tie.
    InputStorage* GetFarmerInputStorage() const;

    const std::deque<Ref<OutputStorage>>& QueuedChocolateStorages() const { return _availableChocolateStorages; }
    const std::deque<Ref<OutputStorage>>& QueuedMilkshakeStorages() const { return _availableMilkshakeStorages; }

private:
    static OutputStorage* TakeFirst(std::deque<Ref<OutputStorage>>& queue);
    static void Enqueue(std::deque<Ref<OutputStorage>>& queue, OutputStorage& storage);
    std::string_view ChocolateDecision() const;

    Ref<WorkerManager> _manager;
    std::vector<std::string_view> _availableCafeTasks;
    std::deque<Ref<OutputStorage>> _availableChocolateStorages;
    std::deque<Ref<OutputStorage>> _availableMilkshakeStorages;
};

} // namespace Game
