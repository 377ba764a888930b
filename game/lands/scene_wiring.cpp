#include "game/lands/scene_wiring.h"

#include "engine/content/fields.h"
#include "engine/scene/scenes.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/core/remote/remote_defaults.h"
#include "framework/core/saves/extra_data_handler.h"
#include "framework/idle/buildings/building.h"
#include "framework/idle/economy/idle_inventory.h"
#include "game/lands/economy_manager.h"
#include "game/lands/table_manager.h"
#include "game/lands/upgrade_list_links.h"
#include "game/world/player/player.h"
#include "platform/log.h"

namespace Game {

void SceneWiring::Describe(Fields& fields) {
    fields.Required("player", _player)("popUpCanvas", _popUpCanvas);
    fields("economyManager", _economyManager)("tableManager", _tableManager)("remoteDefaults", _remoteDefaults);
}

void SceneWiring::OnStart() {
    if (_remoteDefaults && !RemoteConfigData::IsReady())
        RemoteConfigData::Initialize({}, _remoteDefaults->Values());
    IdleInventory::Instance()->Init();
    ExtraDataHandler& extraData = Shared<ExtraDataHandler>();
    extraData.LoadFromSaveStore();
    ConnectUpgradeList(*this);
    if (_popUpCanvas) {
        _popUpCanvas->SetReference();
        _popUpCanvas->Initialize();
    }

    WireBuildings();
    extraData.SetReferences();
    extraData.Load();
    if (_economyManager)
        _economyManager->Initialize();
    // The player wires itself; it starts after this, the first object of its scene, and so finds the economy loaded.
    _player->TeleportToLastPosition();
}

// Three passes, as the land's building manager makes them: a building may read another's record only once all are
// loaded. One that cannot be wired is switched off, and the others go on.
void SceneWiring::WireBuildings() {
    std::vector<Building*> buildings = FindAll<Building>(Search::IncludeInactive);
    const auto wire = [&buildings](const char* pass, void (Building::*step)()) {
        std::erase_if(buildings, [&](Building* building) {
            try {
                (building->*step)();
                return false;
            } catch (const std::exception& error) {
                Platform::Log::Error("{}: {} failed: {}", building->GetObject().Path(), pass, error.what());
                building->GetObject().SetActive(false);
                return true;
            }
        });
    };
    wire("SetReferences", &Building::SetReferences);
    wire("LoadData", &Building::LoadData);
    if (_tableManager)
        _tableManager->SetReferences();
    if (_economyManager)
        _economyManager->Initialize();
    wire("Initialize", &Building::Initialize);
}

} // namespace Game
