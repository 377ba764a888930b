// Every building of the land, wired, loaded and initialised one by one, so that one broken building does not stop
// the others: a building that fails to wire or to initialise is switched off and the land goes on without it. Each
// pass is a step of the land's wiring (`land_wiring.h`), which makes all three for lands and yards alike.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace VornikStudio {
class Building;
}

namespace Game {

class BuildingManager : public Component {
public:
    void Describe(Fields& fields) override;

    void SetReferences();
    void LoadBuildings(); // Failures here reach the land's guard.
    void InitializeBuildings();

    const std::vector<Ref<Building>>& Buildings() const { return _buildings; }

private:
    std::vector<Ref<Building>> _buildings;
};

} // namespace Game
