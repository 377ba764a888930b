#include "tests/support/settings_world.h"

#include "engine/content/content.h"
#include "framework/core/remote/remote_defaults.h"
#include "framework/core/settings/app_settings.h"
#include "framework/core/settings/game_settings.h"
#include "platform/stand_ins.h"

#include <fmt/format.h>

#include <fstream>

namespace Testing {

SettingsWorld::SettingsWorld() {
    test.types.Add<VornikStudio::AppSettings>();
    test.types.Add<VornikStudio::GameSettings>();
    test.types.Add<VornikStudio::RemoteDefaults>();
    Engine::Shared<Engine::Content>().Open(test.types, {content.Path()});
    // Doubled braces come out of fmt::format as single ones; the GameSettings text below is not
    // formatted and needs none.
    WriteContent("AppSettings", fmt::format(R"({{"type": "AppSettings", "savePassword": "{}"}})", kSavePassword));
    WriteContent("GameSettings", R"({"type": "GameSettings", "gameSaveDataFolder": "Vornik"})");
    Platform::ProvideBasics(test.host, data.Path());
    Platform::ProvideStandIns(test.host);
}

void SettingsWorld::WriteContent(std::string_view path, std::string_view json) const {
    const std::filesystem::path file = content.Path() / fmt::format("{}.json", path);
    // Lets `path` name a file in a subfolder that is not there yet.
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the file is written out before
    // the call returns.
    std::ofstream(file) << json;
}

std::filesystem::path SettingsWorld::ShippedContent() {
    return std::filesystem::path(MELVRA_SOURCE_FOLDER) / "content";
}

} // namespace Testing
