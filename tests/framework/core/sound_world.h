// The run-wide sound manager as the game ships it, beside the player's settings: the game's content with the test's
// own folders over it, a save folder and the platform's stand-ins.
#pragma once

#include "app/types/types.h"
#include "engine/content/content.h"
#include "engine/content/template.h"
#include "framework/core/feedback/sound_manager.h"
#include "framework/core/saves/persist_manager.h"
#include "platform/stand_ins.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_world.h"

#include <filesystem>
#include <vector>

namespace Testing {

class SoundWorld {
public:
    explicit SoundWorld(std::vector<std::filesystem::path> overContent = {}) {
        Platform::ProvideBasics(world.host, saves.Path());
        Platform::ProvideStandIns(world.host);
        App::RegisterTypes(world.types);
        overContent.insert(overContent.begin(), std::filesystem::path(MELVRA_SOURCE_FOLDER) / "content");
        Engine::Shared<Engine::Content>().Open(world.types, overContent);
        settings = &Engine::Object::Create("PersistManager").Add<VornikStudio::PersistManager>();
        sounds = &Engine::LoadAsset<Engine::ObjectTemplate>("managers/sound_manager")
                      .Instantiate()
                      .Require<VornikStudio::SoundManager>();
    }

    TempFolder saves;
    TestWorld world;
    VornikStudio::PersistManager* settings = nullptr;
    VornikStudio::SoundManager* sounds = nullptr;
};

} // namespace Testing
