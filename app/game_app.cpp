/*
 * Builds the running game in a fixed order: the host's basics, the types, the world over both,
 * then the framework. After that LoadStartScene opens the first scene and Step advances everything
 * by a frame. Step also counts the frames since the load, and IsPlayable reads that count.
 */
#include "app/game_app.h"

#include "app/launch_settings.h"
#include "app/types/types.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "framework/core/start_up.h"
#include "game/lands/land_readiness.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/http.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/stand_ins.h"

namespace App {

GameApp::GameApp(Platform::Host& host, const LaunchOptions& options) : _host(host) {
    // An empty data folder, which is what a run without --data-dir leaves, means the platform's
    // default.
    Platform::ProvideBasics(host, options.dataFolder.empty() ? Platform::DefaultDataFolder() : options.dataFolder);
    RegisterTypes(_types);
    _world = std::make_unique<Engine::World>(
        host, _types, Engine::World::Options{.contentFolders = ContentFolders(options), .seed = options.seed});
    // Broken settings must not stop a content check from listing every mistake, so this one is only logged.
    try {
        VornikStudio::StartFramework();
    } catch (const std::exception& error) {
        Platform::Log::Error("cannot start the framework: {}", error.what());
    }
}

// Defined here, where Engine::World is a complete type, as the unique_ptr must be able to delete
// it.
GameApp::~GameApp() = default;

bool GameApp::LoadStartScene() {
    try {
        // Reading the settings can throw as well as loading the scene, so both stand inside the
        // try. On failure the flag and the count stay as they were.
        Engine::Shared<Engine::Scenes>().LoadNow(LaunchSettings::Current().startScene, Engine::Scenes::As::Active);
    } catch (const std::exception& error) {
        Platform::Log::Error("cannot open the start scene: {}", error.what());
        return false;
    }
    _isStartSceneLoaded = true;
    _framesSinceLoad = 0;
    // A test that the caller has set before the load is kept.
    if (!_isLandPlayable)
        SetPlayableTest(Game::IsLandPlayable);
    return true;
}

bool GameApp::IsPlayable() const {
    // The first frame after loading runs the scene's start steps.
    const bool isStarted = _isStartSceneLoaded && _framesSinceLoad > 0;
    return isStarted && (!_isLandPlayable || _isLandPlayable());
}

void GameApp::Step(float realSeconds) {
    _host.Get<Platform::Input>().BeginFrame();
    _host.Get<Platform::Http>().Poll();
    _world->Step(realSeconds);
    // Counted after the world's step: the first Step after a load brings this to 1, and until then
    // IsPlayable is false.
    if (_isStartSceneLoaded)
        ++_framesSinceLoad;
}

void GameApp::Quit() {
    _world->Quit();
}

} // namespace App
