/*
 * Carries a land from creation to teardown. Creation fills in the parts that the scene left unset
 * and runs the wiring steps over them; only when all succeed are the prizes ticked and the
 * load-complete event raised. Before a map change, the state to carry along is stored and the
 * progress saved. The derived containers take the base's parts or steps and add their own.
 */
#include "game/lands/land_system_container.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/rendering/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/tweens/tweens.h"
#include "framework/core/hud/camera_canvas.h"
#include "framework/core/hud/interactable_elements.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/core/saves/extra_data_handler.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/storages/storage.h"
#include "game/customers/cleaning/dust_producer.h"
#include "game/customers/stand_customer_spawner.h"
#include "game/features/prize_granter.h"
#include "game/features/prizes/auto_cleaner.h"
#include "game/features/prizes/rewarded_spawner.h"
#include "game/lands/building_manager.h"
#include "game/lands/economy_manager.h"
#include "game/lands/map_controller.h"
#include "game/lands/product_stand_manager.h"
#include "game/lands/progression/land_level_connector.h"
#include "game/lands/table_manager.h"
#include "game/workers/tractor/tracktor.h"
#include "game/world/camera/camera_manager.h"
#include "game/world/player/player.h"
#include "game/world/player/player_area.h"
#include "game/world/zones/land_gate_zones.h"
#include "game/world/zones/scene_changer_zone.h"
#include "platform/input.h"

