// The egg band's slots lie in three rows side by side. Each egg goes to the next row in turn, so that the rows fill
// evenly; the slots of a row start a little apart from an even spread and a little to either side of their track, so
// that the eggs do not ride in stiff lines.
#pragma once

#include "game/world/buildings/slot_handler.h"

#include <array>

namespace Game {

class EggSlotHandler : public SlotHandler {
public:
    static constexpr int kRowCount = 3;
    static constexpr float kMaxProgressJitter = 0.05f; // Share of the spline.
    static constexpr float kMaxSideJitter = 0.1f;      // Metres to either side.

    using Rows = std::array<std::vector<Ref<MachineSlot>>, kRowCount>;

    EggSlotHandler(Rows rows, TileMachine& band, std::function<void(MachineSlot&)> onSlotFreed);

    void Initialize(IBandProducer& producer) override;
    // The nearest free slot of the next row in turn. With that row full the egg goes to the first of the other rows,
    // in turn, that has a free slot; null only when all three are full, and the band holds the egg till one frees.
    MachineSlot* GetClosestMachineSlot(Vec3 worldPosition) override;

    int RowInTurn() const { return _row; }

private:
    static std::vector<Ref<MachineSlot>> Concatenate(const Rows& rows);

    Rows _machineSlotBatches;
    int _row = 0; // The row used last; the first egg goes to the second.
};

} // namespace Game
