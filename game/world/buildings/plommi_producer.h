// The machine at the egg band's end. Eggs that arrive hop in and wait out of sight; each of its producer slots wraps
// one egg at a time into a plommi, so that several are made at once, and lays it on the band's output pile once the
// pile has room. The band holds and ticks it and runs its routines.
#pragma once

#include "game/world/buildings/band_producer.h"

namespace Engine {
class ParticleSystem;
}

namespace Game {

class CarrierBand;
class PlommiProducer;

// One place in the machine where a plommi is made.
class ProducerSlot {
public:
    void Describe(Fields& fields);
    void Initialize(PlommiProducer& producer, OutputStorage& outputStorage, CarrierBand& band);

    // Wraps the producer's newest input into one product over `duration`, shortened by the band's boost, and waits
    // for room on the pile before laying it there. `amount` is not used: a slot makes one at a time.
    Routine GenerateResource(float duration, int amount, bool isShowingProgress);

    bool IsSlotAvailable() const { return _isSlotAvailable; }
    Vec3 WorldCraftingPoint() const;

private:
    PlommiProducer* _bandProducer = nullptr;
    Ref<CarrierBand> _eggCarrierBand;
    Ref<OutputStorage> _outputStorage;
    Vec3 _craftingPoint{0}; // In the space of the band's crafting point.
    bool _isSlotAvailable = true;
};

class PlommiProducer : public IBandProducer, public Tracked {
public:
    static constexpr int kCircleSlot = 1; // The one slot whose work shows a progress circle.

    void Describe(Fields& fields);
    void Initialize(CarrierBand& band, OutputStorage& outputStorage, Object& craftingPoint);

    void InteractWithTarget(ResourceItem& item) override;
    void OnUpgrade() override {}
    void Tick() override;
    const std::vector<Ref<ResourceItem>>& InputResources() const override { return _inputResources; }
    // Takes the newest input out of the machine, for a slot to make; null when none waits.
    Ref<ResourceItem> TakeInput();

    Building::State CurrentState() const { return _currentState; }
    void SetCurrentState(Building::State state) { _currentState = state; }
    const std::vector<ProducerSlot>& ProducerSlots() const { return _producerSlots; }

private:
    void Land(ResourceItem& item, Vec3 target);

    Ref<ParticleSystem> _chocolateSplash; // Optional: where an egg lands inside.
    std::vector<ProducerSlot> _producerSlots;

    std::vector<Ref<ResourceItem>> _inputResources; // Newest last.
    Ref<CarrierBand> _carrierBand;
    Ref<OutputStorage> _outputStorage;
    Ref<Object> _craftingPoint;
    Building::State _currentState = Building::State::UnderConstruction;
};

} // namespace Game
