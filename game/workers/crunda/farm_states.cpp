/*
 * Carries out the tree, pod and milk errands, with claims to keep workers from going after the
 * same things. `CutTree` works tick by tick and can hand its claimed tree on to `CollectCacao`,
 * whose routine loads the back and then switches to unloading or to the search. `CollectMilk` runs
 * a routine too and keeps its bottle claims in a `PileClaims`, released on exit. Both routines use
 * the stack pointers set in `OnEnter`, so those have to be set before the routine starts.
 */
#include "game/workers/crunda/farm_states.h"

#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "framework/idle/stacks/stack_handler.h"
#include "game/workers/crunda/crunda_workers.h"
#include "game/workers/crunda/storage_references.h"
#include "game/workers/crunda/worker_hitter.h"
#include "game/world/buildings/cacao_tile_machine.h"
#include "game/world/grove/cacao_tree.h"
#include "game/world/items/collectable_item.h"

namespace Game {

const std::vector<Ref<CollectableItem>>& PodsUnder(const CacaoTree& tree) {
    return tree.treeSpawnHandler.SpawnedCollectableItems();
}

// Hitting a tree

void CutTree::OnEnter() {
    // The state object outlives a visit: a flag left true from the last one would keep `OnExit`
    // from releasing the new tree.
    _isHandedOver = false;
    _trees.clear();
    for (const Ref<TreeBatch>& batch : worker.References().treeBatches)
        if (batch && batch->IsUnlocked())
            for (const Ref<CacaoTree>& tree : batch->Trees())
                if (tree && tree->IsHittable() && !tree->IsClaimed())
                    _trees.push_back(tree.Get());
    _tree = _trees.empty() ? nullptr : Random::Pick(_trees);
    if (!_tree)
        return worker.SetState(WorkerStateMachine::SearchTask);
    // Claiming before the walk makes other farmers pass over this tree while the worker is still
    // on its way.
    _tree->Claim(worker);
    worker.WalkTo(_tree->WorkerSpot(), _tree->WorkerSpot().Position(), kReachSquared);
    _workerHitter = worker.Hitter();
    if (worker.workerBat)
        worker.workerBat->SetActive(true);
}

void CutTree::OnUpdate() {
    if (!_tree)
        return worker.SetState(WorkerStateMachine::SearchTask);
    if (worker.SquaredDistanceTo(_tree->WorkerSpot().Position()) > kReachSquared)
        return;
    // Three pods on the ground stop the hitting even if the tree still lives. With two, a living
    // tree is hit on, while a felled one has them gathered; a felled tree with none sends the
    // worker back to the search.
    const std::size_t pods = PodsUnder(*_tree).size();
    if (pods >= kPodsToGather)
        return GatherFrom(*_tree);
    if (_tree->IsAlive()) {
        TurnToward(*_tree);
        // A living tree may not be hittable at the moment; the worker then just keeps facing it.
        if (_tree->IsHittable() && _workerHitter)
            _workerHitter->Hit(*_tree);
        return;
    }
    if (pods > 0)
        return GatherFrom(*_tree);
    worker.SetState(WorkerStateMachine::SearchTask);
}

// The tree stays claimed while its pods are gathered; the gathering releases it.
void CutTree::GatherFrom(CacaoTree& tree) {
    // The flag has to be set before the state changes, since the switch runs `OnExit`, which would
    // otherwise release the tree.
    _isHandedOver = true;
    worker.CollectCacaoState().tree = tree;
    worker.SetState(WorkerStateMachine::CollectCacao);
}

void CutTree::TurnToward(const CacaoTree& tree) const {
    Vec3 toward = tree.GetObject().Position() - worker.GetObject().Position();
    // Dropping the height keeps the body upright, and a zero vector has no direction to face.
    toward.y = 0;
    if (glm::length(toward) <= 0)
        return;
    Object& body = worker.GetObject();
    // Each frame makes a share of the turn that is left: 0.02 seconds give 0.2 of it. The cap
    // holds from 0.1 seconds on, so a slow frame does not turn past the tree.
    body.SetRotation(Slerp(body.Rotation(), Facing(toward), std::min(Time::Delta() * kTurnRate, 1.0f)));
}

void CutTree::OnExit() {
    if (_tree && !_isHandedOver)
        _tree->CompleteClaim(worker);
    if (worker.workerBat)
        worker.workerBat->SetActive(false);
}

// Gathering the pods

void CollectCacao::OnEnter() {
    _backStack = worker.Back();
    if (!_backStack || !tree) {
        // A tree handed over by `CutTree` is still claimed, so it is let go even though nothing
        // will be gathered.
        if (tree)
            tree->CompleteClaim(worker);
        return worker.SetState(WorkerStateMachine::SearchTask);
    }
    ClaimPods();
    worker.Start(Gather());
}

// Claims no more pods than the back has room for: with five pods and room for two, two are claimed
// and the rest stay free for others. Pods that refuse the claim are passed over.
int CollectCacao::ClaimPods() {
    _cacaos.clear();
    for (const Ref<CollectableItem>& pod : PodsUnder(*tree)) {
        if (static_cast<int>(_cacaos.size()) >= _backStack->GetLeftStackSpace())
            break;
        if (pod && pod->Claim(worker))
            _cacaos.push_back(pod);
    }
    return static_cast<int>(_cacaos.size());
}

Routine CollectCacao::Gather() {
    for (;;) {
        if (_backStack->StackState() == StackStates::Full)
            co_return FinishWith(WorkerStateMachine::DropToInput);
        // Once the claimed pods are used up, `ClaimPods` in the second condition looks for pods
        // that have become free or fallen since. If it gets some, the next round gathers them; if
        // not, the errand ends.
        if (!_cacaos.empty()) {
            co_await GatherOne(_cacaos.back());
        } else if (!tree || PodsUnder(*tree).empty() || ClaimPods() == 0) {
            co_return FinishWith(WorkerStateMachine::SearchTask);
        }
        co_await NextFrame();
    }
}

// The pod is taken by value because its entry in `_cacaos` is erased below, which would leave a
// reference to it dangling.
Routine CollectCacao::GatherOne(Ref<CollectableItem> pod) {
    const auto isLying = [&pod] { return pod && pod->CurrentState() == ResourceItem::State::Idle; };
    // The zero vector is never walked to: if the pod is not lying there, the loop below does not
    // run.
    Vec3 target = isLying() ? pod->GetObject().Position() : Vec3(0);
    if (isLying())
        worker.WalkTo(target);
    float walked = 0;
    while (isLying()) {
        walked += Time::Delta();
        if (walked > kRetargetSeconds) {
            walked = 0;
            target = pod->GetObject().Position();
            worker.WalkTo(target);
        }
        // A refused add ends the attempt at once. After an accepted one, the loop ends through its
        // own condition, when the pod no longer reads as idle.
        if (worker.SquaredDistanceTo(target) <= kReachSquared && !_backStack->TryAddItem(*pod))
            break;
        co_await NextFrame();
    }
    if (pod)
        pod->CompleteClaim(worker);
    // Without this, `Gather` would take the same last entry again and again.
    std::erase(_cacaos, pod);
}

void CollectCacao::FinishWith(std::string_view nextState) {
    if (tree)
        tree->CompleteClaim(worker);
    worker.SetState(nextState);
}

// Dropping the pods

Storage* AnyOpenHopper(const StorageReferences& references, std::vector<Storage*>& open) {
    // The list is only added to, so the caller has to pass it empty, or older entries join the
    // draw.
    for (const Ref<Storage>& pile : references.cacaoStorages)
        if (pile && pile->GetObject().IsActive())
            open.push_back(pile.Get());
    return open.empty() ? nullptr : Random::Pick(open);
}

// Carrying bottles to a tank

int WaitingBottles(const CacaoTileMachine& machine) {
    const MilkTank& tank = machine.milkTank;
    const Storage* bottles = tank.autoMilkGenerator ? tank.autoMilkGenerator->storage.Get() : nullptr;
    // Zero stands for a missing or inactive bottle pile and a missing or full tank pile alike, so
    // callers need no tests of their own.
    if (!bottles || !bottles->GetObject().IsActive() || !tank.storage || tank.storage->IsFull())
        return 0;
    return UnclaimedCount(*bottles);
}

void CollectMilk::OnEnter() {
    _milks.Release(worker);
    _frontStack = worker.Hand();
    _machine = nullptr;
    // The claim comes last in the chained test below, so bottles are claimed at one machine only,
    // and no further machine is tried once one is set.
    const auto& machines = worker.References().cacaoTileMachines;
    // A dry tank's bottles first: its machine has stopped.
    for (const bool isDry : {true, false})
        for (const Ref<CacaoTileMachine>& machine : machines)
            if (!_machine && _frontStack && machine && machine->milkTank.IsEmpty() == isDry && ClaimBottlesOf(*machine))
                _machine = machine;
    if (!_machine)
        return worker.SetState(WorkerStateMachine::SearchTask);
    worker.Start(CarryBottles());
}

bool CollectMilk::ClaimBottlesOf(const CacaoTileMachine& machine) {
    if (WaitingBottles(machine) == 0)
        return false;
    // The count above was not zero, which proves that the generator and its pile exist.
    Storage& bottles = *machine.milkTank.autoMilkGenerator->storage;
    _milks.Claim(bottles, *_frontStack, worker);
    if (_milks.IsEmpty())
        return false;
    _targetStorage = bottles;
    return true;
}

Routine CollectMilk::CarryBottles() {
    worker.WalkTo(_targetStorage->GetObject(), _targetStorage->GetObject().Position(), kReachSquared);
    while (worker.SquaredDistanceTo(_targetStorage->GetObject().Position()) > kReachSquared) {
        // Other hands may empty the pile during the walk; with no claimed bottle left there, the
        // trip is given up.
        _milks.ForgetTaken(*_targetStorage, worker);
        if (_milks.IsEmpty())
            co_return worker.SetState(WorkerStateMachine::SearchTask);
        co_await NextFrame();
    }
    _milks.Collect(*_targetStorage, *_frontStack, worker);
    co_await NextFrame();

    const Ref<Storage> tankPile = _machine ? _machine->milkTank.storage : nullptr;
    if (!tankPile)
        co_return worker.SetState(WorkerStateMachine::SearchTask);
    worker.WalkTo(tankPile->GetObject(), tankPile->GetObject().Position(), kReachSquared);
    while (tankPile && worker.SquaredDistanceTo(tankPile->GetObject().Position()) > kReachSquared)
        co_await NextFrame();
    // Only the bottles go in: anything else in the hand waits for its own errand.
    while (tankPile && HoldsBottleFor(*tankPile) && !tankPile->IsFull()) {
        // One drop is tried per frame. With four bottles and room for three, the pile fills up and
        // the fourth stays in the hand.
        worker.stackHandler->TryDropResourceItem(*tankPile);
        co_await NextFrame();
    }
    worker.SetState(WorkerStateMachine::SearchTask);
}

bool CollectMilk::HoldsBottleFor(const Storage& tankPile) const {
    return std::ranges::any_of(_frontStack->ItemsOnTheStack(), [&](const Ref<ResourceItem>& item) {
        return item && tankPile.HasCurrency(item->currency);
    });
}

// This also frees bottles that were claimed but not picked up when the run ends early.
void CollectMilk::OnExit() {
    _milks.Release(worker);
}

} // namespace Game
