/*
 * Loads, unloads and activates scenes by name and tracks whether a configured list of default
 * scenes is loaded. The static calls pass to the shared scene list, and those that need a routine
 * run it on the singleton. The flags of the default scenes change only through the load and unload
 * reports, which the component hears while enabled, and the wait for the default scenes rests on
 * those flags.
 */
#include "game/lands/scene_loader.h"

#include "engine/content/fields.h"
#include "framework/core/events/game_events.h"

#include <algorithm>

namespace Game {

namespace {

bool IsLoaded(const std::string& name) {
    return Shared<Scenes>().Find(name) != nullptr;
}

} // namespace

void SceneLoader::Describe(Fields& fields) {
    fields("autoLoadDefaultScenes", autoLoadDefaultScenes)("onSceneLoaded", onSceneLoaded);
    fields("onSceneUnloaded", onSceneUnloaded)("defaultScenesToLoad", defaultScenesToLoad);
    // Before `::` only types and namespaces are looked up, so LoadScene means the struct here, not
    // the method of that name.
    fields.Status("isDefaultScenesLoaded", std::ranges::all_of(_defaultScenes, &LoadScene::isLoaded));
}

void SceneLoader::OnStart() {
    for (const DefaultSceneNames scene : defaultScenesToLoad) {
        const std::string name(NameOf(scene));
        _defaultSceneNames.push_back(name);
        // Asks the scene list for the present state, since reports that came before this entry
        // existed could not mark it.
        _defaultScenes.push_back({.sceneName = name, .isLoaded = IsLoaded(name), .isDefault = true});
    }
    if (autoLoadDefaultScenes)
        StartDefaultScenes();
}

void SceneLoader::OnEnable() {
    Shared<Scenes>().onLoaded.Subscribe(this, [this](Scene& scene) { Mark(scene.Name(), true); });
    Shared<Scenes>().onUnloaded.Subscribe(this, [this](const std::string& name) { Mark(name, false); });
}

void SceneLoader::OnDisable() {
    Shared<Scenes>().onLoaded.Unsubscribe(this);
    Shared<Scenes>().onUnloaded.Unsubscribe(this);
}

void SceneLoader::Mark(const std::string& name, bool isLoaded) {
    // The struct must be written with its namespace, as plain LoadScene would name this class's
    // static method.
    for (Game::LoadScene& scene : _defaultScenes)
        if (scene.sceneName == name)
            scene.isLoaded = isLoaded;
    // Raised for every reported scene, whether or not it is a default one; an unset channel is
    // passed over.
    if (const Ref<SceneEvent>& channel = isLoaded ? onSceneLoaded : onSceneUnloaded)
        channel->Raise(name);
}

void SceneLoader::StartDefaultScenes(ScenesLoadProgress progress) {
    // Without a loader nothing starts and the progress callback is never called.
    if (const Ref<SceneLoader> loader = Instance())
        loader->Start(loader->LoadDefaultScenes(std::move(progress)));
}

bool SceneLoader::IsDefaultScenesLoaded() {
    const Ref<SceneLoader> loader = Instance();
    // No loader, or an empty list, counts as loaded, so a caller that waits on this is not held up
    // by a scene without defaults.
    return !loader || std::ranges::all_of(loader->_defaultScenes, &LoadScene::isLoaded);
}

void SceneLoader::LoadScene(const std::string& name, Scenes::As mode) {
    // Goes straight to the shared scenes and so works without a loader, unlike LoadSceneAsync,
    // which needs one to run its routine.
    if (!IsLoaded(name))
        Shared<Scenes>().LoadNow(name, mode);
}

void SceneLoader::LoadSceneAsync(const std::string& name, Scenes::As mode) {
    // The routine takes its own copy of the name, because it outlives this call and the caller's
    // string may not.
    if (const Ref<SceneLoader> loader = Instance(); loader && !IsLoaded(name))
        loader->Start(loader->LoadSceneRoutine(name, mode, {}));
}

void SceneLoader::UnloadSceneAsync(const std::string& name) {
    if (IsLoaded(name))
        Shared<Scenes>().Unload(name);
}

void SceneLoader::SetSceneActive(const std::string& name) {
    if (Scene* scene = GetScene(name))
        SetSceneActive(*scene);
}

void SceneLoader::SetSceneActive(Scene& scene) {
    Shared<Scenes>().SetActive(scene);
}

Scene* SceneLoader::GetScene(const std::string& name) {
    return Shared<Scenes>().Find(name);
}

Scene& SceneLoader::ActiveScene() {
    return Shared<Scenes>().Active();
}

Scene& SceneLoader::LastScene() {
    // Needs at least one loaded scene, since back() on an empty list is undefined.
    return *Shared<Scenes>().All().back();
}

// One scene at a time, each taken only if it is still not loaded when its turn comes.
Routine SceneLoader::LoadDefaultScenes(ScenesLoadProgress progress) {
    _defaultScenesLoadProgress = 0;
    for (std::size_t index = 0; index < _defaultScenes.size(); ++index)
        if (!_defaultScenes[index].isLoaded)
            co_await LoadSceneRoutine(_defaultScenes[index].sceneName, Scenes::As::Additional, progress);
    // Waits for the flags set by Mark as well as for the loads, so the completed report comes only
    // when all default scenes are in.
    co_await Until([] { return IsDefaultScenesLoaded(); });
    if (progress)
        progress(1, true);
    _defaultScenesLoadProgress = 0;
}

// The share is worked out once, as the load starts, and reported every frame until the scene is in.
Routine SceneLoader::LoadSceneRoutine(std::string name, Scenes::As mode, ScenesLoadProgress progress) {
    const RoutineHandle load = Shared<Scenes>().Load(name, mode);
    // The lower limit of 1 avoids dividing by zero when a scene is loaded by name and no defaults
    // are configured.
    const float count = static_cast<float>(std::max<std::size_t>(_defaultSceneNames.size(), 1));
    _defaultScenesLoadProgress = _defaultScenesLoadProgress / count;
    while (load.IsRunning()) {
        if (progress)
            progress(_defaultScenesLoadProgress, false);
        co_await NextFrame();
    }
}

} // namespace Game
