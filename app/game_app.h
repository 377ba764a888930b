// The start-up that the game and the playtest driver share: the registered types, the world over the content
// folders, the framework, and the first scene. The caller fills the Host with its devices (window or stand-ins, a
// clock) first, and then drives the frames through `Step`.
#pragma once

#include "app/command_line.h"
#include "engine/content/type_registry.h"

#include <functional>
#include <memory>

namespace Platform {
class Host;
}

namespace Engine {
class World;
}

namespace App {

class GameApp {
public:
    // Adds the data folder, save store, preferences and network to `host`, which outlives the game.
    GameApp(Platform::Host& host, const LaunchOptions& options);
    GameApp(const GameApp&) = delete;
    ~GameApp();

    Engine::World& World() const { return *_world; }
    const Engine::TypeRegistry& Types() const { return _types; }

    // Loads the scene that LaunchSettings names as the active one. A missing setting or scene is logged as an error
    // that names the file and the field, and the game runs on with nothing loaded.
    bool LoadStartScene();
    bool HasStartScene() const { return _isStartSceneLoaded; }

    // Once the start scene has loaded and run its start steps, and whatever `SetPlayableTest` adds holds too.
    bool IsPlayable() const;
    // For the land layer, once it can tell that a land takes a player: the playtest's `ready` waits for it.
    void SetPlayableTest(std::function<bool()> isLandPlayable) { _isLandPlayable = std::move(isLandPlayable); }

    // One frame: this frame's input, the network, then the world.
    void Step(float realSeconds);

    // Focus loss, pause and the quit step, in which the game saves; once.
    void Quit();

private:
    Platform::Host& _host;
    Engine::TypeRegistry _types;
    std::unique_ptr<Engine::World> _world;
    bool _isStartSceneLoaded = false;
    int _framesSinceLoad = 0;
    std::function<bool()> _isLandPlayable;
};

} // namespace App
