#include "game/workers/worker_task_handler.h"

#include "engine/content/fields.h"
#include "engine/scene/random.h"
#include "game/customers/cleaning/table_dirt_handler.h"
#include "game/workers/cafe_side_worker.h"
#include "game/workers/worker_manager.h"
#include "game/world/cafe/table_garbage_storage.h"

namespace Game {
namespace {

bool IsActiveInScene(const Storage& storage) {
    return storage.GetObject().IsActive();
}

} // namespace

Table* TableOf(const TableGarbageStorage& storage) {
    return storage.GetTable() ? storage.GetTable() : storage.GetObject().GetInParents<Table>();
}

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
}

void WorkerTaskHandler::Initialize(WorkerManager& manager) {
    _manager = manager;
}

void WorkerTaskHandler::RequestWorkerTask(Worker& worker) {
    worker.RequestingTask();
    if (dynamic_cast<CafeSideWorker*>(&worker))
        worker.StartTask(SearchAvailableCafeTasks());
}

std::string_view WorkerTaskHandler::SearchAvailableCafeTasks() {
    _availableCafeTasks.clear();
    for (const Ref<OutputStorage>& storage : chocolateStorages) {
        if (!storage || storage->CurrentState() == Storage::State::Empty || !IsActiveInScene(*storage))
            continue;
        Enqueue(_availableChocolateStorages, *storage);
        _availableCafeTasks.push_back(ChocolateDecision());
    }
    for (const Ref<OutputStorage>& storage : milkshakeStorages) {
        if (!storage || storage->CurrentState() == Storage::State::Empty)
            continue;
        Enqueue(_availableMilkshakeStorages, *storage);
        _availableCafeTasks.push_back(WorkerTaskNames::kMilkshakeToSellingStand);
    }
    for (const Ref<TableGarbageStorage>& storage : garbageStorages) {
        if (!storage || !HasGarbageWork(*storage))
            continue;
        Enqueue(_availableTableGarbageStorages, *storage);
        _availableCafeTasks.push_back(WorkerTaskNames::kGarbage);
    }
    if (_availableCafeTasks.empty())
        return WorkerTaskNames::kNone;
    // One candidate per qualifying pile, so that the kind of work with more piles waiting is drawn more often.
    return _availableCafeTasks[static_cast<std::size_t>(
        Random::Range(0, static_cast<int>(_availableCafeTasks.size())))];
}

std::string_view WorkerTaskHandler::ChocolateDecision() const {
    if (!milkshakeMakerStorage || !IsActiveInScene(*milkshakeMakerStorage) || !sellingStandStorage)
        return WorkerTaskNames::kChocolateToSellingStand;
    return milkshakeMakerStorage->ItemCount() < sellingStandStorage->ItemCount()
               ? WorkerTaskNames::kChocolateToMilkshakeMaker
               : WorkerTaskNames::kChocolateToSellingStand;
}

// A table of the café that is open, left dirty or with garbage on it, and not claimed by another worker.
bool WorkerTaskHandler::HasGarbageWork(const TableGarbageStorage& storage) {
    const Table* table = TableOf(storage);
    if (!table || !table->IsUnlocked() || storage.IsClaimed())
        return false;
    const TableDirtHandler* dirt = DirtOf(storage);
    return (dirt && dirt->isDirty) || storage.CurrentState() != Storage::State::Empty;
}

} // namespace Game
