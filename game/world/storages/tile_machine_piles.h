// The output piles of a tile machine. Their capacity is the machine's record, which its upgrades raise, and a marker
// stands over the top item while the pile is full. One lays its items on a grid, the other stacks them in a column.
#pragma once

#include "framework/idle/buildings/tile_machine.h"
#include "game/world/storages/grid_storages.h"

namespace Game {

// What both piles add to a plain pile: the machine that sets their capacity, and the marker over a full pile, which
// grows in when the pile reaches that capacity and shrinks away once something is taken.
template <class Pile>
class TileMachinePile : public Pile {
public:
    void Describe(Fields& fields) override;
    int Capacity() const override { return _tileMachine ? _tileMachine->PersistData().outputCapacity : 0; }
    void SetCapacity(int) override {} // The machine's record decides.

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckMarker();

    Ref<TileMachine> _tileMachine;
    Ref<Object> _maxMarker;
};

// A tile machine's grid.
class TileMachineOutputGridStorage : public TileMachinePile<OutputGridStorage> {
protected:
    void AfterLaying() override;
};

// A tile machine's column: stacked like any pile, but each item lands upright in the world and keeps its size, and
// the marker takes the place of the pile's own full label.
class TileMachineOutputStorage : public TileMachinePile<OutputStorage> {
public:
    using OutputStorage::AddItem;
    Routine AddItem(Ref<ResourceItem> item, float duration, ProduceMethod produceMethod) override;
};

} // namespace Game
