// The second land's chicken coop: a building whose trough is a grid of corn in nine columns. Every quarter of a second
// it gives the next hen in turn the chance to start eating; a hen eats a few cobs from her own columns and then lays
// eggs straight onto the egg band, which carries them to the producer at its end. Nothing happens before the band is
// bought, and while the trough is empty a sad bubble shows over the coop.
#pragma once

#include "framework/idle/buildings/building.h"
#include "framework/idle/buildings/openers.h"
#include "game/world/farm/cow_sadness.h"

#include <memory>

namespace Engine {
class ParticleSystem;
}

namespace Game {

class CarrierBand;
class Chicken;
class ChickenInputGridStorage;

class ChickenPack : public Building, public IBuildingWithFeelings, public IChickenPack {
public:
    static constexpr float kFirstSadnessSeconds = 10; // After the land starts without corn.

    Ref<ParticleSystem> onCornEatenParticleSystem;
    // Where the eggs go: any band that takes items handed to it, the egg band in the second land.
    Ref<CarrierBand> eggCarrierBand;
    Ref<ChickenInputGridStorage> chickenInputGridStorage;
    std::vector<Ref<Chicken>> chickens; // In the order they take turns.
    float chickenTickTime = 0.25f;
    float sadnessTimer = 1;
    Event<> onSadnessStateChange;

    void Describe(Fields& fields) override;
    void SetReferences() override;
    void Initialize() override;

    Building& GetBuilding() override { return *this; }
    Event<>& OnSadnessStateChange() override { return onSadnessStateChange; }
    InputStorage& GetInputStorage() override;
    void PlayDropZoneAnimations() override;

    bool CanProduce() const { return CurrentState() > State::OpenAnimating; }
    bool HasInputResources() const;
    float ProductionBoost() const;
    const SadnessHandler* GetSadnessHandler() const { return _sadnessHandler.get(); }
    int LastTickedChickenIndex() const { return _lastTickedChickenIndex; }

protected:
    void OnUpdate() override;
    void OnOpeningAnimationStarted() override;
    void OnOpeningAnimationFinished() override;

private:
    void TurnStep();

    Ref<Object> _sadnessBubble;
    std::vector<Ref<Picture>> _sadCowSprites;
    std::unique_ptr<SadnessHandler> _sadnessHandler;
    float _chickenTickLeftTime = 0;
    int _lastTickedChickenIndex = 0;
    float _sadnessLeftTime = kFirstSadnessSeconds;
};

} // namespace Game
