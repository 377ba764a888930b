// The land's task chooser. Nothing is scheduled ahead: each time a worker asks, the handler looks at the piles as
// they are now, names a task for the worker's kind, and queues the piles it found for the task to take.
#pragma once

#include "engine/routines/routine.h"
#include "framework/idle/storages/storage.h"
#include "game/prelude.h"
#include "game/workers/farm_actions.h"
#include "game/workers/farm_reach.h"

#include <algorithm>
#include <deque>

namespace Game {

class CollectableField;
class CollectableItem;
class CornField;
class GrassField;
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
    std::vector<Ref<InputStorage>> farmerInputStorage; // What farmers deliver to: the animals' feed piles.
    std::vector<Ref<GrassField>> collectableGrassFields;
    std::vector<Ref<CornField>> collectableCornFields;

    // How long a bundle handed to a worker stays reserved for it.
    static constexpr float kAppointedSeconds = 2;

    void Describe(Fields& fields);
    void Initialize(WorkerManager& manager);

    // Chooses and starts the worker's next task.
    void RequestWorkerTask(Worker& worker);
    std::string_view SearchAvailableCafeTasks();
    // The café search with the super worker's own rules: a chocolate pile needs a few bars before it is worth its
    // trip, a garbage pile already queued for someone gives it nothing, and a table need not be open.
    std::string_view SearchAvailableCafeTasksForSuperWorker();
    std::string_view SearchAvailableFarmTasks();

    // The oldest queued pile, taken off its queue; null when none is queued.
    OutputStorage* GetAvailableChocolateStorage() { return TakeFirst(_availableChocolateStorages); }
    OutputStorage* GetAvailableMilkshakeStorage() { return TakeFirst(_availableMilkshakeStorages); }
    TableGarbageStorage* GetAvailableTableGarbageStorage() { return TakeFirst(_availableTableGarbageStorages); }

    // The free bundle nearest the worker, now reserved for it; null when none lies free.
    CollectableItem* GetClosestCollectableItem(const Worker& worker);
    // The uncut cell of the last farm search nearest the point; none when every field is bare.
    std::optional<CutableCell> GetClosestCutablePosition(Vec3 point) const;
    // The least filled feed pile that is open; null when none is.
    InputStorage* GetFarmerInputStorage() const;
    void RemoveFromAppointedCollectables(const CollectableItem& item);

    const std::vector<Ref<CollectableItem>>& AvailableCollectableItems() const { return availableCollectableItems; }
    const std::vector<Ref<CollectableItem>>& AppointedCollectableItems() const { return appointedCollectableItems; }
    const std::vector<CutableCell>& AvailableCutablePositions() const { return availableCutablePositions; }

    const std::deque<Ref<OutputStorage>>& QueuedChocolateStorages() const { return _availableChocolateStorages; }

private:
    template <class T>
    static T* TakeFirst(std::deque<Ref<T>>& queue);
    // Each search offers the same piles again; queued once, a pile cannot pile up entries that no task will take.
    template <class T>
    static void Enqueue(std::deque<Ref<T>>& queue, T& storage);
    template <class T>
    static bool IsQueued(const std::deque<Ref<T>>& queue, const T& storage);
    // What sets the super worker's café search apart.
    struct CafeSearchRules {
        int minimumChocolates = 1;
        bool isSkippingQueuedGarbage = false;
        bool isTableUnlockNeeded = true;
    };
    std::string_view SearchCafeTasks(const CafeSearchRules& rules);
    // Its back decides: a few bundles on it are fed to the animals first, or else the café comes first.
    std::string_view SearchSuperWorkerTasks(const Worker& worker);
    std::string_view ChocolateDecision() const;
    // Where the bars of that chocolate task are dropped.
    const Storage* DropPileOf(std::string_view chocolateTask) const;
    static bool HasGarbageWork(const TableGarbageStorage& storage, bool isTableUnlockNeeded);
    void RefreshCollectables();
    Routine ClearAppointedCollectables();

    Ref<WorkerManager> _manager;
    std::vector<std::string_view> _availableCafeTasks;
    std::deque<Ref<OutputStorage>> _availableChocolateStorages;
    std::deque<Ref<OutputStorage>> _availableMilkshakeStorages;
    std::deque<Ref<TableGarbageStorage>> _availableTableGarbageStorages;

    std::vector<std::string_view> _availableFarmTasks;
    std::vector<CutableCell> availableCutablePositions;
    std::vector<Ref<CollectableItem>> availableCollectableItems;
    std::vector<Ref<CollectableItem>> appointedCollectableItems;
    std::vector<Ref<CollectableField>> _collectableFields;
    FarmReachCheck _reachCheck;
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
bool WorkerTaskHandler::IsQueued(const std::deque<Ref<T>>& queue, const T& storage) {
    return std::ranges::any_of(queue, [&storage](const Ref<T>& queued) { return queued.Get() == &storage; });
}

template <class T>
void WorkerTaskHandler::Enqueue(std::deque<Ref<T>>& queue, T& storage) {
    if (!IsQueued(queue, storage))
        queue.emplace_back(storage);
}

} // namespace Game
