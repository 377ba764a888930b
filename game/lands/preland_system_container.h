// The composition root of the persistent scene "Initialize", which stays loaded beside one land for the whole run.
// The start-up chain calls `StartGame` once; every land calls `OnLandStarted` once its wiring has succeeded.
// The cross-land services are reached through this container.
#pragma once

#include "framework/core/game_scenes.h"
#include "framework/core/singleton.h"
#include "game/prelude.h"

namespace Game {

class DiamondManager;
class LevelProgressionHandler;
class MapController;
class MapProgressionRecorder;
class PassSystemController;
class StarManager;

// One land's record in the map controller.
struct MapConfig {
    GameScenes gameScene = GameScenes::Null;
    std::vector<std::string> availableRewardedTypes; // The prize kinds offered there, by name.
    std::string remoteID;                            // The land's key into remote configuration.

    bool Offers(std::string_view rewardedType) const;

    void Describe(Fields& fields);
};

class PrelandSystemContainer : public Singleton<PrelandSystemContainer> {
public:
    static constexpr std::string_view kApplicationVersionKey = "application_version";

    Ref<MapController> mapController;
    Ref<DiamondManager> diamondManager;                   // Empty where a scene has no diamonds.
    Ref<StarManager> starManager;                         // Empty where a scene has no stars.
    Ref<LevelProgressionHandler> levelProgressionHandler; // Likewise.
    Ref<MapProgressionRecorder> mapProgressionRecorder;   // Likewise.
    Ref<PassSystemController> passSystemController;       // The prize track; a scene may do without.

    void Describe(Fields& fields) override;

    void StartGame();
    void OnLandStarted();

    bool IsFirstSession() const { return _isFirstSession; }

private:
    void Initialize();

    bool _isFirstSession = false;
};

} // namespace Game
