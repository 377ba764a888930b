// The game as it really starts, through the playtest driver: the chain behind the splash into the first land, a
// change of land behind the curtain with what it carries over, and a land whose wiring fails.
#include "tests/playtest/script_run.h"
#include "tests/support/temp_folder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;
using testing::HasSubstr;

const fs::path kSource = MELVRA_SOURCE_FOLDER;
const fs::path kTestLands = kSource / "tests/game/lands/content";

using Testing::ReadAll;
using Testing::WriteAll;

// Every save of the data folder by its path, with its bytes. The publishing SDK's files and the analytics log are
// the services' own, which go on without the land.
std::map<std::string, std::string> Saves(const fs::path& data) {
    std::map<std::string, std::string> saves;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data)) {
        const std::string path = fs::relative(entry.path(), data).string();
        if (entry.is_regular_file() && !path.starts_with("Zephrin/") && !path.starts_with("analytics."))
            saves.emplace(path, ReadAll(entry.path()));
    }
    return saves;
}

struct Outcome : Testing::ScriptRun {
    const ordered_json& Fields(std::size_t answer) const { return answers.at(answer).at("fields"); }
};

class StartUp : public testing::Test {
protected:
    // The game over its content and `folders`, on the data folder `data` (kept between runs).
    Outcome Play(std::string_view script, const std::string& data, const std::vector<fs::path>& folders = {}) {
        std::string options = fmt::format("--data-dir '{}' --content '{}'", (_folder.Path() / data).string(),
                                          (kSource / "content").string());
        for (const fs::path& folder : folders)
            options += fmt::format(" --content '{}'", folder.string());
        return {Testing::PlayScript(_folder.Path(), options, script)};
    }

    fs::path File(std::string_view name) const { return _folder.Path() / name; }

private:
    Testing::TempFolder _folder;
};

TEST_F(StartUp, RunsTheChainBehindTheSplashIntoTheFirstLand) {
    const Outcome run =
        Play("find Splash\nready\nstate\nget Land MelvralandSystemContainer\nwait 1\nfind Splash\n", "data");
    ASSERT_EQ(run.answers.size(), 6u) << run.log;
    EXPECT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(run.answers[0].at("objects").size(), 1u);
    // However fast the steps are, the bar fills at its own pace before the land is handed over.
    EXPECT_GE(run.answers[1].at("seconds").get<double>(), 4.9);
    EXPECT_EQ(run.answers[2].at("land"), "Melvraland");
    EXPECT_EQ(run.Fields(3).at("isSceneLoadComplete"), true);
    EXPECT_EQ(run.answers[5].at("objects"), ordered_json::array()); // Faded out and gone.
    // The land's camera canvas stands in front of the land's own camera.
    EXPECT_THAT(run.log, testing::Not(HasSubstr("follows the main camera")));
    // The levels the player starts with are reported once per install.
    const auto firstRunEvents = [&] {
        std::istringstream lines(ReadAll(File("data/analytics.jsonl")));
        int count = 0;
        for (std::string line; std::getline(lines, line);)
            count += line.find("player_back_capacity_1:upgrade:free") != std::string::npos;
        return count;
    };
    EXPECT_EQ(firstRunEvents(), 1);
    ASSERT_EQ(Play("ready\n", "data").status, 0);
    EXPECT_EQ(firstRunEvents(), 1);

    std::size_t last = 0;
    for (const char* line :
         {"Started initializing", "Zephrin is ready", "Zephrin is initalized.", "App services are initialized",
          "Initializing is persist.", "Initializing is idle inventory.", "complete   IdleInventory.Instance.Init();.",
          "Loading initialize scene coroutine started", "Initialize scene loaded", "Loading scene: Melvraland",
          "Loading idledemo scene"}) {
        const std::size_t at = run.log.find(line, last);
        ASSERT_NE(at, std::string::npos) << "missing or out of order: " << line << "\n" << run.log;
        last = at;
    }
}

TEST_F(StartUp, TheSettingsWindowOffersNoPrivacyFormWhereTheSdkHasNoConsentTool) {
    const Outcome run = Play("ready\ntap Hud/GamePanel/Settings\nwait 1\ntexts\n", "data");
    ASSERT_EQ(run.answers.size(), 4u) << run.log;
    const std::string texts = run.answers[3].at("texts").dump();
    EXPECT_THAT(texts, HasSubstr("Hud/SettingsPanel/Window/Buttons/Contact/Label"));
    EXPECT_THAT(texts, testing::Not(HasSubstr("Hud/SettingsPanel/Window/Buttons/Privacy"))) << "a desktop has none";
}

