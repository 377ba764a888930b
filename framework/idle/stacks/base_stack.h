// One stack of items on a carrier. It picks up loose items and trades single items with piles; its movement style
// lays them out. The carrier's `StackHandler` owns it. Refusals are ordinary and are reported by the result alone.
#pragma once

#include "framework/idle/items/resource_item.h"
#include "framework/idle/stacks/stack_generator.h"

namespace VornikStudio {

class BaseMovement;
class Storage;

enum class StackStates { Empty, Idle, Full };
ENGINE_ENUM_NAMES(StackStates, Empty, Idle, Full)

class BaseStack : public Tracked {
public:
    Event<ResourceItem&> onItemTaken; // Before the item is in the list.
    Event<> onItemRemoved;

    BaseStack(const StackGenerator& generator, StackHandler& handler);
    ~BaseStack() override;

    // What it holds
    const std::vector<Ref<ResourceItem>>& ItemsOnTheStack() const { return _itemsOnTheStack; } // Bottom first.
    int ItemCount() const { return static_cast<int>(_itemsOnTheStack.size()); }
    bool IsEmpty() const { return _itemsOnTheStack.empty(); }
    bool IsFull() const { return ItemCount() >= StackCapacity(); }
    StackStates StackState() const;
    virtual int StackCapacity() const;
    int GetLeftStackSpace() const { return StackCapacity() - ItemCount(); } // Negative when forced past capacity.

    // What it is
    virtual StackPlaces StackPlace() const { return StackPlaces::Back; }
    const std::vector<Ref<Currency>>& CollectableCurrencies() const { return _generator.collectableItems; }
    bool Collects(const Ref<Currency>& currency) const;
    Object& StackTransform() const { return *_generator.stackTransform; }
    BaseMovement& Movement() const { return *_baseMovement; }

    // Loose items
    virtual bool TryAddItem(ResourceItem& item);
    bool ForceAddItem(ResourceItem& item); // Even if the stack is full or the item unpickable.
    virtual void AddItem(ResourceItem& item);
    void RemoveItem(ResourceItem& item); // The caller takes the item over.
    void EraseStacks();                  // Every item goes back to its pool.

    // Trading, one item a call
    virtual bool TryDropItemToStorage(Storage& storage);
    bool ForceDropItemToStorage(Storage& storage);
    virtual bool TryGettingItemFromStorage(Storage& storage);
    ResourceItem* TakeItemFromStorage(Storage& storage); // The plain take, handing out what it took.

    virtual void CheckStackState() {}
    virtual void PlayStackFeedback();
    void StackUpdate();

protected:
    virtual bool PlaysHaptic() const { return false; }
    bool CanBePickedUp(const ResourceItem& item) const;
    void Collect(ResourceItem& item); // Takes a loose item out of the world and adds it.

    const StackGenerator& _generator;
    StackHandler& _stackHandler;

private:
    ResourceItem* ReleaseItemFor(const Storage& storage);

    std::unique_ptr<BaseMovement> _baseMovement;
    std::vector<Ref<ResourceItem>> _itemsOnTheStack;
};

} // namespace VornikStudio
