/*
 * Answers a worker's request for work with a task name chosen from what the land offers at that
 * moment. Café searches walk the chocolate, milkshake and garbage piles, queue those that qualify
 * and add a task name for each to a list of candidates; the queues outlive the search, so that the
 * task can take its pile from them. Farm searches rebuild the list of uncut cells, refresh the
 * bundles and then choose between cutting and carrying. A bundle moves from the available list to
 * the appointed one when it is handed out, and a routine started in Initialize empties the
 * appointed list at a fixed interval.
 */
#include "game/workers/worker_task_handler.h"

#include "engine/content/fields.h"
#include "engine/scene/random.h"
#include "framework/idle/stacks/stack_handler.h"
#include "game/customers/cleaning/table_dirt_handler.h"
#include "game/workers/cafe_side_worker.h"
#include "game/workers/farmer_worker.h"
#include "game/workers/fields/corn_field.h"
#include "game/workers/fields/grass_field.h"
#include "game/workers/super/super_worker.h"
#include "game/workers/worker_manager.h"
#include "game/world/cafe/table_garbage_storage.h"
#include "game/world/items/collectable_item.h"

#include <algorithm>

namespace Game {
namespace {

bool IsActiveInScene(const Storage& storage) {
    return storage.GetObject().IsActive();
}

template <class T>
bool Contains(const std::vector<Ref<T>>& list, const T& item) {
    return std::ranges::any_of(list, [&item](const Ref<T>& listed) { return listed.Get() == &item; });
}

bool IsIdle(const CollectableItem& item) {
    return item.CurrentState() == ResourceItem::State::Idle;
}

} // namespace

Table* TableOf(const TableGarbageStorage& storage) {
    return storage.GetTable() ? storage.GetTable() : storage.GetObject().GetInParents<Table>();
}

// Null when the pile has no table, when the table has no handler, and when its handler is of
// another type.
TableDirtHandler* DirtOf(const TableGarbageStorage& storage) {
    const Table* table = TableOf(storage);
    return table ? dynamic_cast<TableDirtHandler*>(table->TableDirtHandler()) : nullptr;
}

void WorkerTaskHandler::Describe(Fields& fields) {
    fields("trashStorage", trashStorage)("sellingStandStorage", sellingStandStorage);
    fields("milkshakeMakerStorage", milkshakeMakerStorage)("milkshakeSellingStandStorage",
                                                           milkshakeSellingStandStorage);
    fields("chocolateStorages", chocolateStorages);
    fields("milkshakeStorages", milkshakeStorages)("garbageStorages", garbageStorages);
    fields("farmerInputStorage", farmerInputStorage)("collectableGrassFields", collectableGrassFields);
    fields("collectableCornFields", collectableCornFields);
    fields.Status("availableCollectableItems", static_cast<int>(availableCollectableItems.size()));
    fields.Status("appointedCollectableItems", static_cast<int>(appointedCollectableItems.size()));
    fields.Status("availableCutablePositions", static_cast<int>(availableCutablePositions.size()));
}

void WorkerTaskHandler::Initialize(WorkerManager& manager) {
    _manager = manager;
    _collectableFields.clear();
    // Grass before corn: farmers are offered the fields in this order.
    for (const Ref<GrassField>& field : collectableGrassFields)
        if (field)
            _collectableFields.emplace_back(*field);
    for (const Ref<CornField>& field : collectableCornFields)
        if (field)
            _collectableFields.emplace_back(*field);
    manager.Start(ClearAppointedCollectables());
}

void WorkerTaskHandler::RequestWorkerTask(Worker& worker) {
    worker.RequestingTask();
    // The first cast that fits decides. A worker of none of the three kinds is started on no task
    // here.
    if (dynamic_cast<CafeSideWorker*>(&worker))
        worker.StartTask(SearchAvailableCafeTasks());
    else if (dynamic_cast<FarmerWorker*>(&worker))
        worker.StartTask(SearchAvailableFarmTasks());
    else if (dynamic_cast<SuperWorker*>(&worker))
        worker.StartTask(SearchSuperWorkerTasks(worker));
}

std::string_view WorkerTaskHandler::SearchSuperWorkerTasks(const Worker& worker) {
    const BaseStack* back = worker.stackHandler ? worker.stackHandler->FindStack(StackPlaces::WorkerBack) : nullptr;
    const int carried = back ? back->ItemCount() : 0;
    // With one or two items on its back the worker goes straight to the farm search. With 0, or
    // with 3 or more, the café is searched first and the farm only if the café has nothing.
    if (carried == 1 || carried == 2)
        return SearchAvailableFarmTasks();
    const std::string_view cafeTask = SearchAvailableCafeTasksForSuperWorker();
    return cafeTask == WorkerTaskNames::kNone ? SearchAvailableFarmTasks() : cafeTask;
}

std::string_view WorkerTaskHandler::SearchAvailableCafeTasks() {
    return SearchCafeTasks({});
}

std::string_view WorkerTaskHandler::SearchAvailableCafeTasksForSuperWorker() {
    return SearchCafeTasks({.minimumChocolates = 3, .isSkippingQueuedGarbage = true, .isTableUnlockNeeded = false});
}

std::string_view WorkerTaskHandler::SearchCafeTasks(const CafeSearchRules& rules) {
    // Only the candidate list starts empty. The pile queues keep what earlier searches put in them
    // and no task has taken yet.
    _availableCafeTasks.clear();
    const std::string_view chocolateTask = ChocolateDecision();
    // Bars with nowhere to go are no work yet: the worker would only stand at the full pile with them.
    const Storage* chocolateDrop = DropPileOf(chocolateTask);
    // A drop pile that is not set does not hold the chocolate back; only a full one does.
    const bool isChocolateWelcome = !chocolateDrop || !chocolateDrop->IsFull();
    for (const Ref<OutputStorage>& storage : chocolateStorages) {
        if (!isChocolateWelcome || !storage || storage->CurrentState() == Storage::State::Empty ||
            !IsActiveInScene(*storage) || storage->ItemCount() < rules.minimumChocolates)
            continue;
        Enqueue(_availableChocolateStorages, *storage);
        _availableCafeTasks.push_back(chocolateTask);
    }
    for (const Ref<OutputStorage>& storage : milkshakeStorages) {
        if (!storage || storage->CurrentState() == Storage::State::Empty)
            continue;
        Enqueue(_availableMilkshakeStorages, *storage);
        _availableCafeTasks.push_back(WorkerTaskNames::kMilkshakeToSellingStand);
    }
    for (const Ref<TableGarbageStorage>& storage : garbageStorages) {
        if (!storage || !HasGarbageWork(*storage, rules.isTableUnlockNeeded))
            continue;
        // Has to come before Enqueue: once queued, the pile would meet this test and be passed
        // over.
        if (rules.isSkippingQueuedGarbage && IsQueued(_availableTableGarbageStorages, *storage))
            continue;
        Enqueue(_availableTableGarbageStorages, *storage);
        _availableCafeTasks.push_back(WorkerTaskNames::kGarbage);
    }
    // An empty list must leave here, as the draw below needs at least one entry. With two
    // chocolate piles and one garbage pile, two of the three entries are chocolate.
    if (_availableCafeTasks.empty())
        return WorkerTaskNames::kNone;
    // One candidate per qualifying pile, so that the kind of work with more piles waiting is drawn more often.
    return _availableCafeTasks[static_cast<std::size_t>(
        Random::Range(0, static_cast<int>(_availableCafeTasks.size())))];
}

std::string_view WorkerTaskHandler::SearchAvailableFarmTasks() {
    _availableFarmTasks.clear();
    // Rebuilt on each farm search, whichever worker asks. GetClosestCutablePosition reads this
    // list until the next search replaces it.
    availableCutablePositions.clear();
    for (const Ref<CollectableField>& field : _collectableFields) {
        // A field that regrows has nothing to cut until it is whole again.
        if (!field || !field->GetObject().IsActive() || !field->IsCutable())
            continue;
        // The reach check runs on the field before its cells are read. Uncut cells are then kept
        // as a field and an index, not as copies of their data.
        _reachCheck.CheckField(*field);
        const std::vector<CutableData>& cells = field->GetFieldProgressHandler().CutablePositions();
        for (std::size_t index = 0; index < cells.size(); ++index)
            if (!cells[index].isCut)
                availableCutablePositions.push_back({field, index});
    }
    // Has to precede the count of free bundles below, which would otherwise include picked-up ones
    // and miss new ones.
    RefreshCollectables();
    for (const Ref<InputStorage>& pile : farmerInputStorage)
        if (pile && IsActiveInScene(*pile))
            _reachCheck.CheckPile(*pile);

    if (!availableCutablePositions.empty())
        _availableFarmTasks.push_back(WorkerTaskNames::kCutTargetCutable);
    const int free =
        static_cast<int>(availableCollectableItems.size()) - static_cast<int>(appointedCollectableItems.size());
    if (free >= 1)
        _availableFarmTasks.push_back(WorkerTaskNames::kCarryTargetCutable);
    if (_availableFarmTasks.empty())
        return WorkerTaskNames::kNone;
    // Enough lying about that carrying comes first, before the field is cut further.
    if (free >= 3)
        return WorkerTaskNames::kCarryTargetCutable;
    return _availableFarmTasks[static_cast<std::size_t>(
        Random::Range(0, static_cast<int>(_availableFarmTasks.size())))];
}

// Bundles that somebody has since picked up leave both lists: offered, a picked-up bundle would count as free and hold
// farmers to carrying, and once back in the pool it would send them to where the pool keeps it. Every bundle newly
// lying in a field is offered.
void WorkerTaskHandler::RefreshCollectables() {
    const auto isGone = [](const Ref<CollectableItem>& item) {
        return !item || !IsIdle(*item) || !item->GetObject().IsActive();
    };
    std::erase_if(appointedCollectableItems, isGone);
    std::erase_if(availableCollectableItems, isGone);
    for (const Ref<CollectableField>& field : _collectableFields) {
        if (!field || !field->GetObject().IsActive())
            continue;
        // A bundle is added only if neither list holds it, so one reserved for a worker is not
        // offered to a second.
        for (const Ref<CollectableItem>& item : field->GetFieldSpawnHandler().SpawnedCollectableItems())
            if (item && IsIdle(*item) && !Contains(appointedCollectableItems, *item) &&
                !Contains(availableCollectableItems, *item))
                availableCollectableItems.push_back(item);
    }
}

CollectableItem* WorkerTaskHandler::GetClosestCollectableItem(const Worker& worker) {
    const Vec3 from = worker.GetObject().Position();
    // The end iterator stands for nothing found yet, so the first live bundle is taken whatever
    // its distance and the starting value of best does not matter.
    auto closest = availableCollectableItems.end();
    float best = 0;
    for (auto item = availableCollectableItems.begin(); item != availableCollectableItems.end(); ++item) {
        if (!*item)
            continue;
        // Squared distances rank the same as true ones, 9 against 16 like 3 against 4, so no
        // square root is needed.
        const float distance = SquaredDistance(from, (*item)->GetObject().Position());
        if (closest == availableCollectableItems.end() || distance < best) {
            closest = item;
            best = distance;
        }
    }
    if (closest == availableCollectableItems.end())
        return nullptr;
    // Copied out first, because erase removes the entry that the iterator points at.
    const Ref<CollectableItem> handed = *closest;
    availableCollectableItems.erase(closest);
    appointedCollectableItems.push_back(handed);
    return handed.Get();
}

// Unlike a bundle, a cell is not reserved: it stays on the list, so two workers asking from the
// same point can be given the same one.
std::optional<CutableCell> WorkerTaskHandler::GetClosestCutablePosition(Vec3 point) const {
    std::optional<CutableCell> closest;
    float best = 0;
    for (const CutableCell& cell : availableCutablePositions) {
        const CutableData* data = cell.Get();
        if (!data)
            continue;
        const float distance = SquaredDistance(point, data->position);
        if (!closest || distance < best) {
            closest = cell;
            best = distance;
        }
    }
    return closest;
}

InputStorage* WorkerTaskHandler::GetFarmerInputStorage() const {
    // The first open pile is the start and only a strictly smaller count replaces it: with 4, 2
    // and 2 items, the second pile is returned.
    InputStorage* least = nullptr;
    for (const Ref<InputStorage>& storage : farmerInputStorage)
        if (storage && IsActiveInScene(*storage) && (!least || storage->ItemCount() < least->ItemCount()))
            least = storage.Get();
    return least;
}

void WorkerTaskHandler::RemoveFromAppointedCollectables(const CollectableItem& item) {
    std::erase_if(appointedCollectableItems,
                  [&item](const Ref<CollectableItem>& appointed) { return appointed.Get() == &item; });
}

// A bundle handed to a worker that never picks it up (its walk failed, or it was sent elsewhere) is offered again.
Routine WorkerTaskHandler::ClearAppointedCollectables() {
    for (;;) {
        // One clock serves all bundles and does not start at the handing out: a bundle given 1.5
        // seconds after a clearing loses its reservation 0.5 seconds later. It is offered again
        // once RefreshCollectables finds it still idle in its field.
        co_await Seconds(kAppointedSeconds);
        appointedCollectableItems.clear();
    }
}

std::string_view WorkerTaskHandler::ChocolateDecision() const {
    // A full machine takes nothing more until its milkshakes are carried off: bars are for the counter meanwhile.
    if (!milkshakeMakerStorage || !IsActiveInScene(*milkshakeMakerStorage) || milkshakeMakerStorage->IsFull() ||
        !sellingStandStorage)
        return WorkerTaskNames::kChocolateToSellingStand;
    // The machine gets the bars only while it holds fewer items than the counter: 2 against 5
    // sends them to the machine, 4 against 4 to the counter.
    return milkshakeMakerStorage->ItemCount() < sellingStandStorage->ItemCount()
               ? WorkerTaskNames::kChocolateToMilkshakeMaker
               : WorkerTaskNames::kChocolateToSellingStand;
}

const Storage* WorkerTaskHandler::DropPileOf(std::string_view chocolateTask) const {
    return chocolateTask == WorkerTaskNames::kChocolateToMilkshakeMaker ? milkshakeMakerStorage.Get()
                                                                        : sellingStandStorage.Get();
}

// A table of the café left dirty or with garbage on it, and not claimed by another worker; open, unless the caller
// does not mind.
bool WorkerTaskHandler::HasGarbageWork(const TableGarbageStorage& storage, bool isTableUnlockNeeded) {
    const Table* table = TableOf(storage);
    // Without a table there is no work. The lock matters only if the caller asks for it, while a
    // claim rules the pile out either way.
    if (!table || (isTableUnlockNeeded && !table->IsUnlocked()) || storage.IsClaimed())
        return false;
    const TableDirtHandler* dirt = DirtOf(storage);
    // A dirty table counts even when its pile is empty. Without a dirt layer, the pile alone
    // decides.
    return (dirt && dirt->isDirty) || storage.CurrentState() != Storage::State::Empty;
}

} // namespace Game
