/*
 * Moves a band's slots round their splines and finds free ones. Initialize spreads the slots and
 * hooks up their end events, after which StartMovement and StopMovement switch all followers
 * together, with _isMoving making repeated calls harmless. A slot that reaches the end returns to
 * the start, handles its item and is then reported through the callback.
 */
#include "game/world/buildings/slot_handler.h"

#include "engine/splines/spline_follower.h"
#include "game/world/buildings/band_producer.h"

namespace Game {

SlotHandler::SlotHandler(std::vector<Ref<MachineSlot>> slots, TileMachine& band,
                         std::function<void(MachineSlot&)> onSlotFreed)
    : _machineSlots(std::move(slots)), _carrierBand(band), _onSlotFreed(std::move(onSlotFreed)) {}

void SlotHandler::Initialize(IBandProducer& producer) {
    const float count = static_cast<float>(_machineSlots.size());
    // Four slots start at 0, 0.25, 0.5 and 0.75, so none begins at the end. With no slots the loop
    // is skipped and the zero count never divides.
    for (std::size_t index = 0; index < _machineSlots.size(); ++index)
        Bind(*_machineSlots[index], producer, static_cast<float>(index) / count);
}

void SlotHandler::Bind(MachineSlot& slot, IBandProducer& producer, float progress) {
    slot.bandProducer = Ref<VornikStudio::IBandProducer>(&producer);
    slot.splineController->SetProgress(progress);
    slot.splineController->speed = 0; // Stopped until the band carries something.
    slot.splineController->SetEnabled(false);
    // Back to the start first, so that the item is handed over with the slot already on its next round.
    slot.splineController->onEndReached.Subscribe(&slot, [this, &slot] {
        slot.splineController->SetProgress(0);
        slot.OnEndReached();
        if (_onSlotFreed)
            _onSlotFreed(slot);
    });
}

float SlotHandler::Speed() const {
    return _carrierBand.PersistData().tileSpeed * _carrierBand.productionBoost;
}

void SlotHandler::SetSpeeds(float speed) {
    for (const Ref<MachineSlot>& slot : _machineSlots)
        slot->splineController->speed = speed;
}

void SlotHandler::StartMovement() {
    if (_isMoving)
        return;
    SetSpeeds(Speed());
    for (const Ref<MachineSlot>& slot : _machineSlots) {
        slot->splineController->SetEnabled(true);
        slot->splineController->Play();
    }
    _isMoving = true;
}

void SlotHandler::StopMovement() {
    if (!_isMoving)
        return;
    SetSpeeds(0);
    for (const Ref<MachineSlot>& slot : _machineSlots)
        slot->splineController->SetEnabled(false);
    _isMoving = false;
}

// Slots hold a copy of the speed, so a change of boost or tile speed reaches a moving band only
// through this call.
void SlotHandler::UpdateMovement() {
    SetSpeeds(Speed());
}

MachineSlot* SlotHandler::GetClosestMachineSlot(Vec3 worldPosition) {
    return NearestFree(_machineSlots, worldPosition);
}

MachineSlot* SlotHandler::NearestFree(const std::vector<Ref<MachineSlot>>& slots, Vec3 worldPosition) {
    MachineSlot* closest = nullptr;
    float closestDistance = 0;
    for (const Ref<MachineSlot>& slot : slots) {
        if (!slot->isAvailable)
            continue;
        // Squared distances give the same order without a root: 3 and 4 compare as 9 and 16.
        const float distance = SquaredDistance(slot->GetObject().Position(), worldPosition);
        // The first free slot is taken whatever its distance, and on a tie the earlier one stays.
        // With none free the result is null.
        if (!closest || distance < closestDistance) {
            closest = slot.Get();
            closestDistance = distance;
        }
    }
    return closest;
}

} // namespace Game
