// Two small pieces of the farms' scenes. The barrier in front of a band, of milk or of eggs, sinks away once that band
// is bought; the opener gives one building away for free when another is bought.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace VornikStudio {
class Building;
}

namespace Game {

class CarrierBand;

class MilkMachineObstacle : public Component {
public:
    static constexpr std::string_view kDefaultSaveKey = "is_milkmachine_obstacle_open";
    static constexpr float kDefaultSinkDepth = 5;
    static constexpr float kSinkSeconds = 0.5f;

    Ref<CarrierBand> milkshakeMachine; // The band it stands in front of, whatever it carries.

    void Describe(Fields& fields) override;
    void Initialize();
    bool IsOpen() const { return _isOpen; }

protected:
    void OnStart() override { Initialize(); }
    void OnUpdate() override;

private:
    void OnOpeningAnimationFinished();
    void Save();

    std::string _saveKey{kDefaultSaveKey};
    float _sinkDepth = kDefaultSinkDepth; // Metres: enough to take the whole piece under the ground.
    bool _isOpen = false;
    bool _isWatching = false;
};

class BuildingOpener : public Component {
public:
    Ref<Building> targetBuilding;
    Ref<Building> conditionBuilding;

    void Describe(Fields& fields) override;
    void OnBuildingUnlock(Building& building);

protected:
    void OnStart() override;
};

} // namespace Game
