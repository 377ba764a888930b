// Piles that lay their items side by side on a designer grid instead of stacking them: shelves take products on a
// grid, some producers lay their output on one, a coop keeps its corn on a grid of nine columns, and a tile
// machine's pile takes its capacity from the machine's record and shows a marker while it is full.
#pragma once

#include "framework/idle/buildings/tile_machine.h"
#include "framework/idle/storages/storage.h"
#include "game/prelude.h"
#include "game/world/storages/grid_place.h"

#include <optional>

namespace Game {

// The laying that both grid piles share. Item n goes to place (n − 1) mod L.
template <class Pile>
class GridPile : public Pile {
public:
    void Describe(Fields& fields) override;

    using Pile::AddItem;
    Routine AddItem(Ref<ResourceItem> item, float duration, ProduceMethod produceMethod) override;
    int PlaceCount() const { return std::max(static_cast<int>(_gridPlaces.size()), 1); }
    Vec3 PlaceOf(int index) const; // Seen from the pile's first slot.

protected:
    virtual bool IsScalingItems() const = 0;
    virtual void AfterLaying() = 0;

    // Calls `each(object, index)` for every item, landed ones first, with its index among the places.
    template <class Each>
    void ForEachItem(Each each) const {
        int index = 0;
        for (const auto* list : {&this->_items, &this->_potentialItems})
            for (const Ref<ResourceItem>& item : *list)
                each(item->GetObject(), index++);
    }

    std::vector<GridPlace> _gridPlaces;
    bool _isRearrangingItems = false;
};

class InputGridStorage : public GridPile<InputStorage> {
protected:
    bool IsScalingItems() const override { return true; }
    void AfterLaying() override;
    void ReArrangeSlots() override;
};

class OutputGridStorage : public GridPile<OutputStorage> {
public:
    ResourceItem* TakeLastItem() override;

protected:
    bool IsScalingItems() const override { return false; }
    void AfterLaying() override { ReArrangeSlots(); }
    void ReArrangeSlots() override;
};

// The marker over a tile machine's full pile: it grows in when the pile reaches the machine's capacity and shrinks
// away once something is taken.
class FullMarker {
public:
    Ref<Object> object;

    void Check(const Storage& pile);
};

// A tile machine's grid, whose capacity the machine's upgrades set.
class TileMachineOutputGridStorage : public OutputGridStorage {
public:
    void Describe(Fields& fields) override;
    int Capacity() const override;
    void SetCapacity(int) override {} // The machine's record decides.

protected:
    void OnEnable() override;
    void OnDisable() override;
    void AfterLaying() override;

private:
    Ref<TileMachine> _tileMachine;
    FullMarker _maxMarker;
};

// A tile machine's column: stacked like any pile, but each item lands upright in the world and keeps its size, and
// the marker takes the place of the pile's own full label.
class TileMachineOutputStorage : public OutputStorage {
public:
    void Describe(Fields& fields) override;
    int Capacity() const override;
    void SetCapacity(int) override {}

    using OutputStorage::AddItem;
    Routine AddItem(Ref<ResourceItem> item, float duration, ProduceMethod produceMethod) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<TileMachine> _tileMachine;
    FullMarker _maxMarker;
};

// The coop's trough. Place i belongs to column i mod 9, one column to each chicken, which eats from its own column;
// a piece keeps its place until it is eaten, so the grid lays a new piece on the first free place, not in turn.
class ChickenInputGridStorage : public InputGridStorage {
public:
    static constexpr int kColumns = 9;

    using InputGridStorage::AddItem;
    Routine AddItem(Ref<ResourceItem> item, float duration, ProduceMethod produceMethod) override;
    Routine ForceAddItem(Ref<ResourceItem> item, float duration, ProduceMethod produceMethod) override;

    // The first place of `targetColumn` that holds a piece, in place order.
    std::optional<int> GetIndexInTargetColumn(int targetColumn) const;
    // Out of the pile and its place freed; the grid still remembers it lay there.
    ResourceItem* GetItemFromGrid(int index);
    int GetAvailableGridPlace() const; // The first free place; 0 when every place is taken.

protected:
    void OnCreate() override;
    void ReArrangeSlots() override {} // A piece stays on its place until it is eaten.

private:
    Routine LayOnPlace(Ref<ResourceItem> item, float duration, bool isForced);

    std::vector<Ref<ResourceItem>> _resourceItemsOnGrid;
};

} // namespace Game
