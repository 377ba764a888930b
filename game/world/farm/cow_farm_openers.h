// Two small pieces of the cow farm's scene. The barrier in front of a cow's band sinks away once that band is bought;
// the opener gives one building away for free when another is bought.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace VornikStudio {
class Building;
}

namespace Game {

class MilkCarrierBand;

class MilkMachineObstacle : public Component {
public:
    static constexpr std::string_view kDefaultSaveKey = "is_milkmachine_obstacle_open";
    static constexpr float kSinkDepth = 5;
    static constexpr float kSinkSeconds = 0.5f;

    Ref<MilkCarrierBand> milkshakeMachine; // The band it stands in front of.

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
