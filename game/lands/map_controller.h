// Owns the loading of lands: at start-up the first land, and during play the switch from one land to another behind
// the curtain. One land is loaded at a time beside the persistent scene. A switch tells everyone through
// `onMapChange`, saves, keeps what the left land carries over, unloads it and loads the target, whose container wires
// it.
#pragma once

#include "framework/core/game_scenes.h"
#include "framework/core/singleton.h"
#include "game/lands/preland_system_container.h"
#include "game/lands/scene_change_data_handler.h"
#include "game/prelude.h"

namespace Game {

class MapSelectionPanel;
class SceneChangePanelEffect;

class MapController : public Singleton<MapController> {
public:
    static constexpr std::string_view kLastPlayedMapKey = "LastPlayedMap";

    // At the start of every load through the curtain, before anything is saved or unloaded.
    static Event<>& onMapChange();

    std::vector<MapConfig> mapConfigs;
    Ref<SceneChangePanelEffect> toPlommiPanelEffect; // For the second land,
    Ref<SceneChangePanelEffect> toMelvraPanelEffect; // and for every other.
    Ref<Object> initializeCamera; // Draws while the land map is shown at start-up and no land is loaded.

    void Describe(Fields& fields) override;

    Routine HandleInitialization(bool isDefaultEntrance);

    // The one way to ask for a land; false while a load or switch runs.
    bool ChangeToTargetScene(GameScenes gameScene);
    bool OpenTargetScene(GameScenes gameScene);

    const MapConfig* GetMapConfig(GameScenes gameScene) const;
    const MapConfig* GetCurrentMapConfig() const { return GetMapConfig(_currentGameScene); }

    GameScenes CurrentGameScene() const { return _currentGameScene; }
    bool IsChangedScene() const { return _isChangedScene; }
    bool IsChangingScene() const { return _isChangingScene; }
    SceneChangeDataHandler& GetSceneChangeDataHandler() { return _sceneChangeDataHandler; }

    void LoadExtraData();
    void SaveExtraData() const;
    // The last played land's scene name, which also becomes the current land.
    std::string GetLastPlayedScene();

private:
    Routine DefaultEntrance();
    void MapEntrance(MapSelectionPanel& panel);
    static void MarkArrived(GameScenes land);
    Routine LoadFirstScene(GameScenes target);
    Routine SwitchScene(GameScenes target);
    Ref<SceneChangePanelEffect> EffectFor(GameScenes target) const;
    void BeginChange(bool stopsPlayer);

    SceneChangeDataHandler _sceneChangeDataHandler;
    GameScenes _currentGameScene = GameScenes::MelvraLand;
    bool _isChangedScene = false;
    bool _isChangingScene = false;
};

} // namespace Game
