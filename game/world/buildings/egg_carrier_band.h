// The second land's egg band: hens put eggs on three rows of slots that run side by side to the plommi producer at
// the café end, each egg tumbling as it rides. The belt and the wrapping paper on the producer scroll while eggs ride.
#pragma once

#include "game/world/buildings/carrier_band.h"
#include "game/world/buildings/plommi_producer.h"

namespace Game {

class EggCarrierBand : public CarrierBand {
public:
    static constexpr float kMinTumbleDegrees = 120;
    static constexpr float kMaxTumbleDegrees = 180; // Excluded.
    static constexpr float kTumbleSeconds = 0.43f;

    void Describe(Fields& fields) override;
    void SetReferences() override;

    IBandProducer& BandProducer() override { return _plommiProducer; }
    PlommiProducer& GetPlommiProducer() { return _plommiProducer; }

protected:
    std::unique_ptr<SlotHandler> MakeSlotHandler(SlotFreed onSlotFreed) override;
    void PutOnSlot(ResourceItem& item, MachineSlot& slot) override;
    float BeltScrollFactor() const override { return -1.3f; }
    void ShowBeltOffset(float offset) override;
    Vec3 ProductOrigin() const override;

private:
    Ref<ModelRenderer> _plommiTextureRenderer; // Optional: the wrapping paper.
    std::vector<Ref<MachineSlot>> _slots1;
    std::vector<Ref<MachineSlot>> _slots2;
    std::vector<Ref<MachineSlot>> _slots3;
    PlommiProducer _plommiProducer;
};

} // namespace Game
