// The land's task chooser. Nothing is scheduled ahead: each time a worker asks, the handler looks at the piles as
// they are now, names a task for the worker's kind, and queues the piles it found for the task to take.
#pragma once

#include "framework/idle/storages/storage.h"
#include "game/prelude.h"

#include <deque>

namespace Game {

class Table;
class TableDirtHandler;
class TableGarbageStorage;
class Worker;
class WorkerManager;

// The table a garbage pile lies on: the one that set it up, or else the table it stands under.
Table* TableOf(const TableGarbageStorage& storage);
// That table's dirt layer; none where wiping is not built into the table.
TableDirtHandler* DirtOf(const TableGarbageStorage& storage);

class WorkerTaskHandler {
public:
    Ref<TrashStorage> trashStorage;
    Ref<InputStorage> sellingStandStorage;
    Ref<InputStorage> milkshakeMakerStorage; // None on a land without the machine.
    Ref<InputStorage> milkshakeSellingStandStorage;
    std::vector<Ref<OutputStorage>> chocolateStorages;
    std::vector<Ref<OutputStorage>> milkshakeStorages;
    std::vector<Ref<TableGarbageStorage>> garbageStorages;

    void Describe(Fields& fields);
    void Initialize(WorkerManager& manager);

    // Chooses and starts the worker's next task.
    void RequestWorkerTask(Worker& worker);
    std::string_view SearchAvailableCafeTasks();

    // The oldest queued pile, taken off its queue; null when none is queued.
    OutputStorage* GetAvailableChocolateStorage() { return TakeFirst(_availableChocolateStorages); }
    OutputStorage* GetAvailableMilkshakeStorage() { return TakeFirst(_availableMilkshakeStorages); }
    TableGarbageStorage* GetAvailableTableGarbageStorage() { return TakeFirst(_availableTableGarbageStorages); }

    const std::deque<Ref<OutputStorage>>& QueuedChocolateStorages() const { return _availableChocolateStorages; }
    const std::deque<Ref<OutputStorage>>& QueuedMilkshakeStorages() const { return _availableMilkshakeStorages; }

private:
    template <class T>
    static T* TakeFirst(std::deque<Ref<T>>& queue);
    // Each search offers the same piles again; queued once, a pile cannot pile up entries that no task will take.
    template <class T>
    static void Enqueue(std::deque<Ref<T>>& queue, T& storage);
    std::string_view ChocolateDecision() const;
    static bool HasGarbageWork(const TableGarbageStorage& storage);

    Ref<WorkerManager> _manager;
    std::vector<std::string_view> _availableCafeTasks;
    std::deque<Ref<OutputStorage>> _availableChocolateStorages;
    std::deque<Ref<OutputStorage>> _availableMilkshakeStorages;
    std::deque<Ref<TableGarbageStorage>> _availableTableGarbageStorages;
};

template <class T>
T* WorkerTaskHandler::TakeFirst(std::deque<Ref<T>>& queue) {
    while (!queue.empty()) {
        Ref<T> first = queue.front();
        queue.pop_front();
        if (first)
            return first.Get();
    }
    return nullptr;
}

template <class T>
void WorkerTaskHandler::Enqueue(std::deque<Ref<T>>& queue, T& storage) {
    for (const Ref<T>& queued : queue)
        if (queued.Get() == &storage)
            return;
    queue.emplace_back(storage);
}

} // namespace Game
