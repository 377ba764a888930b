// The machine at the end of the milk band: each milk that arrives is poured in, and it makes one chocolate bar per
// milk, one bar at a time under a progress circle, while the band's output pile has room. The band holds and ticks it
// and runs its routines; its tweens belong to itself, and so end with the band too.
#pragma once

#include "engine/tweens/tween.h"
#include "game/world/buildings/band_producer.h"

namespace Engine {
class ParticleSystem;
}

namespace Game {

class CarrierBand;

class ChocolateProducer : public IBandProducer, public Tracked {
public:
    static constexpr float kRestSeconds = 3; // After a bar, before the container shows the milk left.

    void Describe(Fields& fields);
    void Initialize(CarrierBand& band, OutputStorage& outputStorage, Object& craftingPoint);

    void InteractWithTarget(ResourceItem& item) override;
    void OnUpgrade() override {}
    void Tick() override;
    const std::vector<Ref<ResourceItem>>& InputResources() const override { return _inputResources; }

    Building::State CurrentState() const { return _currentState; }

private:
    const Tracked* Self() const { return this; } // What its tweens belong to.
    Routine GenerateResource(float duration);
    void FillMilkSqueezer();
    void UpdateMilkContainer(int milkCount);

    // Designer models: all optional, so that a plain machine still works.
    Ref<Object> _milkContainerTransform;
    Ref<Object> _milkSqueezerMilkTransform;
    std::vector<Ref<Object>> _chocolates;
    Ref<ParticleSystem> _milkSplashParticle;
    std::string _landingSound = "drop"; // As each bar lands on the pile.
    float _landingVolume = 0.7f;

    std::vector<Ref<ResourceItem>> _inputResources; // Newest last.
    Ref<CarrierBand> _band;
    Ref<OutputStorage> _outputStorage;
    Ref<Object> _craftingPoint;
    Vec3 _milkContainerInitialPosition{0};
    std::vector<Vec3> _chocolateInitialPositions;
    TweenSequence _sequence;
    Building::State _currentState = Building::State::UnderConstruction;
};

} // namespace Game
