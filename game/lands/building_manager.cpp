#include "game/lands/building_manager.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "framework/idle/buildings/building.h"
#include "platform/log.h"

namespace Game {

namespace {

// Runs `step` on each building; one that throws is logged, switched off and dropped, and the next goes on.
void ForEachOrSwitchOff(std::vector<Ref<Building>>& buildings, std::string_view stepName,
                        const std::function<void(Building&)>& step) {
    for (Ref<Building>& building : buildings) {
        if (!building)
            continue;
        try {
            step(*building);
        } catch (const std::exception& error) {
            Platform::Log::Error("{}: {} failed, so the building is switched off: {}", building->GetObject().Path(),
                                 stepName, error.what());
            building->GetObject().SetActive(false);
            building = {};
        }
    }
}

} // namespace

void BuildingManager::Describe(Fields& fields) {
    fields.Status("buildingCount", static_cast<int>(_buildings.size()));
}

void BuildingManager::SetReferences() {
    _buildings.clear();
    for (Building* building : FindAll<Building>(Search::IncludeInactive))
        _buildings.emplace_back(building);
    ForEachOrSwitchOff(_buildings, "SetReferences", [](Building& building) { building.SetReferences(); });
}

void BuildingManager::LoadBuildings() {
    // Remote building costs of the star system join here once that system exists.
    for (const Ref<Building>& building : _buildings)
        if (building)
            building->LoadData();
}

void BuildingManager::InitializeBuildings() {
    ForEachOrSwitchOff(_buildings, "Initialize", [](Building& building) { building.Initialize(); });
}

} // namespace Game
