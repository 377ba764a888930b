#include "game/lands/land_system_container.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/rendering/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/tweens/tweens.h"
#include "framework/core/hud/camera_canvas.h"
#include "framework/core/hud/interactable_elements.h"
#include "framework/core/managers/input_manager.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/core/saves/extra_data_handler.h"
#include "framework/core/shell/app_version_checker.h"
#include "framework/core/utilities/string_extensions.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/economy/save_manager.h"
#include "framework/idle/storages/storage.h"
#include "game/lands/building_manager.h"
#include "game/lands/economy_manager.h"
#include "game/lands/map_controller.h"
#include "game/lands/not_saving_notice.h"
#include "game/lands/preland_system_container.h"
#include "game/lands/table_manager.h"
#include "game/lands/upgrade_list_links.h"
#include "game/world/camera/camera_manager.h"
#include "game/world/indicators/indicator_system.h"
#include "game/world/player/player.h"
#include "game/world/player/player_area.h"
#include "platform/log.h"
#include "platform/save_store.h"
#include "services/events/land_event_handler.h"

namespace Game {

using BrindelleEvents::LandEventHandler;

namespace {

struct LandSaving {
    bool isStopped = false;
};

void SetJoystickActive(bool isActive) {
    if (const Ref<InputManager> input = InputManager::Instance())
        input->SetJoystickActive(isActive);
}

Ref<MapController> Map() {
    return MapController::Instance();
}

} // namespace

void LandSystemContainer::Describe(Fields& fields) {
    fields("gameScene", gameScene)("sceneCamera", sceneCamera)("cameraManager", cameraManager)("player", player);
    fields("buildingManager", buildingManager)("economyManager", economyManager)("popUpCanvas", popUpCanvas);
    fields("interactableElementHandler", interactableElementHandler)("areaChecker", areaChecker);
    fields("targetSaveStorages", targetSaveStorages)("arrivalPoint", arrivalPoint);
    fields.Status("isAwakenSuccessfuly", _isAwakenSuccessfuly)
        .Status("isSceneLoadComplete", IsSceneLoadComplete())
        .Status("failedStep", _failedStep);
}

bool LandSystemContainer::IsSavingStopped() {
    return Shared<LandSaving>().isStopped;
}

void LandSystemContainer::OnCreate() {
    Singleton::OnCreate();
    _isAwakenSuccessfuly = false;
    FindSharedParts();
    Wire();
}

// The interface lives in the persistent scene, beside whichever land is loaded.
void LandSystemContainer::FindSharedParts() {
    if (!popUpCanvas)
        popUpCanvas = FindFirst<PopUpCanvas>(Search::IncludeInactive);
    if (!interactableElementHandler)
        interactableElementHandler = FindFirst<InteractableElementHandler>(Search::IncludeInactive);
}

void LandSystemContainer::Wire() {
    const std::vector<Step> steps = WiringSteps();
    for (const Step& step : steps) {
        try {
            step.run();
        } catch (const std::exception& error) {
            StopSaving(step.name, error);
            return;
        }
    }
    _isAwakenSuccessfuly = true;
}

void LandSystemContainer::StopSaving(std::string_view step, const std::exception& error) {
    _failedStep = std::string(step);
    Shared<LandSaving>().isStopped = true;
    // Every record goes through the store, also those saved at once (the player's settings, prompts, buttons):
    // refusing writes there keeps the whole save as it was on disk.
    Service<Platform::SaveStore>().BlockWrites();
    for (SaveManager* saver : FindAll<SaveManager>(Search::IncludeInactive)) {
        saver->SetEnabled(false);
        saver->GetObject().Destroy();
    }
    Platform::Log::Error("the land \"{}\" could not be set up at the step \"{}\": {}. Progress is not being saved "
                         "for the rest of this run",
                         GetObject().GetScene().Name(), step, error.what());
    for (NotSavingNotice* notice : FindAll<NotSavingNotice>(Search::IncludeInactive))
        notice->Show();
    if (QuitsOnFailedWiring())
        World::Current().RequestQuit();
}

void LandSystemContainer::OnDestroy() {
    Singleton::OnDestroy();
    Tweens::KillAll();
}

Routine LandSystemContainer::OnSceneReady() {
    co_await Until([this] { return _isAwakenSuccessfuly; });
    _onSceneLoadComplete.Raise();
}

void LandSystemContainer::PrepareMapChange() {
    if (player)
        if (const Ref<CapsuleCollider> collider = player->capsuleCollider)
            collider->SetEnabled(false);
    if (const Ref<MapController> map = Map()) {
        SceneChangeDataHandler& carried = map->GetSceneChangeDataHandler();
        carried.SaveStorageData(map->CurrentGameScene(), targetSaveStorages);
        if (player)
            carried.SaveRideableData(map->CurrentGameScene(), *player);
    }
    if (IsSavingStopped())
        return;
    Shared<ExtraDataHandler>().Save();
    if (const Ref<IdleInventory> inventory = IdleInventory::Instance())
        inventory->SaveData();
}

// The base container's order, for a land with neither tables nor stands.
std::vector<LandSystemContainer::Step> LandSystemContainer::WiringSteps() {
    return {
        // Hint zones ask for their bubbles as they are created; here the system takes its templates again for them.
        {"IndicatorSystem.SetReferences",
         [] {
             if (const Ref<IndicatorSystem> indicators = IndicatorSystem::Instance())
                 indicators->SetReferences();
         }},
        {"PopUpCanvas.SetReference", [this] { Require(popUpCanvas, "popUpCanvas").SetReference(); }},
        {"InputManager.SetJoystickActive(false)", [] { SetJoystickActive(false); }},
        {"ExtraDataHandler.SetReferences", [] { Shared<ExtraDataHandler>().SetReferences(); }},
        {"BuildingManager.SetReferences", [this] { Require(buildingManager, "buildingManager").SetReferences(); }},
        {"Player.SetReferences", [this] { Require(player, "player").SetReferences(); }},
        {"LandEventHandler.InjectMapReferences", [this] { InjectEventReferences(); }},
        {"AreaChecker.CheckCloseness", [this] { CheckArea(); }},
        {"BuildingManager.LoadBuildings", [this] { buildingManager->LoadBuildings(); }},
        {"ExtraDataHandler.Load", [] { Shared<ExtraDataHandler>().Load(); }},
        {"EconomyManager.Initialize", [this] { Require(economyManager, "economyManager").Initialize(); }},
        {"UpgradeLinks.Connect", [this] { ConnectUpgradeList(*this); }},
        {"PopUpCanvas.Initialize", [this] { popUpCanvas->Initialize(); }},
        {"Player.Initialize", [this] { player->Initialize(); }},
        {"BuildingManager.InitializeBuildings", [this] { buildingManager->InitializeBuildings(); }},
        {"InteractableElementHandler.Initialize",
         [this] {
             if (interactableElementHandler)
                 interactableElementHandler->Initialize();
         }},
        {"CameraManager.Initialize",
         [this] {
             if (cameraManager)
                 cameraManager->Initialize();
         }},
        {"LandEventHandler.Initialize",
         [] {
             if (const Ref<LandEventHandler> events = LandEventHandler::Instance())
                 events->Initialize();
         }},
        {"AdController.Initialize", [this] { _adController.Initialize(); }},
        {"InputManager.SetJoystickActive(true)", [] { SetJoystickActive(true); }},
        {"placement", [this] { PlacePlayer(); }},
        {"PrelandSystemContainer.OnLandStarted",
         [] {
             if (const Ref<PrelandSystemContainer> preland = PrelandSystemContainer::Instance())
                 preland->OnLandStarted();
         }},
    };
}

// The senders take this land's player, whose every change of area is reported.
void LandSystemContainer::InjectEventReferences() {
    const Ref<LandEventHandler> events = LandEventHandler::Instance();
    if (!events)
        return;
    events->InjectMapReferences(
        [player = player] { return player ? std::string(TextOf(player->areaHandler.currentArea)) : std::string(); });
    if (!events->HasSenders())
        return;
    Require(player, "player").areaHandler.onAreaChange.Subscribe(this, [](CurrentArea area) {
        if (const Ref<LandEventHandler> handler = LandEventHandler::Instance(); handler && handler->HasSenders())
            handler->PlayerAreaSender().SendYourLastLocation(TextOf(area));
    });
}

void LandSystemContainer::CheckArea() {
    if (areaChecker)
        areaChecker->CheckCloseness(*player);
}

void LandSystemContainer::PlacePlayer() {
    const Ref<MapController> map = Map();
    if (map && map->IsChangedScene()) {
        SceneChangeDataHandler& carried = map->GetSceneChangeDataHandler();
        carried.LoadStorageDataToScene(map->CurrentGameScene(), targetSaveStorages);
        const MapConfig* config = map->GetCurrentMapConfig();
        carried.LoadRideableData(map->CurrentGameScene(), *player, !config || config->Offers(kVehicle));
        // Until lands record which of them are paid, every land receives its arrivals at the arrival point.
        if (arrivalPoint)
            player->TeleportToTarget(arrivalPoint->Position());
        else
            player->TeleportToLastPosition();
        return;
    }
    if (popUpCanvas)
        if (AppVersionChecker* checker = popUpCanvas->GetObject().Get<AppVersionChecker>())
            checker->CheckVersion();
    player->TeleportToLastPosition();
}

void TableOrientedSystem::Describe(Fields& fields) {
    LandSystemContainer::Describe(fields);
    fields("tableManager", tableManager);
}

// The table lands' order: the base's steps with the camera canvas first and the tables after the buildings' loading.
std::vector<LandSystemContainer::Step> TableOrientedSystem::WiringSteps() {
    std::vector<Step> steps = LandSystemContainer::WiringSteps();
    const auto loaded = std::ranges::find(steps, std::string_view("BuildingManager.LoadBuildings"), &Step::name);
    steps.insert(std::next(loaded), {"TableManager.SetReferences", [this] {
                                         if (tableManager)
                                             tableManager->SetReferences();
                                     }});
    steps.insert(steps.begin(), {"CameraCanvas.SetCanvasToTargetCamera", [this] {
                                     if (const Ref<CameraCanvas> canvas = CameraCanvas::Instance();
                                         canvas && sceneCamera)
                                         canvas->SetCanvasToTargetCamera(*sceneCamera);
                                 }});
    return steps;
}

} // namespace Game
