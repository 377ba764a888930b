// A paid conveyor band that animals put their goods on. Its slots run along the band's spline while it carries
// something; the producer at its end, which the band ticks every frame, lays products on the band's output pile.
// Unlike the framework's band it pulls from no pile: a maker hands it each item with `StartConversionProcess`.
#pragma once

#include "framework/idle/buildings/tile_machine.h"
#include "game/prelude.h"
#include "game/world/buildings/slot_handler.h"

#include <deque>
#include <memory>

namespace Game {

class IBandProducer;

class CarrierBand : public TileMachine {
public:
    Event<MachineSlot&> OnConversionStarted; // An item was put on this slot.

    void Describe(Fields& fields) override;
    void SetReferences() override;
    void Initialize() override;
    void OnBuildingLevelUpgrade() override;

    SlotHandler& GetSlotHandler() const { return *_slotHandler; }
    virtual IBandProducer& BandProducer() = 0;
    // Whether its makers should hand it more: its producer holds fewer items waiting than the band's input capacity.
    // A producer whose products nobody takes would otherwise gather its makers' goods inside without end.
    bool HasRoomForInputs();

    void SetItemCount(int count) override; // Runs the slots exactly while it is above 0.

    // Puts the item on the nearest free slot; with none free it waits beside the band for the next slot to come round.
    virtual void StartConversionProcess(ResourceItem& item);
    // Finished products straight onto the output pile, one a second, while the pile has room.
    void AddProduct(int count);

    Object& CraftingPoint() const { return *_chocolateCraftingPoint; }
    Object& OutputSlot() const; // Where products wait before they fly onto the pile.
    int WaitingItemCount() const { return static_cast<int>(_waitingItems.size()); }

protected:
    using SlotFreed = std::function<void(MachineSlot&)>;

    void OnUpdate() override;
    void SendOpeningEvent(CostType costType) override;

    // Every slot below the band in one ring; a band of several rows makes its own handler.
    virtual std::unique_ptr<SlotHandler> MakeSlotHandler(SlotFreed onSlotFreed);
    virtual void PutOnSlot(ResourceItem& item, MachineSlot& slot);
    // Belt texture lengths for each spline unit the slots travel; negative runs the belt toward the band's end.
    virtual float BeltScrollFactor() const { return -1.6f; }
    virtual void ShowBeltOffset(float offset);
    // Where a product handed out by `AddProduct` appears before it flies onto the pile.
    virtual Vec3 ProductOrigin() const;

private:
    void OnSlotFreed(MachineSlot& slot);
    void MakeProduct();

    std::unique_ptr<SlotHandler> _slotHandler;
    Ref<Object> _chocolateCraftingPoint;
    std::deque<Ref<ResourceItem>> _waitingItems;
    float _appliedTileSpeed = 0; // What the slots run at, before the boost.
};

} // namespace Game