namespace Game {

namespace {

Ref<MapController> Map() {
    return MapController::Instance();
}

} // namespace

void LandSystemContainer::Describe(Fields& fields) {
    fields("gameScene", gameScene)("sceneCamera", sceneCamera)("cameraManager", cameraManager)("player", player);
    fields("tracktor", tracktor)("tracktorParking", tracktorParking);
    fields("buildingManager", buildingManager)("economyManager", economyManager)("popUpCanvas", popUpCanvas);
    fields("interactableElementHandler", interactableElementHandler)("areaChecker", areaChecker);
    fields("landLevelConnector", landLevelConnector)("rewardedManager", rewardedManager);
    fields("targetSaveStorages", targetSaveStorages)("sceneChangerZone", sceneChangerZone);
    fields("diamondDropZone", diamondDropZone);
    fields("cosmeticThemeHandler", cosmeticThemeHandler);
    fields("dustProducer", dustProducer)("autoCleaner", autoCleaner);
    fields.Status("isAwakenSuccessfuly", _isAwakenSuccessfuly)
        .Status("isSceneLoadComplete", IsSceneLoadComplete())
        .Status("failedStep", _failedStep);
}

bool LandSystemContainer::IsSavingStopped() {
    return WiringSequence::IsSavingStopped();
}

// The shared parts are looked up before the wiring, because `Wire` collects the parts as it starts
// and a reference filled in later could miss it.
void LandSystemContainer::OnCreate() {
    Singleton::OnCreate();
    _isAwakenSuccessfuly = false;
    FindSharedParts();
    Wire();
}

// The interface lives in the persistent scene, beside whichever land is loaded.
void LandSystemContainer::FindSharedParts() {
    // A part set in the scene's content wins; the search runs only for an empty reference.
    if (!popUpCanvas)
        popUpCanvas = FindFirst<PopUpCanvas>(Search::IncludeInactive);
    if (!interactableElementHandler)
        interactableElementHandler = FindFirst<InteractableElementHandler>(Search::IncludeInactive);
    // The world prizes are the land's own: its scene holds at most one manager.
    if (!rewardedManager)
        for (const Object* root : GetObject().GetScene().Roots())
            if (RewardedManager* found = root->GetInChildren<RewardedManager>(Search::IncludeInactive)) {
                rewardedManager = *found;
                break;
            }
}

void LandSystemContainer::Wire() {
    // `Run` gives the name of the step that failed, or nothing on success. After a failure the
    // success flag stays false, so the prizes are not ticked and `OnSceneReady` goes on waiting.
    if (const std::optional<std::string> failed = Wiring().Run(GetObject().GetScene().Name())) {
        _failedStep = *failed;
        if (QuitsOnFailedWiring())
            World::Current().RequestQuit();
        return;
    }
    _isAwakenSuccessfuly = true;
    // The tracker comes first, since the next call reads from it whether a VIP has already arrived
    // in this land.
    vipArrivalTracker.Initialize(gameScene);
    OpenWorkerPrizesAfterFirstVip();
}

// The worker prizes come once a table VIP has first stood on its prize in this land; after that they are open from
// the start of every visit.
void LandSystemContainer::OpenWorkerPrizesAfterFirstVip() {
    if (!rewardedManager)
        return;
    // On a later visit the family is opened at once and without the wait, and no listener is
    // needed.
    if (vipArrivalTracker.isFirstVipArrived) {
        rewardedManager->rewardedSpawner.MakeSpawnTypeAvailable(RewardedFamily::Worker);
        return;
    }
    // The callback holds the manager instead of this container, and checks it because the manager
    // may be gone when the VIP arrives.
    vipArrivalTracker.AddOnVipArrived([manager = rewardedManager] {
        if (manager)
            manager->OpenFamily(RewardedFamily::Worker, kWorkerPrizeWait);
    });
}

void LandSystemContainer::OnDestroy() {
    Singleton::OnDestroy();
    vipArrivalTracker.Teardown();
    // Before the tweens end: a prize still flying to the HUD would otherwise never land.
    if (const Ref<PrizeGranter> granter = PrizeGranter::Instance())
        granter->CreditOutstanding();
    Tweens::KillAll();
    // Listeners to this land's theme are let go with it, so none of them is called through this
    // handler afterwards.
    cosmeticThemeHandler.onCosmeticThemeChange.Clear();
}

void LandSystemContainer::OnUpdate() {
    // The prizes wait for the whole wiring, so that they never run on a land that is only partly
    // set up.
    if (rewardedManager && _isAwakenSuccessfuly)
        rewardedManager->Tick(Time::Delta());
    // The tracer exists only once its own wiring step has run. The base container adds no such
    // step, so a plain land samples nothing.
    if (_userActivityTracer)
        _userActivityTracer->Sample(Service<Platform::Input>().IsPointerDown(), Time::Delta());
}

Routine LandSystemContainer::OnSceneReady() {
    // Waits without a time limit; the event is raised only for a land whose wiring succeeded.
    co_await Until([this] { return _isAwakenSuccessfuly; });
    _onSceneLoadComplete.Raise();
}

void LandSystemContainer::PrepareMapChange() {
    if (player)
        if (const Ref<CapsuleCollider> collider = player->capsuleCollider)
            collider->SetEnabled(false);
    if (const Ref<MapController> map = Map()) {
        // What is carried is filed under the current scene, so this has to run while the map
        // controller still names the land being left.
        SceneChangeDataHandler& carried = map->GetSceneChangeDataHandler();
        carried.SaveStorageData(map->CurrentGameScene(), targetSaveStorages);
        if (player)
            carried.SaveRideableData(map->CurrentGameScene(), *player);
        if (autoCleaner)
            carried.SaveCleanerData(map->CurrentGameScene(), *autoCleaner);
    }
    // Credited before the inventory is saved below, so that prizes still outstanding are part of
    // what is written.
    if (const Ref<PrizeGranter> granter = PrizeGranter::Instance())
        granter->CreditOutstanding();
    // Only the writing to the save store is skipped here; the carried state and the prizes above
    // have been dealt with either way.
    if (IsSavingStopped())
        return;
    Shared<ExtraDataHandler>().Save();
    if (const Ref<IdleInventory> inventory = IdleInventory::Instance())
        inventory->SaveData();
}

LandParts LandSystemContainer::Parts() {
    // The initialisers have to follow the order in which `LandParts` declares its fields. The ad
    // controller and the storages are passed as pointers into this container, so the parts must
    // not be used after it is gone.
    return {.owner = this,
            .player = player,
            .buildingManager = buildingManager,
            .economyManager = economyManager,
            .popUpCanvas = popUpCanvas,
            .tracktor = tracktor,
            .tracktorParking = tracktorParking,
            .interactableElementHandler = interactableElementHandler,
            .cameraManager = cameraManager,
            .areaChecker = areaChecker,
            .landLevelConnector = landLevelConnector,
            .rewardedManager = rewardedManager,
            .adController = &_adController,
            .carriedStorages = &targetSaveStorages,
            .sceneChangerZone = sceneChangerZone,
            .diamondDropZone = diamondDropZone,
            .arrivesAtSavedPlaceWhenPaid = ArrivesAtSavedPlaceWhenPaid()};
}

// The base container runs the land's wiring as it is, for a land with neither tables nor stands.
WiringSequence LandSystemContainer::Wiring() {
    return LandWiring(Parts());
}

// Both kinds of land draw the world-space canvas with their own camera before anything else is wired.
WiringSequence LandVariantContainer::Wiring() {
    // The steps added below read the members when they run, not when they are inserted. That is
    // how a dust producer found in one step is there for a later one.
    WiringSequence wiring = LandSystemContainer::Wiring();
    wiring.InsertBefore(LandSteps::kFirst, "CameraCanvas.SetCanvasToTargetCamera", [this] {
        // A land without a canvas or a camera of its own passes this step without failing.
        if (const Ref<CameraCanvas> canvas = CameraCanvas::Instance(); canvas && sceneCamera)
            canvas->SetCanvasToTargetCamera(*sceneCamera);
    });
    // ---- The land's look and what it watches, once the player and the workers are wired ----
    wiring.InsertBefore("placement", "ProgressIndicatorHandler.Initialize", [] {
        if (const Ref<ProgressIndicatorHandler> indicators = ProgressIndicatorHandler::Instance())
            indicators->Initialize();
    });
    wiring.InsertBefore("placement", "CosmeticThemeHandler.Initialize",
                        [this] { cosmeticThemeHandler.Initialize(*this); });
    // ---- The land's dust: its configuration before the player's vacuum reads it, its cycle once all is wired ----
    wiring.InsertBefore("Player.Initialize", "DustProducer.SetConfig", [this] {
        // A land's content need not name its dust: it is the one producer that is not a tutorial area's.
        if (!dustProducer)
            dustProducer = LandDustProducer();
        // A land may have no dust at all; both dust steps then do nothing, and the wiring goes on.
        if (dustProducer)
            dustProducer->SetConfig();
    });
    wiring.InsertBefore("placement", "DustProducer.Initialize", [this] {
        if (dustProducer)
            dustProducer->Initialize();
    });
    // The robot after the dust it cleans; a run carried from the last visit resumes.
    wiring.InsertBefore("placement", "AutoCleaner.Initialize", [this] {
        // Inactive robots are searched too, so one that is switched off until it is won or bought
        // can still be wired.
        if (!autoCleaner)
            autoCleaner = FindFirst<AutoCleaner>(Search::IncludeInactive);
        // Having no robot is no failure, so the step simply ends.
        if (!autoCleaner)
            return;
        // Initialised before the carried run is loaded, so that the run is put on a robot that is
        // already set up. Without a scene change there is nothing carried, and the load is
        // skipped.
        autoCleaner->Initialize();
        if (const Ref<MapController> map = Map(); map && map->IsChangedScene())
            map->GetSceneChangeDataHandler().LoadCleanerData(map->CurrentGameScene(), *autoCleaner);
    });
    wiring.InsertBefore("placement", "UserActivityTracer", [this] {
        // Builds a new tracer with full countdowns. Without a player it gets an empty reference
        // and follows only the touches.
        _userActivityTracer.emplace(player ? Ref<Object>(&player->GetObject()) : Ref<Object>());
    });
    return wiring;
}

void TableOrientedSystem::Describe(Fields& fields) {
    LandSystemContainer::Describe(fields);
    fields("tableManager", tableManager);
}

// The base wiring is built from `Parts`, so adding the table manager here is enough to bring it
// into the land's steps.
LandParts TableOrientedSystem::Parts() {
    LandParts parts = LandSystemContainer::Parts();
    parts.tableManager = tableManager;
    return parts;
}

void CrundalandSystemContainer::Describe(Fields& fields) {
    LandSystemContainer::Describe(fields);
    // Both are required here, whereas the table manager of the other kind of land may be left
    // unset.
    fields.Required("productStandManager", productStandManager).Required("standCustomerSpawner", standCustomerSpawner);
}

// Starts from the base's parts, so a part added there reaches this kind of land as well, and only
// the stands and their customers are filled in here.
LandParts CrundalandSystemContainer::Parts() {
    LandParts parts = LandSystemContainer::Parts();
    parts.productStandManager = productStandManager;
    parts.standCustomerSpawner = standCustomerSpawner;
    return parts;
}

} // namespace Game
