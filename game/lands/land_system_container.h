// The composition root of a land scene. As its scene is created it runs the land's wiring (`land_wiring.h`), to which
// each kind of land adds its own steps: when a step fails the rest never run and saving stops for the run. Once the
// map controller says the land is shown, a successful wiring raises the load-complete event. The land's managers are
// reached through this container.
#pragma once

#include "framework/core/game_scenes.h"
#include "framework/core/singleton.h"
#include "game/customers/vip/vip_arrival_tracker.h"
#include "game/lands/cosmetic_theme_handler.h"
#include "game/lands/land_indicators.h"
#include "game/lands/land_wiring.h"
#include "game/lands/once_event.h"
#include "game/prelude.h"
#include "services/ads/ad_controller.h"

namespace Engine {
class Camera;
}

namespace Game {

class AutoCleaner;
class DustProducer;

// The kinds of its parts are declared in `land_wiring.h`.
class LandSystemContainer : public Singleton<LandSystemContainer> {
public:
    GameScenes gameScene = GameScenes::Null;
    Ref<Camera> sceneCamera;
    Ref<CameraManager> cameraManager;
    Ref<Player> player;
    Ref<Tracktor> tracktor;                    // Absent in a land without a tractor,
    Ref<TracktorAvailability> tracktorParking; // and so is its parking place.
    Ref<BuildingManager> buildingManager;
    Ref<EconomyManager> economyManager;
    Ref<PopUpCanvas> popUpCanvas;                               // The persistent scene's, when not set.
    Ref<InteractableElementHandler> interactableElementHandler; // Likewise.
    Ref<AreaChecker> areaChecker;
    Ref<LandLevelConnector> landLevelConnector;
    Ref<RewardedManager> rewardedManager;         // The land's world prizes, ticked once a frame.
    std::vector<Ref<Storage>> targetSaveStorages; // Carried to the next visit of this land in the run.
    Ref<SceneChangerZone> sceneChangerZone;       // Says where a player coming from another land stands.
    Ref<DiamondDropZone> diamondDropZone;         // The land's gate for a diamond player; the land map reads it.
    CosmeticThemeHandler cosmeticThemeHandler;
    VipArrivalTracker vipArrivalTracker; // Wired with the land.
    Ref<DustProducer> dustProducer;      // The land's dust cycle; absent where a land gathers no dust.
    Ref<AutoCleaner> autoCleaner;        // The land's cleaning robot, where it has one.

    void Describe(Fields& fields) override;

    // Once the wiring has succeeded and the land is shown; a late handler is called at once.
    OnceEvent& OnSceneLoadComplete() { return _onSceneLoadComplete; }
    bool IsSceneLoadComplete() const { return _onSceneLoadComplete.HasHappened(); }
    bool IsAwakenSuccessfuly() const { return _isAwakenSuccessfuly; }
    const std::string& FailedStep() const { return _failedStep; }

    // Started by the map controller once the land is shown. Waits for ever after a failed wiring.
    Routine OnSceneReady();
    // The land is about to be left: what it carries over is kept, and the game is saved.
    void PrepareMapChange();

    // True for the rest of the run once any land's wiring has failed.
    static bool IsSavingStopped();

protected:
    void OnCreate() override;
    void FindSharedParts();
    void OnDestroy() override;
    void OnUpdate() override;

    // What the steps act on, and the steps in their order: the land's wiring with what this kind of land adds at
    // its named places.
    virtual LandParts Parts();
    virtual WiringSequence Wiring();
    // The base gives up the run on a failed wiring; the land variants play on without saving.
    virtual bool QuitsOnFailedWiring() const { return true; }
    // Whether a player coming into a paid land stands where they last stood there, rather than at the arrival point.
    virtual bool ArrivesAtSavedPlaceWhenPaid() const { return false; }

    std::optional<UserActivityTracer> _userActivityTracer; // From the wiring on.

private:
    static constexpr float kWorkerPrizeWait = 15; // Seconds from the first VIP's arrival to the first worker prize.

    void Wire();
    void OpenWorkerPrizesAfterFirstVip();

    AdController _adController;
    OnceEvent _onSceneLoadComplete;
    std::string _failedStep;
    bool _isAwakenSuccessfuly = false;
};

// What the two kinds of land share beside the base: they are wired before the scene's own components start, draw the
// world-space canvas with their own camera, and play on without saving when their wiring fails.
class LandVariantContainer : public LandSystemContainer {
public:
    int ExecutionOrder() const override { return -20; }

protected:
    WiringSequence Wiring() override;
    bool QuitsOnFailedWiring() const override { return false; }
    bool ArrivesAtSavedPlaceWhenPaid() const override { return true; }
};

// The container of the lands where guests eat at tables: the first and the second land.
class TableOrientedSystem : public LandVariantContainer {
public:
    Ref<TableManager> tableManager;

    void Describe(Fields& fields) override;

protected:
    LandParts Parts() override;
};

class MelvralandSystemContainer : public TableOrientedSystem {};
class PlommilandSystemContainer : public TableOrientedSystem {};

// The container of the third land, where shoppers fill boxes at shelves and pay at one cashier: no tables and no
// drive-through. Its shelves are counted by the product stand manager, which the shoppers' spawner needs.
class CrundalandSystemContainer : public LandVariantContainer {
public:
    Ref<ProductStandManager> productStandManager;
    Ref<StandCustomerSpawner> standCustomerSpawner;

    void Describe(Fields& fields) override;

protected:
    LandParts Parts() override;
};

} // namespace Game
