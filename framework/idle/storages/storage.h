// A pile of items on the ground or on a machine: last in, first out, with a capacity and a list of accepted kinds.
// Its owner sets both; carriers and machines add and take. This class stacks one column, and subclasses lay grids.
#pragma once

#include "engine/content/template.h"
#include "engine/math/color.h"
#include "framework/idle/items/item_animation.h"
#include "framework/idle/items/resource_item.h"

namespace Engine {
class Image;
}

namespace VornikStudio {

class Storage : public Component {
public:
    enum class State { Idle, Empty, Full };

    Event<ResourceItem&> onAddItem;
    Event<ResourceItem&> onTakeItem;

    Ref<Collider> trigger; // Owners switch it off while the pile must not trade.
    std::vector<Ref<Currency>> currencies;
    std::vector<Ref<Object>> slots; // Items become children of these; with none, of the pile itself.

    void Describe(Fields& fields) override;
    virtual void Initialize();
    void SetFields(Currency& currency, int capacity);

    // What it holds
    const std::vector<Ref<ResourceItem>>& Items() const { return _items; } // Bottom first.
    const std::vector<Ref<ResourceItem>>& PotentialItems() const { return _potentialItems; }
    int ItemCount() const { return static_cast<int>(_items.size()); }
    ResourceItem* LastItem() const { return _items.empty() ? nullptr : _items.back().Get(); }
    virtual ResourceItem* PeekLastItem() const;
    State CurrentState() const { return _currentState; }
    virtual bool IsFull() const; // Items still flying in count.
    virtual int Capacity() const { return _capacity; }
    virtual void SetCapacity(int capacity) { _capacity = capacity; }
    bool HasCurrency(const Ref<Currency>& currency) const;
    bool HasCurrency(const std::vector<Ref<Currency>>& anyOf) const;

    // Places
    Vec3 WorkerInteractionPosition(float agentHeight) const;
    Object* StorageEndTransform() const { return _storageEndTransform.Get(); }

    // Adding and taking. An item that the pile refuses stays where it is.
    virtual Routine AddItem(Ref<ResourceItem> item, float duration, ProduceMethod produceMethod);
    virtual Routine ForceAddItem(Ref<ResourceItem> item, float duration, ProduceMethod produceMethod);
    virtual void AddItem(ResourceItem& item); // At once, without moving it.
    virtual ResourceItem* TakeLastItem();     // Unparented; null from an empty pile.
    // Takes out that item wherever it lies, unparented; false when the pile does not hold it. The caller re-lays
    // the pile with `UpdateItems`.
    bool TakeItem(ResourceItem& item);
    Routine GenerateItems(Template<ResourceItem> source, Ref<Object> from, int itemCount, ProduceMethod produceMethod,
                          float duration);
    void UpdateItems();

protected:
    virtual void HandleMax();
    virtual void UpdateStorageEndTransform();
    virtual void UpdateSpriteRenderer();
    virtual void ReArrangeSlots();

    // The steps that subclasses build their own adds and takes from.
    Object& FirstSlot() const;
    Object& CurrentSlot() const;
    Vec3 NextColumnPlace(const ResourceItem& item); // Raises the running height by the item's.
    void Reserve(ResourceItem& item);               // Lists it: among the potential items if the pile uses them.
    void Land(ResourceItem& item);                  // Makes a potential item a real one.
    void CountAdd();                                // Steps the slot index and brings the state up to date.
    void Settle(ResourceItem& item);                // An arrived item: landed, counted, announced and shown.
    ResourceItem* PopLastItem();                    // Unlists and unparents it; slot index and state follow.

    std::vector<Ref<ResourceItem>> _items;
    std::vector<Ref<ResourceItem>> _potentialItems;
    State _currentState = State::Empty;
    int _lastSlotIndex = 0;
    Quat _targetRotation = kNoRotation;
    Vec3 _targetScale{1};

private:
    Routine FlyOntoColumn(Ref<ResourceItem> item, float duration, bool isForced);

    int _capacity = 0;
    float _verticalSlotOffset = 0;
    bool _isUsingPotentialItems = false;
    bool _isShowingMaxText = false;
    bool _lastMaxState = false;
    Ref<Object> _workerInteractionTransform;
    Ref<Object> _maxText;
    Ref<Object> _storageEndTransform;
    Ref<Image> _indicatorSpriteRenderer;
    Color _emptyColor{1, 1, 1, 1};   // The indicator's tint while the pile is empty,
    Color _stockedColor{0, 1, 0, 1}; // and while it holds anything.
};

ENGINE_ENUM_NAMES(Storage::State, Idle, Empty, Full)

// A pile that carriers drop into. It takes only its accepted kinds.
class InputStorage : public Storage {
public:
    using Storage::AddItem;
    Routine AddItem(Ref<ResourceItem> item, float duration, ProduceMethod produceMethod) override;

    void GenerateItem(int count); // Of the first accepted kind.
};

// A pile that carriers take from.
class OutputStorage : public Storage {};

// A bin: never full, and whatever lands in it goes back to its pool.
class TrashStorage : public InputStorage {
public:
    using InputStorage::AddItem;
    Routine AddItem(Ref<ResourceItem> item, float duration, ProduceMethod produceMethod) override;
    bool IsFull() const override { return false; }

protected:
    void ReArrangeSlots() override {}
};

} // namespace VornikStudio
