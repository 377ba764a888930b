// Piles that lay their items side by side on a designer grid instead of stacking them: shelves take products on a
// grid, some producers lay their output on one, and a tile machine's pile takes its capacity from the machine's
// record and shows a marker while it is full.
#pragma once

#include "framework/idle/buildings/tile_machine.h"
#include "framework/idle/storages/storage.h"
#include "game/prelude.h"
#include "game/world/storages/grid_place.h"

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

// The marker over a tile machine's full pile, and the capacity that the machine's upgrades set.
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
    void CheckFullness();

    Ref<TileMachine> _tileMachine;
    Ref<Object> _maxMarkerObject;
};

} // namespace Game
