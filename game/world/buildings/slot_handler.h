// The ring of slots under a carrier band. The slots start spread evenly along the band's spline, go round for the
// band's whole life, and run exactly while the band carries something.
#pragma once

#include "framework/idle/buildings/tile_machine.h"
#include "game/prelude.h"

#include <functional>
#include <vector>

namespace Game {

class IBandProducer;

class SlotHandler {
public:
    // `onSlotFreed` runs after a slot has handed its item over at the band's end.
    SlotHandler(std::vector<Ref<MachineSlot>> slots, TileMachine& band, std::function<void(MachineSlot&)> onSlotFreed);
    virtual ~SlotHandler() = default;

    // Once, by the band that made the handler: gives every slot the producer and spreads the slots along the
    // spline. The constructor leaves it to the band, since a derived handler's own version would not run from there.
    virtual void Initialize(IBandProducer& producer);

    void StartMovement();
    void StopMovement();
    // Applies a new tile speed or production boost. A stopped ring stays stopped.
    void UpdateMovement();
    bool IsMoving() const { return _isMoving; }

    // The nearest free slot, the first of equals; null when every slot carries an item.
    virtual MachineSlot* GetClosestMachineSlot(Vec3 worldPosition);
    const std::vector<Ref<MachineSlot>>& Slots() const { return _machineSlots; }

protected:
    // Gives the slot the producer and its place on the spline, stopped; at the spline's end it starts over and hands
    // its item in.
    void Bind(MachineSlot& slot, IBandProducer& producer, float progress);
    // Among `slots`, the free one nearest `worldPosition`, the first of equals; null when none is free.
    static MachineSlot* NearestFree(const std::vector<Ref<MachineSlot>>& slots, Vec3 worldPosition);

private:
    float Speed() const; // Spline units a second.
    void SetSpeeds(float speed);

    std::vector<Ref<MachineSlot>> _machineSlots;
    TileMachine& _carrierBand;
    std::function<void(MachineSlot&)> _onSlotFreed;
    bool _isMoving = false;
};

} // namespace Game
