/*
 * Adapts the base stack's pick-up and trading rules to the place where a load is carried. The two
 * worker stacks make their own checks before `Collect` and consult `ShowMaxIfFull` both before and
 * after it. The garbage stack replaces single trades with routines that move one item a frame:
 * dropping runs on the storage, taking on the stack handler. Garbage and products stay apart
 * because each side asks the shared handler about the other's place before taking from a storage.
 */
#include "framework/idle/stacks/carrying_stacks.h"

#include "framework/idle/characters/character_animation_handler.h"
#include "framework/idle/stacks/worker_stack_handler.h"
#include "framework/idle/storages/special_piles.h"
#include "framework/idle/storages/storage.h"

namespace VornikStudio {

void FrontStack::CheckStackState() {
    if (CharacterAnimationHandler* animation = _stackHandler.GetCharacter().CurrentAnimation())
        animation->SetMovementType(IsEmpty() ? AnimationMovementTypes::Default : AnimationMovementTypes::FrontStack);
}

WorkerFrontStack::WorkerFrontStack(const StackGenerator& generator, WorkerStackHandler& handler)
    : FrontStack(generator, handler), _workerStackHandler(handler) {}

bool WorkerFrontStack::TryAddItem(ResourceItem& item) {
    if (!CanBePickedUp(item) || _workerStackHandler.ShowMaxIfFull(*this) || !Collects(item.currency))
        return false;
    Collect(item);
    // Asked again because this item may have filled the stack, as the third does at a capacity of
    // 3.
    _workerStackHandler.ShowMaxIfFull(*this);
    return true;
}

bool WorkerFrontStack::TryGettingItemFromStorage(Storage& storage) {
    // Fullness is tested last, so `ShowMaxIfFull` is not called for a storage that the earlier
    // tests rule out.
    return !_stackHandler.IsCarryingAt(StackPlaces::Garbage) && storage.HasCurrency(CollectableCurrencies()) &&
           !_workerStackHandler.ShowMaxIfFull(*this) && FrontStack::TryGettingItemFromStorage(storage);
}

WorkerBackStack::WorkerBackStack(const StackGenerator& generator, WorkerStackHandler& handler)
    : BackStack(generator, handler), _workerStackHandler(handler) {}

int WorkerBackStack::StackCapacity() const {
    return _stackHandler.BackCollectCapacity();
}

bool WorkerBackStack::TryAddItem(ResourceItem& item) {
    // The currency is tested before fullness, so an item of a foreign kind never reaches
    // `ShowMaxIfFull`.
    if (!CanBePickedUp(item) || !Collects(item.currency) || _workerStackHandler.ShowMaxIfFull(*this))
        return false;
    Collect(item);
    _workerStackHandler.ShowMaxIfFull(*this);
    return true;
}

bool GarbageStack::IsPlayer() const {
    return _stackHandler.GetCharacter().characterType == CharacterType::Player;
}

bool GarbageStack::TryDropItemToStorage(Storage& storage) {
    if (storage.CurrentState() == Storage::State::Full || !storage.HasCurrency(CollectableCurrencies()) || IsEmpty() ||
        IsTryingToDropAll())
        return false;
    // `IsTryingToDropAll` reads this handle, which is how a second drop is refused while one runs.
    _dropping = storage.Start(TryDropAll(storage));
    return true;
}

Routine GarbageStack::TryDropAll(Ref<Storage> storage) {
    _stackHandler.PlayGarbageFeedback();
    // Counted before the loop, while the whole load is still on the stack.
    if (auto* recycler = storage->GetObject().Get<IRecycler>(); recycler && IsPlayer())
        recycler->IncreaseRecycledTrash(ItemCount());

    // The number is fixed at the start, so pieces added meanwhile do not prolong the drop. The
    // second test covers a stack emptied by other code between frames.
    for (int left = ItemCount(); left > 0 && !IsEmpty(); --left) {
        const Ref<ResourceItem> item = ItemsOnTheStack().back();
        RemoveItem(*item);
        storage->Start(storage->AddItem(item, _stackHandler.DropDuration(), ProduceMethod::JumpOut));
        co_await NextFrame();
    }
}

bool GarbageStack::TryGettingItemFromStorage(Storage& storage) {
    if (!storage.HasCurrency(CollectableCurrencies()) || _stackHandler.IsCarryingAt(StackPlaces::WorkerHand) ||
        storage.ItemCount() == 0)
        return false;
    // The count is taken now, so the routine takes no more pieces than the pile holds at this
    // moment.
    _stackHandler.Start(TryGetAll(storage.GetObject().Require<IGarbagePile>(), storage.ItemCount()));
    return true;
}

Routine GarbageStack::TryGetAll(Ref<IGarbagePile> pile, int count) {
    // The pile is tested on each round, as it may be gone after a frame's wait.
    for (; count > 0 && pile; --count) {
        ResourceItem* item = pile->TakeLastItem(&StackTransform(), ItemAnimation::kHopHeight,
                                                _stackHandler.CollectDuration(), IsPlayer());
        // The pile can run out before the count does if others take from it too.
        if (!item)
            co_return;
        AddItem(*item);
        co_await NextFrame();
    }
}

} // namespace VornikStudio
