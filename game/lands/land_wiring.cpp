/*
 * Builds the ordered list of named steps that wires a land or a yard. Nothing is wired while the
 * list is being built: each step is a lambda that runs later, reading one shared copy of the
 * caller's parts or reaching for a singleton, a shared object or something found in the scene.
 * Parts first receive their references, then buildings and saved data are loaded, then parts are
 * initialised, and the player is placed near the end. A missing part is either skipped or turned
 * into an exception by the helpers, and later steps rely on those earlier checks.
 */
#include "game/lands/land_wiring.h"

#include "engine/scene/object.h"
#include "framework/core/hud/interactable_elements.h"
#include "framework/core/managers/input_manager.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/core/saves/extra_data_handler.h"
#include "framework/core/shell/app_version_checker.h"
#include "framework/core/utilities/string_extensions.h"
#include "framework/idle/storages/storage.h"
#include "game/customers/stand_customer_spawner.h"
#include "game/features/daily/daily_features_opener.h"
#include "game/features/daily/daily_quest_controller.h"
#include "game/features/prizes/rewarded_spawner.h"
#include "game/lands/building_manager.h"
#include "game/lands/economy_manager.h"
#include "game/lands/map_controller.h"
#include "game/lands/preland_system_container.h"
#include "game/lands/product_stand_manager.h"
#include "game/lands/progression/land_level_connector.h"
#include "game/lands/progression/level_progression_handler.h"
#include "game/lands/progression/star_manager.h"
#include "game/lands/table_manager.h"
#include "game/lands/upgrade_list_links.h"
#include "game/workers/tractor/tracktor.h"
#include "game/world/camera/camera_manager.h"
#include "game/world/indicators/indicator_system.h"
#include "game/world/player/player.h"
#include "game/world/player/player_area.h"
#include "game/world/zones/land_gate_zones.h"
#include "game/world/zones/scene_changer_zone.h"
#include "game/world/zones/upgrade_zone.h"
#include "services/ads/ad_controller.h"
#include "services/events/land_event_handler.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>

