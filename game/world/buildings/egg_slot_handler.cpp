/*
 * Deals eggs out to three rows in rotation while the base class sees the same slots as one flat
 * list. Initialize binds each slot to the producer at its start on the spline;
 * GetClosestMachineSlot then picks a slot for each egg.
 */
#include "game/world/buildings/egg_slot_handler.h"

#include "engine/scene/random.h"
#include "engine/splines/spline_follower.h"

namespace Game {

EggSlotHandler::EggSlotHandler(Rows rows, TileMachine& band, std::function<void(MachineSlot&)> onSlotFreed)
    : SlotHandler(Concatenate(rows), band, std::move(onSlotFreed)), _machineSlotBatches(std::move(rows)) {}

std::vector<Ref<MachineSlot>> EggSlotHandler::Concatenate(const Rows& rows) {
    std::vector<Ref<MachineSlot>> slots;
    for (const std::vector<Ref<MachineSlot>>& row : rows)
        slots.insert(slots.end(), row.begin(), row.end());
    return slots;
}

void EggSlotHandler::Initialize(IBandProducer& producer) {
    for (const std::vector<Ref<MachineSlot>>& row : _machineSlotBatches) {
        const float count = static_cast<float>(row.size());
        for (std::size_t index = 0; index < row.size(); ++index) {
            MachineSlot& slot = *row[index];
            // In a row of four the slots start at 0, 0.25, 0.5 and 0.75, each pushed forward by up
            // to 0.05.
            Bind(slot, producer, static_cast<float>(index) / count + Random::Value() * kMaxProgressJitter);
            slot.splineController->sideOffset += Random::Range(-kMaxSideJitter, kMaxSideJitter);
        }
    }
}

MachineSlot* EggSlotHandler::GetClosestMachineSlot(Vec3 worldPosition) {
    // The turn moves on with each call, whichever row gives the slot: after row 2 comes row 0, and
    // if that is full, row 1 and then row 2 are tried.
    _row = (_row + 1) % kRowCount;
    for (int tried = 0; tried < kRowCount; ++tried)
        if (MachineSlot* slot = NearestFree(_machineSlotBatches[(_row + tried) % kRowCount], worldPosition))
            return slot;
    return nullptr;
}

} // namespace Game
