/*
 * Moves goods between piles in states that follow one course: entering picks a pile and a stack
 * and starts the walk, and the updates measure the distance to the pile and move items only once
 * within reach. Collecting passes to the errand's deliver state when the stack holds something,
 * and delivering goes back to the search once the stack is empty. An entry that finds no pile or
 * stack asks for the search state at once, and the updates test the same pointers before using
 * them.
 */
#include "game/workers/crunda/pile_states.h"

#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "framework/idle/stacks/stack_handler.h"

namespace Game {

void CollectFromPile::OnEnter() {
    const StorageReferences& references = worker.References();
    _storage = ChooseOutputPile(references.*_errand.outputs, references.*_errand.inputs);
    if (!_storage && _errand.laterInputs)
        _storage = ChooseOutputPile(references.*_errand.outputs, references.*_errand.laterInputs);
    _stack = _storage ? worker.StackFor(*_storage) : nullptr;
    if (!_stack)
        return worker.SetState(WorkerStateMachine::SearchTask);
    _claimedItems.Claim(*_storage, *_stack, worker);
    worker.WalkTo(_storage->GetObject(), worker.InteractionPointOf(*_storage), _errand.reachSquared);
}

void CollectFromPile::OnUpdate() {
    if (!_storage || !_stack)
        return worker.SetState(WorkerStateMachine::SearchTask);
    // Also ends a visit whose claims did not all fit: what was collected goes to delivery, and
    // OnExit releases the rest.
    if (!_stack->IsEmpty())
        return worker.SetState(_errand.deliverState);
    if (worker.SquaredDistanceTo(worker.InteractionPointOf(*_storage)) > _errand.reachSquared) {
        // Everything it came for was taken on its way: there is nothing left to walk for.
        const bool hadClaims = !_claimedItems.IsEmpty();
        _claimedItems.ForgetTaken(*_storage, worker);
        // A worker that had no claims to begin with walks on, and is sent back to the search only
        // at the pile.
        if (hadClaims && _claimedItems.IsEmpty())
            worker.SetState(WorkerStateMachine::SearchTask);
        return;
    }
    _claimedItems.Collect(*_storage, *_stack, worker);
    // With three items claimed and one taken by another worker, Collect moves two and forgets the
    // third, so the worker leaves with two; had all three gone, the empty stack would mean a new
    // search.
    if (_claimedItems.IsEmpty())
        LeaveWith(*_stack);
}

void CollectFromPile::LeaveWith(const BaseStack& stack) {
    worker.SetState(stack.IsEmpty() ? WorkerStateMachine::SearchTask : _errand.deliverState);
}

void CollectFromPile::OnExit() {
    _claimedItems.Release(worker);
}

void DeliverToPile::OnEnter() {
    _stack = worker.Hand();
    // The first item's currency stands for the whole load when the pile is chosen.
    _storage = _stack && !_stack->IsEmpty() ? ChoosePile(_stack->ItemsOnTheStack().front()->currency) : nullptr;
    if (!_storage)
        return worker.SetState(WorkerStateMachine::SearchTask);
    worker.WalkTo(_storage->GetObject(), worker.InteractionPointOf(*_storage), _errand.reachSquared);
}

Storage* DeliverToPile::ChoosePile(const Ref<Currency>& carried) {
    Storage* chosen = ChoosePileOf(_errand.inputs, carried);
    return chosen || !_errand.laterInputs ? chosen : ChoosePileOf(_errand.laterInputs, carried);
}

Storage* DeliverToPile::ChoosePileOf(PileList piles, const Ref<Currency>& carried) {
    _targetStorages.clear();
    for (const Ref<Storage>& pile : worker.References().*piles)
        if (pile && CanReceive(*pile, carried))
            _targetStorages.push_back(pile.Get());
    if (_targetStorages.empty())
        return nullptr;
    if (_errand.choice == Choice::Random)
        return Random::Pick(_targetStorages);
    // Shuffled first, so that equal piles are chosen by chance.
    for (int index = static_cast<int>(_targetStorages.size()) - 1; index > 0; --index)
        std::swap(_targetStorages[index], _targetStorages[Random::Range(0, index + 1)]);
    // The first of equal minimums wins: with counts 4, 2 and 2, the shuffled order decides which
    // of the twos it is.
    return *std::ranges::min_element(_targetStorages, {}, &Storage::ItemCount);
}

void DeliverToPile::OnUpdate() {
    if (!_storage || !_stack)
        return worker.SetState(WorkerStateMachine::SearchTask);
    if (worker.SquaredDistanceTo(worker.InteractionPointOf(*_storage)) > _errand.reachSquared)
        return;
    // Filled by others on the way: another pile that takes the load is worth the walk, rather than a wait here.
    if (_storage->IsFull() && !_stack->IsEmpty())
        if (Storage* other = ChoosePile(_stack->ItemsOnTheStack().front()->currency)) {
            _storage = other;
            return worker.WalkTo(_storage->GetObject(), worker.InteractionPointOf(*_storage), _errand.reachSquared);
        }
    // With garbageSeconds at 10, a wait of 6 seconds now and one of just over 4 on a later visit
    // pass the limit together.
    if (_errand.garbageSeconds > 0 && _storage->ItemCount() >= _storage->Capacity()) {
        _garbageTimeLeft += Time::Delta();
        if (_garbageTimeLeft > _errand.garbageSeconds) {
            _garbageTimeLeft = 0;
            return worker.SetState(WorkerStateMachine::ToGarbage);
        }
    }
    worker.stackHandler->TryDropResourceItem(*_storage);
    if (_stack->IsEmpty())
        worker.SetState(WorkerStateMachine::SearchTask);
}

void UnloadAtPile::OnEnter() {
    _stack = worker.StackAt(_errand.stack);
    _open.clear();
    _storage = _stack ? _errand.choose(worker.References(), _open) : nullptr;
    if (!_storage)
        return worker.SetState(WorkerStateMachine::SearchTask);
    worker.WalkTo(_storage->GetObject(), Target(), kReachSquared);
}

// Dereferences the pile, so callers must have tested _storage first.
Vec3 UnloadAtPile::Target() const {
    return _errand.isAtWorkerPlace ? worker.InteractionPointOf(*_storage) : _storage->GetObject().Position();
}

void UnloadAtPile::OnUpdate() {
    if (!_storage || !_stack)
        return worker.SetState(WorkerStateMachine::SearchTask);
    if (worker.SquaredDistanceTo(Target()) > kReachSquared)
        return;
    // A refused drop alone is tried again on the next update; only a refusal by a full pile ends
    // the visit, with the rest still on the stack.
    if (!worker.stackHandler->TryDropResourceItem(*_storage) && _storage->IsFull())
        return worker.SetState(WorkerStateMachine::SearchTask);
    if (_stack->IsEmpty())
        worker.SetState(WorkerStateMachine::SearchTask);
}

} // namespace Game
