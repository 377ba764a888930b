/*
 * Tests on each tick of the search state whether there is work and switches the worker to the
 * matching state. The tasks claim nothing themselves: apart from the tree handed to
 * `CollectCacao`, the state that is entered picks its own target and claims it there. Two workers
 * may therefore be sent after the same thing, and `CutTree` and `CollectMilk` return here when
 * they find nothing left to claim.
 */
#include "game/workers/crunda/farm_search.h"

#include "game/workers/crunda/crunda_workers.h"
#include "game/workers/crunda/farm_states.h"
#include "game/workers/crunda/pile_claims.h"
#include "game/workers/crunda/storage_references.h"
#include "game/world/buildings/cacao_tile_machine.h"
#include "game/world/grove/cacao_tree.h"
#include "game/world/items/collectable_item.h"

namespace Game {
namespace {

// A missing stack counts as full, so a worker without one is not sent to load it.
bool IsFull(const BaseStack* stack) {
    return !stack || stack->StackState() == StackStates::Full;
}

// Pods lying under any tree, of bought batches or not, that nobody has claimed.
class CollectCacaos : public SearchedTask {
public:
    using SearchedTask::SearchedTask;
    std::string_view Name() const override { return "CollectCacaos"; }

    // One unclaimed pod is enough. The tree itself is not claimed on this path, only its pods
    // later, so several workers may gather under one tree.
    bool TryTask() override {
        if (IsFull(Worker().Back()))
            return false;
        for (const Ref<TreeBatch>& batch : Worker().References().treeBatches) {
            if (!batch)
                continue;
            for (const Ref<CacaoTree>& tree : batch->Trees())
                if (tree && std::ranges::any_of(PodsUnder(*tree), [](const Ref<CollectableItem>& pod) {
                        return pod && !pod->IsClaimed();
                    })) {
                    // The tree has to be set before the switch, because `CollectCacao` reads it as
                    // it is entered.
                    Worker().CollectCacaoState().tree = tree;
                    Worker().SetState(WorkerStateMachine::CollectCacao);
                    return true;
                }
        }
        return false;
    }
};

class DropCacaoTask : public SearchedTask {
public:
    using SearchedTask::SearchedTask;
    std::string_view Name() const override { return "DropCacaoTask"; }

    // A part load is enough to go. The hopper is chosen by the unloading state, so none is looked
    // at here.
    bool TryTask() override {
        const BaseStack* back = Worker().Back();
        if (!back || back->IsEmpty())
            return false;
        Worker().SetState(WorkerStateMachine::DropToInput);
        return true;
    }
};

// A free, standing tree in a bought batch.
class CutTrees : public SearchedTask {
public:
    using SearchedTask::SearchedTask;
    std::string_view Name() const override { return "CutTrees"; }

    // This only asks whether such a tree exists; `CutTree` filters the trees again, picks one at
    // random and claims it.
    bool TryTask() override {
        for (const Ref<TreeBatch>& batch : Worker().References().treeBatches)
            if (batch && batch->IsUnlocked() && std::ranges::any_of(batch->Trees(), [](const Ref<CacaoTree>& tree) {
                    return tree && !tree->IsClaimed() && tree->IsHittable();
                })) {
                Worker().SetState(WorkerStateMachine::CuttingTree);
                return true;
            }
        return false;
    }
};

class CollectCrundas : public SearchedTask {
public:
    using SearchedTask::SearchedTask;
    std::string_view Name() const override { return "CollectCrundas"; }

    // A loaded hand takes nothing more on, or its load would mix: it is delivered first.
    bool TryTask() override {
        const BaseStack* hand = Worker().Hand();
        if (!hand || !hand->IsEmpty())
            return false;
        const auto& piles = Worker().References().farmOutputStorages;
        if (!std::ranges::any_of(piles, [](const Ref<Storage>& pile) { return pile && UnclaimedCount(*pile) > 0; }))
            return false;
        Worker().SetState(WorkerStateMachine::CollectCrunda);
        return true;
    }
};

// Milk bottles waiting by a tank, which nobody is carrying yet.
class CarryMilkBottles : public SearchedTask {
public:
    using SearchedTask::SearchedTask;
    std::string_view Name() const override { return "CarryMilkBottles"; }

    bool TryTask() override {
        // Room in the hand is enough here, while the cookie errand needs an empty hand. The milk
        // run puts only what the tank's pile takes into it and leaves the rest in the hand.
        if (IsFull(Worker().Hand()) ||
            !std::ranges::any_of(Worker().References().cacaoTileMachines, [](const Ref<CacaoTileMachine>& machine) {
                return machine && WaitingBottles(*machine) > 0;
            }))
            return false;
        Worker().SetState(WorkerStateMachine::SearchMilkTask);
        return true;
    }
};

} // namespace

CrundaFarmWorker& SearchedTask::Worker() const {
    return searchFarmTask.Worker();
}

// This is the starting order only; each successful task shifts it, and `QueueOrder` reports it as
// it stands.
SearchFarmTask::SearchFarmTask(CrundaFarmWorker& owner) : CrundaWorkerState(owner) {
    _searchedTasks.push_back(std::make_unique<CollectCacaos>(*this));
    _searchedTasks.push_back(std::make_unique<DropCacaoTask>(*this));
    _searchedTasks.push_back(std::make_unique<CutTrees>(*this));
    _searchedTasks.push_back(std::make_unique<CollectCrundas>(*this));
    _searchedTasks.push_back(std::make_unique<CarryMilkBottles>(*this));
}

std::vector<std::string_view> SearchFarmTask::QueueOrder() const {
    std::vector<std::string_view> names;
    for (const auto& task : _searchedTasks)
        names.push_back(task->Name());
    return names;
}

// The first item stands for the whole load, and the emptiness test has to come before `front()`. A
// load that no open input has room for gives false, so the worker goes on to other errands instead
// of waiting with it.
bool SearchFarmTask::DeliversHand() const {
    const BaseStack* hand = worker.Hand();
    return hand && !hand->IsEmpty() &&
           AnyCanReceive(worker.References().farmInputStorages, hand->ItemsOnTheStack().front()->currency);
}

// A dry tank stops its machine, and the pods and cookies of every errand with it: its bottles come before the turn of
// any task.
bool SearchFarmTask::RefillsDryTank() const {
    return !IsFull(worker.Hand()) &&
           std::ranges::any_of(worker.References().cacaoTileMachines, [](const Ref<CacaoTileMachine>& machine) {
               // `WaitingBottles` is also zero when the tank's pile is missing or full, so a tank
               // that cannot be refilled does not hold up the queue.
               return machine && machine->milkTank.IsEmpty() && WaitingBottles(*machine) > 0;
           });
}

void SearchFarmTask::OnUpdate() {
    if (DeliversHand())
        return worker.SetState(WorkerStateMachine::DropCrunda);
    if (RefillsDryTank())
        return worker.SetState(WorkerStateMachine::SearchMilkTask);
    // A task's switch runs this state's exit, but the state object and its queue live on.
    for (const auto& task : _searchedTasks)
        if (task->TryTask()) {
            // The head moves even when a later task found the work. If `CutTrees` succeeds in the
            // starting order, the queue becomes `DropCacaoTask`, `CutTrees`, `CollectCrundas`,
            // `CarryMilkBottles`, `CollectCacaos`. The loop must end here, as it would otherwise
            // go on over a shifted queue.
            std::rotate(_searchedTasks.begin(), _searchedTasks.begin() + 1, _searchedTasks.end());
            return;
        }
}

} // namespace Game
