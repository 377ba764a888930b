// The composition root of a land scene. As its scene is created it wires the land's systems in a fixed order, all
// inside one guard: when a step fails the rest never run, the economy's save manager is destroyed so that the
// half-wired land can never overwrite the player's save, the failed step is logged and the player is told that
// progress is not being saved. Once the map controller says the land is shown, a successful wiring raises the
// load-complete event. The land's managers are reached through this container.
#pragma once

#include "framework/core/game_scenes.h"
#include "framework/core/singleton.h"
#include "game/lands/once_event.h"
#include "game/prelude.h"
#include "services/ads/ad_controller.h"

#include <functional>

namespace Engine {
class Camera;
}

namespace VornikStudio {
class InteractableElementHandler;
class PopUpCanvas;
class Storage;
} // namespace VornikStudio

namespace Game {

class AreaChecker;
class BuildingManager;
class CameraManager;
class EconomyManager;
class Player;
class TableManager;

class LandSystemContainer : public Singleton<LandSystemContainer> {
public:
    GameScenes gameScene = GameScenes::Null;
    Ref<Camera> sceneCamera;
    Ref<CameraManager> cameraManager;
    Ref<Player> player;
    Ref<BuildingManager> buildingManager;
    Ref<EconomyManager> economyManager;
    Ref<PopUpCanvas> popUpCanvas;                               // The persistent scene's, when not set.
    Ref<InteractableElementHandler> interactableElementHandler; // Likewise.
    Ref<AreaChecker> areaChecker;
    std::vector<Ref<Storage>> targetSaveStorages; // Carried to the next visit of this land in the run.
    Ref<Object> arrivalPoint;                     // Where the player stands after coming from another land.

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
    struct Step {
        std::string_view name;
        std::function<void()> run;
    };

    void OnCreate() override;
    void FindSharedParts();
    void OnDestroy() override;

    // The steps in their order; each land variant lays out its own.
    virtual std::vector<Step> WiringSteps();
    // The base gives up the run on a failed wiring; the land variants play on without saving.
    virtual bool QuitsOnFailedWiring() const { return true; }

    // The shared pieces of the steps.
    void InjectEventReferences();
    void CheckArea();
    void PlacePlayer();

    template <class T>
    T& Require(const Ref<T>& part, std::string_view field) const;

private:
    void Wire();
    void StopSaving(std::string_view step, const std::exception& error);

    AdController _adController;
    OnceEvent _onSceneLoadComplete;
    std::string _failedStep;
    bool _isAwakenSuccessfuly = false;
};

// The container of the lands where guests eat at tables: the first and the second land.
class TableOrientedSystem : public LandSystemContainer {
public:
    Ref<TableManager> tableManager;

    int ExecutionOrder() const override { return -20; }
    void Describe(Fields& fields) override;

protected:
    std::vector<Step> WiringSteps() override;
    bool QuitsOnFailedWiring() const override { return false; }
};

class MelvralandSystemContainer : public TableOrientedSystem {};
class PlommilandSystemContainer : public TableOrientedSystem {};

template <class T>
T& LandSystemContainer::Require(const Ref<T>& part, std::string_view field) const {
    if (!part)
        throw std::runtime_error(fmt::format("{}: the land's container has no \"{}\"", GetObject().Path(), field));
    return *part;
}

} // namespace Game
