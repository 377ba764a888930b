/*
 * Keeps an ordered list of items, with arrivals going through `AddItem` and single departures
 * through `RemoveItem`, which also inform the movement, the feedback and the state check. Loose
 * items are checked and then taken out of the world by `Collect`, while items from a storage are
 * reparented and added directly. A drop first releases a matching item, then starts the storage's
 * own routine to receive it. The generator and the handler are held by reference and must outlive
 * the stack.
 */
#include "framework/idle/stacks/base_stack.h"

#include "engine/physics/collider.h"
#include "engine/scene/pool.h"
#include "framework/idle/stacks/movements/base_movement.h"
#include "framework/idle/stacks/stack_handler.h"
#include "framework/idle/storages/storage.h"

namespace VornikStudio {

// `stackTransform` is dereferenced here, so it must be set before the stack is built.
BaseStack::BaseStack(const StackGenerator& generator, StackHandler& handler)
    : _generator(generator), _stackHandler(handler),
      _baseMovement(MakeMovement(generator.stackType, *generator.stackTransform, handler)) {}

BaseStack::~BaseStack() = default;

StackStates BaseStack::StackState() const {
    // Tested first, so a stack with a capacity of 0 counts as full, not empty.
    if (IsFull())
        return StackStates::Full;
    return IsEmpty() ? StackStates::Empty : StackStates::Idle;
}

int BaseStack::StackCapacity() const {
    return _stackHandler.FrontCollectCapacity();
}

bool BaseStack::Collects(const Ref<Currency>& currency) const {
    return std::ranges::count(CollectableCurrencies(), currency) > 0;
}

bool BaseStack::CanBePickedUp(const ResourceItem& item) const {
    return item.pickable && item.CurrentState() != ResourceItem::State::Collected;
}

bool BaseStack::TryAddItem(ResourceItem& item) {
    return CanBePickedUp(item) && !IsFull() && ForceAddItem(item);
}

bool BaseStack::ForceAddItem(ResourceItem& item) {
    // Even a forced add refuses a collected item, which would otherwise be listed twice.
    if (item.CurrentState() == ResourceItem::State::Collected || !Collects(item.currency))
        return false;
    // This also ends any claim on the item, through the item's own subscription.
    item.onPickedUp(item);
    Collect(item);
    return true;
}

void BaseStack::Collect(ResourceItem& item) {
    if (item.modelCollider)
        item.modelCollider->SetEnabled(false);
    item.SetCurrentState(ResourceItem::State::Collected);
    AddItem(item);
}

void BaseStack::AddItem(ResourceItem& item) {
    onItemTaken(item);
    _itemsOnTheStack.emplace_back(item);
    // The count already includes the new item: the first of ten is reported as 1 of 10.
    _stackHandler.PlayFeedbacks(ItemCount(), StackCapacity(), PlaysHaptic());
    CheckStackState();
    _baseMovement->OnAddItem(item);
}

void BaseStack::RemoveItem(ResourceItem& item) {
    std::erase(_itemsOnTheStack, &item);
    _baseMovement->OnRemoveItem(item);
    PlayStackFeedback();
    CheckStackState();
    onItemRemoved();
}

// Unlike `RemoveItem`, this raises no `onItemRemoved` and plays no feedback.
void BaseStack::EraseStacks() {
    const bool heldAnything = !IsEmpty();
    // The list is emptied before the first despawn, so code that runs meanwhile finds no departing
    // items in it.
    for (const Ref<ResourceItem>& item : std::exchange(_itemsOnTheStack, {}))
        if (item)
            Pool::Despawn(*item);
    _baseMovement->Reset();
    if (heldAnything)
        CheckStackState();
}

// The topmost item of the first kind, in the pile's own order, that both have.
ResourceItem* BaseStack::ReleaseItemFor(const Storage& storage) {
    if (!storage.HasCurrency(CollectableCurrencies()))
        return nullptr;
    // The storage's order comes before the pile's: if it lists wood before stone, wood at the
    // bottom leaves before stone on top.
    for (const Ref<Currency>& currency : storage.currencies)
        for (int index = ItemCount() - 1; index >= 0; --index)
            if (ResourceItem& item = *_itemsOnTheStack[index]; item.currency == currency) {
                RemoveItem(item);
                return &item;
            }
    return nullptr;
}

// The pile runs the flight, so that the item still lands if its carrier leaves the scene meanwhile.
bool BaseStack::TryDropItemToStorage(Storage& storage) {
    // The storage is tested first because `ReleaseItemFor` already removes the item from the
    // stack.
    ResourceItem* item = storage.IsFull() || !storage.GetObject().IsActive() ? nullptr : ReleaseItemFor(storage);
    if (item)
        storage.Start(storage.AddItem(item, _stackHandler.DropDuration(), ProduceMethod::JumpOut));
    return item != nullptr;
}

bool BaseStack::ForceDropItemToStorage(Storage& storage) {
    ResourceItem* item = storage.GetObject().IsActive() ? ReleaseItemFor(storage) : nullptr;
    if (item)
        storage.Start(storage.ForceAddItem(item, _stackHandler.DropDuration(), ProduceMethod::JumpOut));
    return item != nullptr;
}

bool BaseStack::TryGettingItemFromStorage(Storage& storage) {
    return TakeItemFromStorage(storage) != nullptr;
}

ResourceItem* BaseStack::TakeItemFromStorage(Storage& storage) {
    if (!storage.HasCurrency(CollectableCurrencies()) || IsFull())
        return nullptr;
    ResourceItem* item = storage.TakeLastItem();
    if (item) {
        // Reparented first, so that the movement finds the item under the stack's transform.
        item->GetObject().SetParent(&StackTransform());
        AddItem(*item);
    }
    return item;
}

void BaseStack::PlayStackFeedback() {
    _stackHandler.PlayFeedbacks(ItemCount(), StackCapacity(), false);
}

void BaseStack::StackUpdate() {
    _baseMovement->OnUpdate();
}

} // namespace VornikStudio
