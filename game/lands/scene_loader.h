// The general scene utility: a designer list of default scenes, loaded beside each other one at a time with a
// progress callback, kept track of through the scenes' own load and unload reports, and static load, unload and
// activate operations by name. Start-up and land changes load their scenes directly; the splash's own operations
// and the level settings use this.
#pragma once

#include "engine/base/enum_names.h"
#include "engine/scene/scenes.h"
#include "framework/core/singleton.h"
#include "game/prelude.h"

#include <functional>

namespace VornikStudio {
class SceneEvent;
}

namespace Game {

enum class DefaultSceneNames { Initialize, Splash, GameUI };
ENGINE_ENUM_NAMES(DefaultSceneNames, Initialize, Splash, GameUI)

struct LoadScene {
    std::string sceneName;
    bool isLoaded = false;
    bool isDefault = false;
};

using ScenesLoadProgress = std::function<void(float progress, bool completed)>;

class SceneLoader : public Singleton<SceneLoader> {
public:
    bool autoLoadDefaultScenes = false;
    Ref<SceneEvent> onSceneLoaded; // Either may be absent.
    Ref<SceneEvent> onSceneUnloaded;
    std::vector<DefaultSceneNames> defaultScenesToLoad; // In load order.

    void Describe(Fields& fields) override;

    static void StartDefaultScenes(ScenesLoadProgress progress = {});
    static bool IsDefaultScenesLoaded();
    // Each does nothing when the scene is already loaded (or, to unload, is not).
    static void LoadScene(const std::string& name, Scenes::As mode);
    static void LoadSceneAsync(const std::string& name, Scenes::As mode);
    static void UnloadSceneAsync(const std::string& name);
    static void SetSceneActive(const std::string& name);
    static void SetSceneActive(Scene& scene);
    static Scene* GetScene(const std::string& name); // None when it is not loaded.
    static Scene& ActiveScene();
    static Scene& LastScene(); // The one loaded last.

    const std::vector<Game::LoadScene>& DefaultScenes() const { return _defaultScenes; }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void Mark(const std::string& name, bool isLoaded);
    Routine LoadDefaultScenes(ScenesLoadProgress progress);
    Routine LoadSceneRoutine(std::string name, Scenes::As mode, ScenesLoadProgress progress);

    std::vector<std::string> _defaultSceneNames;
    std::vector<Game::LoadScene> _defaultScenes;
    float _defaultScenesLoadProgress = 0;
};

} // namespace Game
