/*
 * Builds the standard land wiring from the scene's own references, puts three start-up steps in
 * front of it and runs the whole under the scene's name. The added steps supply the remote values,
 * the inventory and the extra data that the land's steps then rely on.
 */
#include "game/lands/scene_wiring.h"

#include "engine/content/fields.h"
#include "engine/scene/scenes.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/core/remote/remote_defaults.h"
#include "framework/core/saves/extra_data_handler.h"
#include "framework/idle/economy/idle_inventory.h"
#include "game/customers/stand_customer_spawner.h"
#include "game/lands/building_manager.h"
#include "game/lands/economy_manager.h"
#include "game/lands/land_wiring.h"
#include "game/lands/product_stand_manager.h"
#include "game/lands/table_manager.h"
#include "game/workers/tractor/tracktor.h"
#include "game/world/player/player.h"

namespace Game {

void SceneWiring::Describe(Fields& fields) {
    fields.Required("player", _player)("popUpCanvas", _popUpCanvas);
    fields("economyManager", _economyManager)("tableManager", _tableManager)("remoteDefaults", _remoteDefaults);
    fields("tracktor", _tracktor);
    fields("productStandManager", _productStandManager)("standCustomerSpawner", _standCustomerSpawner);
}

// The player starts after this, the first object of its scene, and so finds the economy loaded.
void SceneWiring::OnStart() {
    // A building manager already on this object is used with its settings; otherwise a fresh one
    // is added, so the wiring always receives one.
    BuildingManager* buildings = GetObject().Get<BuildingManager>();
    if (!buildings)
        buildings = &GetObject().Add<BuildingManager>();
    // Absent optional references are passed on as null. The parking comes from the tractor itself,
    // so it is present exactly when the tractor is.
    WiringSequence wiring = LandWiring({.owner = this,
                                        .isYard = true,
                                        .player = _player,
                                        .buildingManager = buildings,
                                        .economyManager = _economyManager,
                                        .popUpCanvas = _popUpCanvas,
                                        .tableManager = _tableManager,
                                        .productStandManager = _productStandManager,
                                        .standCustomerSpawner = _standCustomerSpawner,
                                        .tracktor = _tracktor,
                                        .tracktorParking = _tracktor ? &_tracktor->Availability() : nullptr});
    // What the start-up does before any land is loaded.
    wiring.InsertBefore(LandSteps::kFirst, "RemoteConfigData.Initialize", [this] {
        // Values that are already set are left alone, so the defaults cannot overwrite what a
        // start-up chain fetched.
        if (_remoteDefaults && !RemoteConfigData::IsReady())
            RemoteConfigData::Initialize({}, _remoteDefaults->Values());
    });
    // Used without a check, so an IdleInventory has to exist when this step runs. All three
    // insertions name the same anchor; keep them in this order, with the remote values ahead of
    // the economy.
    wiring.InsertBefore(LandSteps::kFirst, "IdleInventory.Init", [] { IdleInventory::Instance()->Init(); });
    wiring.InsertBefore(LandSteps::kFirst, "ExtraDataHandler.LoadFromSaveStore",
                        [] { Shared<ExtraDataHandler>().LoadFromSaveStore(); });
    // Comes last, once the sequence holds the added steps as well as the land's own.
    wiring.Run(GetObject().GetScene().Name());
}

} // namespace Game
