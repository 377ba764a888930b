// Piles that lay their items side by side on a designer grid instead of stacking them: shelves take products on a
// grid, and some producers lay their output on one. The tile machines' piles (`tile_machine_piles.h`) and the coop's
// trough (`chicken_trough.h`) build on these.
#pragma once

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
    int PlaceCount() const { return GridPlaceCount(_gridPlaces); }
    Vec3 PlaceOf(int index) const { return GridPlaceOf(_gridPlaces, index); } // Seen from the pile's first slot.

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

} // namespace Game