namespace Game {

using BrindelleEvents::LandEventHandler;

namespace {

void SetJoystickActive(bool isActive) {
    if (const Ref<InputManager> input = InputManager::Instance())
        input->SetJoystickActive(isActive);
}

// Turns an empty part into an exception that names the owner's path and the field, so the failure
// points at the scene and the slot to fill. The owner itself must be set, since the message is
// built from it.
template <class T>
T& Require(const LandParts& parts, const Ref<T>& part, std::string_view field) {
    if (!part)
        throw std::runtime_error(
            fmt::format("{}: the land's wiring has no \"{}\"", parts.owner->GetObject().Path(), field));
    return *part;
}

// A land's own part, which a yard may do without.
template <class T>
T* LandPart(const LandParts& parts, const Ref<T>& part, std::string_view field) {
    // Can return null only for a yard, so callers still test the pointer. In a land an empty part
    // has already thrown here.
    return parts.isYard ? part.Get() : &Require(parts, part, field);
}

// The senders take this land's player, whose every change of area is reported.
void InjectEventReferences(const LandParts& parts) {
    const Ref<LandEventHandler> events = LandEventHandler::Instance();
    if (!events)
        return;
    // The lambda keeps its own reference to the player and reads the area when it is called, so
    // the answer is the area at that moment, or an empty string without a player.
    events->InjectMapReferences([player = parts.player] {
        return player ? std::string(TextOf(player->areaHandler.currentArea)) : std::string();
    });
    // The map references above are handed over even when there are no senders; only the area
    // subscription below depends on them.
    if (!events->HasSenders())
        return;
    // The handler is looked up again at each change instead of being captured, so a change that
    // comes when it is gone, or has no senders, reports nothing.
    Require(parts, parts.player, "player").areaHandler.onAreaChange.Subscribe(parts.owner, [](CurrentArea area) {
        if (const Ref<LandEventHandler> handler = LandEventHandler::Instance(); handler && handler->HasSenders())
            handler->PlayerAreaSender().SendYourLastLocation(TextOf(area));
    });
}

// Has two separate paths. After a change of land, the carried storages and ride are restored
// before the player is moved, and the function returns. Otherwise the app version is checked and
// the player goes back to the last position.
void PlacePlayer(const LandParts& parts) {
    Player& player = Require(parts, parts.player, "player");
    const Ref<MapController> map = MapController::Instance();
    if (map && map->IsChangedScene()) {
        SceneChangeDataHandler& carried = map->GetSceneChangeDataHandler();
        if (parts.carriedStorages)
            carried.LoadStorageDataToScene(map->CurrentGameScene(), *parts.carriedStorages);
        // A land without a map config counts as offering the vehicle; only a config that leaves it
        // out makes this argument false.
        const MapConfig* config = map->GetCurrentMapConfig();
        carried.LoadRideableData(map->CurrentGameScene(), player, !config || config->Offers(kVehicle));
        // A land not paid for receives its arrivals before its gate; a paid one where they last stood in it.
        const SceneChangerZone* changer = parts.sceneChangerZone.Get();
        // Where there is a changer zone, both conditions must hold for the saved place. With the
        // flag true and the map not opened, the player goes to the spawn position; with the flag
        // false, even an opened map leads there.
        if (!changer || (parts.arrivesAtSavedPlaceWhenPaid && changer->IsOpenedMap()))
            player.TeleportToLastPosition();
        else
            player.TeleportToTarget(changer->GetSpawnPosition());
        return;
    }
    if (parts.popUpCanvas)
        if (AppVersionChecker* checker = parts.popUpCanvas->GetObject().Get<AppVersionChecker>())
            checker->CheckVersion();
    player.TeleportToLastPosition();
}

} // namespace

// The text given to each Add is also the handle by which other wirings place their own steps, so
// renaming a step affects them as well as this list.
WiringSequence LandWiring(const LandParts& landParts) {
    // The steps run after this returns, and the caller's parts may be gone by then.
    const auto parts = std::make_shared<const LandParts>(landParts);
    WiringSequence wiring;
    // Hint zones ask for their bubbles as they are created; here the system takes its templates again for them.
    wiring.Add(std::string(LandSteps::kFirst), [] {
        if (const Ref<IndicatorSystem> indicators = IndicatorSystem::Instance())
            indicators->SetReferences();
    });
    wiring.Add("PopUpCanvas.SetReference", [parts] {
        if (PopUpCanvas* popUps = LandPart(*parts, parts->popUpCanvas, "popUpCanvas"))
            popUps->SetReference(parts->owner->GetObject().GetScene().Name());
    });
    wiring.Add("ZoneSwapperController.Initialize", [] { ZoneSwapperController::Initialize(); });
    // Paired with the step that turns the joystick on again just before the parking and the
    // placement. Whatever is inserted between the two runs with it off.
    wiring.Add("InputManager.SetJoystickActive(false)", [] { SetJoystickActive(false); });
    wiring.Add("ExtraDataHandler.SetReferences", [] { Shared<ExtraDataHandler>().SetReferences(); });
    // This step and the player's below act as gates: later steps use both parts without testing
    // them, which holds only because a failed step ends the sequence. Move no such use ahead of
    // them.
    wiring.Add("BuildingManager.SetReferences",
               [parts] { Require(*parts, parts->buildingManager, "buildingManager").SetReferences(); });
    wiring.Add("Player.SetReferences", [parts] { Require(*parts, parts->player, "player").SetReferences(); });
    wiring.Add("Tracktor.SetReferences", [parts] {
        if (parts->tracktor)
            parts->tracktor->SetReferences(*parts->player);
    });
    wiring.Add("LandEventHandler.InjectMapReferences", [parts] { InjectEventReferences(*parts); });
    wiring.Add("RewardedManager.SetReferences", [parts] {
        if (parts->rewardedManager)
            parts->rewardedManager->SetReferences(*parts->player);
    });
    wiring.Add("AreaChecker.CheckCloseness", [parts] {
        if (parts->areaChecker)
            parts->areaChecker->CheckCloseness(*parts->player);
    });
    wiring.Add("BuildingManager.LoadBuildings", [parts] { parts->buildingManager->LoadBuildings(); });
    wiring.Add("TableManager.SetReferences", [parts] {
        if (parts->tableManager)
            parts->tableManager->SetReferences();
    });
    wiring.Add("ProductStandManager.SetReferences", [parts] {
        if (!parts->productStandManager)
            return;
        // The stands take their own references before they are handed to the spawner. A spawner
        // without a stand manager is never given references, which is why its later Initialize
        // step tests both parts again.
        parts->productStandManager->SetReferences();
        if (parts->standCustomerSpawner)
            parts->standCustomerSpawner->SetReferences(*parts->productStandManager);
    });
    // Saved extra data is read after the buildings are loaded and before the economy, the player
    // and the buildings are initialised, so those steps run with the stored values already in
    // place.
    wiring.Add("ExtraDataHandler.Load", [] { Shared<ExtraDataHandler>().Load(); });
    wiring.Add("LandLevelConnector.Initialize", [parts] {
        const Ref<PrelandSystemContainer> preland = PrelandSystemContainer::Instance();
        if (!parts->landLevelConnector || !preland || !preland->levelProgressionHandler)
            return;
        const Ref<StarManager> stars = preland->starManager;
        // A missing star manager counts as an active star system: no manager gives true, while a
        // manager whose system is inactive gives false.
        parts->landLevelConnector->Initialize(*preland->levelProgressionHandler, !stars || stars->IsStarSystemActive());
    });
    wiring.Add("EconomyManager.Initialize", [parts] {
        if (EconomyManager* economy = LandPart(*parts, parts->economyManager, "economyManager"))
            economy->Initialize();
    });
    wiring.Add("UpgradeLinks.Connect", [parts] { ConnectUpgradeList(*parts->owner); });
    wiring.Add("PopUpCanvas.Initialize", [parts] {
        if (parts->popUpCanvas)
            parts->popUpCanvas->Initialize();
    });
    wiring.Add("Player.Initialize", [parts] { parts->player->Initialize(); });
    wiring.Add("BuildingManager.InitializeBuildings", [parts] { parts->buildingManager->InitializeBuildings(); });
    wiring.Add("InteractableElementHandler.Initialize", [parts] {
        if (parts->interactableElementHandler)
            parts->interactableElementHandler->Initialize();
    });
    wiring.Add("CameraManager.Initialize", [parts] {
        if (parts->cameraManager)
            parts->cameraManager->Initialize();
    });
    // The day's quests of the land, before its tutorials; the first land's onboarding then offers the daily features.
    wiring.Add("DailyQuestController.Initialize", [] {
        // Inactive objects are searched too, so a controller that starts hidden is still
        // initialised; a scene without one skips the step.
        if (DailyQuestController* quests = FindFirst<DailyQuestController>(Search::IncludeInactive))
            quests->Initialize();
    });
    wiring.Add("DailyFeaturesOpener.Initialize", [] {
        if (DailyFeaturesOpener* opener = FindFirst<DailyFeaturesOpener>(Search::IncludeInactive))
            opener->Initialize();
    });
    wiring.Add("LandEventHandler.Initialize", [] {
        if (const Ref<LandEventHandler> events = LandEventHandler::Instance())
            events->Initialize();
    });
    wiring.Add("RewardedManager.Initialize", [parts] {
        if (parts->rewardedManager)
            parts->rewardedManager->Initialize();
    });
    // The shoppers start coming once everything they meet is wired.
    wiring.Add("StandCustomerSpawner.Initialize", [parts] {
        if (parts->productStandManager && parts->standCustomerSpawner)
            parts->standCustomerSpawner->Initialize();
    });
    // Unlike the parts held by Ref, this one and the carried storages are plain pointers even in
    // the shared copy, so what they point to must outlive the running of the steps.
    wiring.Add("AdController.Initialize", [parts] {
        if (parts->adController)
            parts->adController->Initialize();
    });
    wiring.Add("InputManager.SetJoystickActive(true)", [] { SetJoystickActive(true); });
    wiring.Add("TracktorAvailability.Initialize", [parts] {
        if (parts->tracktorParking)
            parts->tracktorParking->Initialize();
    });
    // By now the player and the tractor's parking are initialised, so the position and ride
    // applied here are not overwritten by those steps.
    wiring.Add("placement", [parts] { PlacePlayer(*parts); });
    wiring.Add("DiamondDropZone.SetMoneyDropZone", [parts] {
        if (parts->diamondDropZone)
            parts->diamondDropZone->SetMoneyDropZone();
    });
    // Reached only when every step before it has passed, so the preland hears of a start only
    // after the player has been placed.
    wiring.Add("PrelandSystemContainer.OnLandStarted", [] {
        if (const Ref<PrelandSystemContainer> preland = PrelandSystemContainer::Instance())
            preland->OnLandStarted();
    });
    return wiring;
}

} // namespace Game
