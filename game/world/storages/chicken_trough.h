// The coop's trough, a grid of corn. Place i belongs to column i mod 9, one column to each chicken, which eats from
// its own column; a piece keeps its place until it is eaten, so the grid lays a new piece on the first free place,
// not in turn.
#pragma once

#include "game/world/storages/grid_storages.h"

#include <optional>

namespace Game {

class ChickenInputGridStorage : public InputGridStorage {
public:
    static constexpr int kColumns = 9;

    using InputGridStorage::AddItem;
    Routine AddItem(Ref<ResourceItem> item, float duration, ProduceMethod produceMethod) override;
    Routine ForceAddItem(Ref<ResourceItem> item, float duration, ProduceMethod produceMethod) override;

    // The first place of `targetColumn` that holds a piece, in place order.
    std::optional<int> GetIndexInTargetColumn(int targetColumn) const;
    // Out of the pile and its place freed; none when nothing lies there.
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
