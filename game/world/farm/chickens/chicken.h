// One laying hen of a coop. When the coop gives her a turn she looks down her own columns of the trough for corn,
// eats what she needs cob by cob (a meal cut short keeps its count for the next), then grows round and lays her eggs
// one after the other onto the egg band. The coop wires her; nothing of her is saved.
#pragma once

#include "framework/idle/buildings/building.h"
#include "game/prelude.h"

#include <optional>

namespace Engine {
class Animator;
}

namespace Game {

class CarrierBand;
class ChickenInputGridStorage;
class ChickenPack;

struct ChickenData {
    float produceDuration = 2; // Seconds for each egg.
    int requiredCorn = 1;      // Cobs for each laying.
    int producedEgg = 1;       // Eggs for each laying.

    void Describe(Fields& fields);
};

class Chicken : public Component {
public:
    static constexpr float kDefaultEatingSeconds = 3.79f;
    static constexpr float kLayingScale = 1.28f;
    static constexpr float kShrinkBackSeconds = 0.3f;
    static constexpr float kLayFadeSeconds = 0.25f;

    ChickenData chickenData;
    std::vector<int> targetColumns; // In order of preference.

    void Describe(Fields& fields) override;
    void SetReferences(ChickenPack& pack, ChickenInputGridStorage& grid, CarrierBand& band);
    void Initialize();

    // The coop's turn: she starts a meal when there is corn in her columns and she is neither laying nor eating.
    void Tick();
    std::optional<int> GetCorn() const; // The place of the first cob down her columns.
    bool TryGetCorn() const { return GetCorn().has_value(); }

    void PlayDropZoneAnimation();
    void PlayLayEggAnimation();

    Building::State CurrentState() const { return _currentState; }
    int EatenGrassCount() const { return eatenGrassCount; }
    bool IsEatingGrass() const { return _isEatingGrass; }
    bool HasInputResources() const;
    float ProductionBoost() const;

private:
    void OnDisable() override;
    Routine EatCorn();
    Routine GenerateResource();
    Animator* Model() const { return _chickenAnimator.Get(); }

    Ref<Animator> _chickenAnimator;
    Ref<Object> _craftingPoint;
    Ref<Object> _exitPoint;
    Ref<ChickenPack> _chickenPack;
    Ref<ChickenInputGridStorage> _chickenInputGridStorage;
    Ref<CarrierBand> _eggCarrierBand;
    Building::State _currentState = Building::State::Idle;
    int eatenGrassCount = 0;
    bool _isEatingGrass = false;
    float _eatingDuration = kDefaultEatingSeconds;
    std::string _layingSound = "chicken";
    float _soundVolume = 0.6f;
    float _restScale = 1;
};

} // namespace Game
