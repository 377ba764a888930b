// A test world for the HUD and shell features: the app's settings as content, a save folder, the preferences, and
// links and a store review that only record what they were asked.
#pragma once

#include "engine/content/content.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/core/settings/app_settings.h"
#include "framework/core/settings/game_settings.h"
#include "platform/host.h"
#include "platform/links.h"
#include "platform/stand_ins.h"
#include "platform/store_review.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_world.h"

#include <fmt/format.h>

#include <fstream>

namespace Testing {

class ShellWorld {
public:
    explicit ShellWorld(std::string_view version = "2.18.0") {
        std::ofstream(content.Path() / "AppSettings.json") << fmt::format(
            R"({{ "type": "AppSettings", "productName": "Melvra", "packageId": "com.example.melvra",
                 "version": "{}", "buildNumber": 42, "supportMail": "help@melvra.example",
                 "savePassword": "abcdefghijklmnopqrstuvwxyz012345" }})",
            version);
        std::ofstream(content.Path() / "GameSettings.json") << R"({ "type": "GameSettings" })";
        world.types.Add<VornikStudio::AppSettings>();
        world.types.Add<VornikStudio::GameSettings>();
        Engine::Shared<Engine::Content>().Open(world.types, {content.Path()});
        Platform::ProvideBasics(world.host, data.Path());
        Platform::ProvideStandIns(world.host);
    }

    Platform::RecordedLinks& Links() { return world.host.Get<Platform::RecordedLinks>(); }
    Platform::LocalStoreReview& Review() { return world.host.Get<Platform::LocalStoreReview>(); }
    static VornikStudio::RemoteConfig& Remote() { return VornikStudio::RemoteConfigData::Configs(); }

    TempFolder content;
    TempFolder data;
    TestWorld world;
};

} // namespace Testing