TEST_F(StartUp, ChangesLandBehindTheCurtainAndGivesBackWhatTheLandCarries) {
    const Outcome run = Play(R"(ready
walk Shelf
wait 2
walk Counter
wait 3
get Counter InputStorage
tap Travel/ToPlommiland
wait 0.4
get Curtain/Left/Cloud1 Rect
wait 0.8
get MediationAdsManager MediationAdsManager
get Map MapController
wait 2.2
state
get Land PlommilandSystemContainer
tap Travel/ToMelvraland
wait 4
state
get Counter InputStorage
get Map MapController
saved SaveFile LastPlayedMap
)",
                             "data", {kTestLands});
    ASSERT_EQ(run.answers.size(), 21u) << run.log;
    EXPECT_EQ(run.status, 0) << run.log;
    const int carried = run.Fields(5).at("itemCount");
    EXPECT_GT(carried, 0);
    // While the curtain opens on the new land, ads may come back but the change is not over.
    EXPECT_EQ(run.Fields(10).at("interstitial:isNotChangingScene"), true);
    EXPECT_EQ(run.Fields(11).at("isChangingScene"), true);
    EXPECT_EQ(run.answers[13].at("land"), "Plommiland");
    EXPECT_EQ(run.Fields(14).at("isSceneLoadComplete"), true);
    EXPECT_EQ(run.answers[17].at("land"), "Melvraland");
    EXPECT_EQ(run.Fields(18).at("itemCount"), carried);
    EXPECT_EQ(run.Fields(19).at("isChangedScene"), true);
    EXPECT_EQ(run.Fields(19).at("isChangingScene"), false);
    EXPECT_EQ(run.answers[20].at("value"), 1); // The first land, where the player is again.
    EXPECT_THAT(run.log, HasSubstr("Unloading scene: Melvraland"));
    EXPECT_THAT(run.log, HasSubstr("Unloading scene: Plommiland"));

    // The button was shown and used, and the target land's word follows, by button and in all.
    std::vector<std::string> travel;
    std::istringstream lines(ReadAll(File("data/analytics.jsonl")));
    for (std::string line; std::getline(lines, line);)
        if (const ordered_json report = ordered_json::parse(line); report.at("service") == "design") {
            const std::string name = report.at("event");
            if (name.find("test_travel") != std::string::npos || name.find(":plommi:") != std::string::npos ||
                name.find("_point:") != std::string::npos)
                travel.push_back(name);
        }
    // The first land's player is found on the café's side as the land is wired, and says so.
    EXPECT_THAT(travel,
                testing::IsSupersetOf({"cafe:cafe_point:other:other:no_level", "cafe:test_travel:other:other:show",
                                       "cafe:test_travel:other:other:no_level", "cafe:plommi:button:other:no_level",
                                       "cafe:plommi:other:other:no_level"}));
}

TEST_F(StartUp, AFailedWiringStopsAllSavingAndSaysSo) {
    const Outcome first = Play("ready\nwalk Shelf\nwait 2\n", "data", {kTestLands});
    ASSERT_EQ(first.status, 0) << first.log;
    const std::map<std::string, std::string> saved = Saves(File("data"));
    ASSERT_TRUE(saved.contains("SaveFile"));
    ASSERT_TRUE(saved.contains("Vornik/PersistData"));

    // The same land with its economy manager left out: the wiring stops at that step.
    std::string broken = ReadAll(kTestLands / "scenes/Melvraland.json");
    const std::string field = R"("economyManager": ".:EconomyManager",)";
    broken.erase(broken.find(field), field.size());
    WriteAll(File("broken/scenes/Melvraland.json"), broken);

    // Switching the sound off would write the player's settings at once.
    const Outcome second = Play(
        "wait 7\ntexts\nget Land MelvralandSystemContainer\ntap Hud/GamePanel/Settings\nwait 1\n"
        "tap Hud/SettingsPanel/Window/Sound/Switch\nwait 1\nget Hud/SettingsPanel/Window/Sound/Switch SwitchToggle\n"
        "pause\nresume\n",
        "data", {kTestLands, File("broken")});
    ASSERT_EQ(second.answers.size(), 10u) << second.log;
    for (const ordered_json& answer : second.answers)
        ASSERT_EQ(answer.at("ok"), true) << answer.dump();
    EXPECT_THAT(second.log, HasSubstr("at the step \"EconomyManager.Initialize\""));
    EXPECT_THAT(second.answers[1].at("texts").dump(), HasSubstr("Progress is not being saved"));
    EXPECT_EQ(second.Fields(2).at("isAwakenSuccessfuly"), false);
    EXPECT_EQ(second.Fields(2).at("isSceneLoadComplete"), false);
    // Neither the settings, the pause nor the closing of the game wrote the half-wired land over any save.
    const std::map<std::string, std::string> after = Saves(File("data"));
    EXPECT_EQ(after.size(), saved.size());
    for (const auto& [path, bytes] : saved)
        EXPECT_TRUE(after.contains(path) && after.at(path) == bytes) << path << " was written";
}

} // namespace
