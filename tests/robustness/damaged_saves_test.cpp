// Each file that the game writes, damaged in each way in turn, and a disk that refuses writes: the game must start,
// say so in its log, and keep the player's progress.
#include "platform/save_store.h"
#include "tests/support/file_damage.h"
#include "tests/support/game_progress.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Testing::Damage;
using Testing::GameProgress;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Testing::PlaytestProcess;

std::vector<std::string> GameArguments(const fs::path& data) {
    return {"--data-dir", data.string(), "--content", (fs::path(MELVRA_SOURCE_FOLDER) / "content").string()};
}

// Every active place of a kind, by path.
std::vector<std::string> ActivePlaces(PlaytestProcess& game, std::string_view type) {
    std::vector<std::string> paths;
    for (const json& object : game.Ask(fmt::format("find {}", type)).value("objects", json::array()))
        if (object.value("active", false))
            paths.push_back(object.at("path").get<std::string>());
    return paths;
}

// A level reached on the way opens its window, which holds the player until its button is pressed.
void CloseTheLevelWindow(PlaytestProcess& game) {
    const json window = game.Ask("get PopUpCanvas/LevelUp LevelProgressPopUp");
    if (!window.value("fields", json::object()).value("isOpenedTotally", false))
        return;
    game.Ask("tap PopUpCanvas/LevelUp/Window/Close");
    // Its prize flies to the money bar, and counts once it has landed.
    game.Ask("wait 2");
}

// Picks the bills up and pays what is offered: a purchase, and the save it asks for.
void BuyWhatIsOffered(PlaytestProcess& game) {
    for (const std::string& pile : ActivePlaces(game, "StarterMoney"))
        game.Ask("walk " + pile);
    for (const std::string& zone : ActivePlaces(game, "DropZone")) {
        game.Ask("walk " + zone);
        game.Ask("wait 6");
        CloseTheLevelWindow(game);
    }
}

// A data folder as a player leaves it after two purchases and a trip to the background, and what it holds.
struct PlayedFolder {
    Testing::TempFolder temp;
    fs::path data = temp.Path() / "played";
    GameProgress progress;

    PlayedFolder() {
        PlaytestProcess game(GameArguments(data), temp.Path() / "log");
        game.Ask("ready");
        BuyWhatIsOffered(game);
        BuyWhatIsOffered(game);
        game.Ask("pause");
        progress = ReadProgress(game);
        game.Ask("resume");
        game.Finish();
    }
};

// The files that hold something: the last good copies are the store's own business.
std::vector<std::string> FilesIn(const fs::path& data) {
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data))
        if (entry.is_regular_file() && entry.path().extension() != ".bak")
            files.push_back(fs::relative(entry.path(), data).string());
    std::ranges::sort(files);
    return files;
}

// The files of the save store, and what else the game keeps. A file that the game starts to write must join this
// list, which the first test holds to.
const std::vector<std::string> kSaveFiles = {
    "Preferences",          "SaveFile",
    "Vornik/FileMigration", "Vornik/PersistData",
    "Vornik/V1_Buildings",  "Vornik/V1_Characters",
    "Vornik/V1_Inventory",  "Vornik/V1_Zones",
};
// The publishing SDK's own, in a plain save store of its own: the install's ids and time, the last answer of the
// server and the requests not yet sent.
const std::vector<std::string> kSdkFiles = {
    "Zephrin/FirstInstallTime.dat",
    "Zephrin/OpenResponseCacheFile.json",
    "Zephrin/ZephrinDataQueue.json",
    "Zephrin/ZephrinId.json",
};
// A log of what was reported, which nothing reads back.
const std::vector<std::string> kServiceFiles = {
    "analytics.jsonl",
};

// An SDK file's entries as the SDK reads them.
json SdkEntries(const fs::path& data, const std::string& file) {
    Platform::DataFolder folder(data);
    return json::parse(Platform::SaveStore(folder).LoadRaw(file));
}

class DamagedSaves : public testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() { _played = std::make_unique<PlayedFolder>(); }
    static void TearDownTestSuite() { _played.reset(); }

    // A copy of the played folder, for one start.
    fs::path Copy(std::string_view name) {
        const fs::path copy = _temp.Path() / name;
        fs::copy(_played->data, copy, fs::copy_options::recursive);
        return copy;
    }

    static std::unique_ptr<PlayedFolder> _played;
    Testing::TempFolder _temp;
};

std::unique_ptr<PlayedFolder> DamagedSaves::_played;

TEST_F(DamagedSaves, TheListsHoldEveryFileThatTheGameWrites) {
    std::vector<std::string> listed = kSaveFiles;
    listed.insert(listed.end(), kSdkFiles.begin(), kSdkFiles.end());
    listed.insert(listed.end(), kServiceFiles.begin(), kServiceFiles.end());
    std::ranges::sort(listed);
    EXPECT_EQ(FilesIn(_played->data), listed);
    EXPECT_FALSE(_played->progress.unlocked.empty()) << _played->progress.Describe();
}

