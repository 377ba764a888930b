// The testers' data reset. The data folder is whatever the player named with --data-dir, a home folder even, so the
// reset deletes what the game writes there, by name, and nothing that shares the folder with it.
#include "framework/core/saves/idle_files.h"
#include "framework/core/saves/save_file_handler.h"
#include "framework/core/saves/saves.h"
#include "platform/analytics_services.h"
#include "platform/preferences.h"
#include "platform/save_store.h"
#include "tests/support/file_damage.h"
#include "tests/support/settings_world.h"

#include <gmock/gmock.h>

namespace {

namespace fs = std::filesystem;
using namespace VornikStudio;

std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(fs::relative(entry.path(), folder).generic_string());
    std::ranges::sort(files);
    return files;
}

TEST(SavesWipeTest, WhatTheGameWroteGoesAndWhatElseIsInTheFolderStays) {
    Testing::SettingsWorld world;
    const fs::path data = world.data.Path();
    Platform::SaveStore& store = world.test.host.Get<Platform::SaveStore>();
    SaveFileHandler::CheckMigration();
    const std::string inventory = IdleFiles::GetFilePathBy(IdleFiles::Type::Inventory);
    Saves::Save("Inventory", 5, inventory);
    Saves::Save("ExtraSaveDictionary", 1);
    world.test.host.Get<Platform::Preferences>().SetInt("volume", 3);
    Platform::SaveStore sdkFiles(world.test.host.Get<Platform::DataFolder>());
    sdkFiles.Save("value", 1, "Zephrin/FirstInstallTime.dat");
    // What damage, a kill in mid-write and a long log leave beside them.
    Testing::Inflict(Testing::Damage::BitFlipped, data / inventory);
    store.MoveAside(inventory);
    for (const std::string_view file : {"SaveFile.tmp", "SaveBatch.journal", "analytics.jsonl", "analytics.jsonl.old"})
        Testing::WriteWhole(data / file, "{}");
    const std::vector<std::string> theirs = {
        "Documents/letter.txt", "Preferences notes.txt", "SaveFile.txt", "Vornik.txt", "Zephrin songs/a.txt", "notes",
    };
    for (const std::string& file : theirs) {
        fs::create_directories((data / file).parent_path());
        Testing::WriteWhole(data / file, "the player's own");
    }
    ASSERT_GT(FilesIn(data).size(), theirs.size() + 8);

    Saves::WipeAll();
    EXPECT_THAT(FilesIn(data), testing::ElementsAreArray(theirs));
    // Nor may the running game put back what it had.
    Saves::Save("Inventory", 6, inventory);
    EXPECT_THAT(FilesIn(data), testing::ElementsAreArray(theirs));
}

} // namespace