TEST_P(DamagedSaves, TheGameStartsSaysSoAndKeepsTheProgress) {
    const std::string& file = GetParam();
    const bool isSaveFile = std::ranges::find(kSaveFiles, file) != kSaveFiles.end();
    const bool isSdkFile = std::ranges::find(kSdkFiles, file) != kSdkFiles.end();
    for (const Damage damage : Testing::kEveryDamage) {
        const std::string_view damageName = Testing::NameOf(damage);
        SCOPED_TRACE(fmt::format("{} {}", file, damageName));
        const fs::path data = Copy(damageName);
        Testing::Inflict(damage, data / file);

        PlaytestProcess game(GameArguments(data), _temp.Path() / fmt::format("{}.log", damageName));
        ASSERT_TRUE(game.Ask("ready").value("ok", false)) << game.Log();
        EXPECT_EQ(ReadProgress(game).Describe(), _played->progress.Describe()) << game.Log();
        if (isSaveFile || isSdkFile)
            EXPECT_THAT(game.Log(), HasSubstr(fmt::format("Save file {} is {}", file,
                                                          damage == Damage::Missing ? "missing" : "damaged")));
        BuyWhatIsOffered(game);
        game.Finish();
        EXPECT_THAT(game.LoggedErrors(), IsEmpty());
        // The SDK rewrites its files as it goes: had it read other ids or another time, the files would now show it.
        if (isSdkFile)
            EXPECT_EQ(SdkEntries(data, file), SdkEntries(_played->data, file));
    }
}

INSTANTIATE_TEST_SUITE_P(SaveStore, DamagedSaves, testing::ValuesIn(kSaveFiles),
                         [](const auto& info) { return fs::path(info.param).filename().string(); });
INSTANTIATE_TEST_SUITE_P(Sdk, DamagedSaves, testing::ValuesIn(kSdkFiles),
                         [](const auto& info) { return fs::path(info.param).stem().string(); });
INSTANTIATE_TEST_SUITE_P(Service, DamagedSaves, testing::ValuesIn(kServiceFiles),
                         [](const auto& info) { return fs::path(info.param).stem().string(); });

// A full disk from the first write on: the game still starts and plays, and what is on the disk stays as it was.
TEST_F(DamagedSaves, AFullDiskCostsOnlyWhatCouldNotBeWritten) {
    const fs::path data = Copy("full");
    {
        PlaytestProcess game(GameArguments(data), _temp.Path() / "full.log");
        game.Ask("disk full");
        ASSERT_TRUE(game.Ask("ready").value("ok", false)) << game.Log();
        BuyWhatIsOffered(game);
        EXPECT_NE(ReadProgress(game).Describe(), _played->progress.Describe()) << "there was something to lose";
        game.Ask("pause");
        EXPECT_THAT(game.Log(), HasSubstr("The save could not be written, and the last one stays"));
        EXPECT_THAT(game.Log(), HasSubstr("No space left on device"));
        game.Ask("resume");
        game.Finish();
        EXPECT_THAT(game.LoggedErrors(), IsEmpty());
    }
    PlaytestProcess game(GameArguments(data), _temp.Path() / "after.log");
    ASSERT_TRUE(game.Ask("ready").value("ok", false)) << game.Log();
    EXPECT_EQ(ReadProgress(game).Describe(), _played->progress.Describe());
    EXPECT_THAT(game.Log(), Not(HasSubstr("damaged")));
    game.Finish();
    EXPECT_THAT(game.LoggedErrors(), IsEmpty());
}

// Once the disk has room again, the next save puts down all that the failed ones could not.
TEST_F(DamagedSaves, TheFirstSaveAfterTheDiskHasRoomAgainKeepsEverything) {
    const fs::path data = Copy("room");
    GameProgress played;
    {
        PlaytestProcess game(GameArguments(data), _temp.Path() / "room.log");
        ASSERT_TRUE(game.Ask("ready").value("ok", false)) << game.Log();
        game.Ask("disk full");
        BuyWhatIsOffered(game);
        game.Ask("pause");
        game.Ask("resume");
        game.Ask("disk ok");
        game.Ask("pause");
        played = ReadProgress(game);
        EXPECT_NE(played.Describe(), _played->progress.Describe()) << "nothing was bought while the disk was full";
        game.Ask("resume");
        game.Finish();
        EXPECT_THAT(game.LoggedErrors(), IsEmpty());
    }
    PlaytestProcess game(GameArguments(data), _temp.Path() / "after.log");
    ASSERT_TRUE(game.Ask("ready").value("ok", false)) << game.Log();
    EXPECT_EQ(ReadProgress(game).Describe(), played.Describe());
    game.Finish();
    EXPECT_THAT(game.LoggedErrors(), IsEmpty());
}

} // namespace
