// Runs the built programs as a tester would: the playtest driver over its own small scene, and the content check.
#include "tests/playtest/script_run.h"
#include "tests/support/playtest_answers.h"
#include "tests/support/playtest_process.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <set>

namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;
using Testing::FieldsOf;
using testing::HasSubstr;
using Testing::Quoted;

using Outcome = Testing::ScriptRun;
using Testing::WriteAll;

const fs::path& kSource = Testing::kSourceFolder;

class Playtest : public testing::Test {
protected:
    // Over the driver's own scene, laid over the game's content.
    Outcome Play(std::string_view script, const std::string& options = "") {
        return PlayGame(script, fmt::format("--content {} --content {} {}", Quoted(kSource / "content"),
                                            Quoted(kSource / "tests/playtest/content"), options));
    }

    // As the game starts, each time on a data folder of its own.
    Outcome PlayGame(std::string_view script, const std::string& options = "") {
        ++_runs;
        return PlayGameAgain(script, options);
    }

    // As the game starts again on the last run's data folder, as after a restart.
    Outcome PlayGameAgain(std::string_view script, const std::string& options = "") {
        const std::string data = fmt::format("--data-dir data{} ", _runs);
        return Testing::PlayScript(_folder.Path(), data + options, script);
    }

    fs::path File(std::string_view name) const { return _folder.Path() / name; }

private:
    Testing::TempFolder _folder;
    int _runs = 0;
};

TEST_F(Playtest, AnswersEveryCommandOfASession) {
    const Outcome run = Play(R"(ready
wait 0.5
find Toggle
get Screen/Switch Toggle
tap Screen/Switch
get Screen/Switch Toggle
tap Crate
texts
tap Screen/Name
type Mira Fenwold
get Screen/Name TextInput
# A comment and a blank line get no answer.

stick 0.5 0
stats
state
autoplay 10
pause
wait 5
clock 3600
resume
stats
shot yard.png
saved Vornik/FileMigration FileVersion
)");
    ASSERT_EQ(run.answers.size(), 22u) << run.log;
    for (const ordered_json& answer : run.answers)
        EXPECT_TRUE(answer.at("ok").get<bool>()) << answer.dump();
    EXPECT_EQ(run.status, 0) << run.log;

    EXPECT_GT(run.answers[0].at("seconds").get<double>(), 0);
    const ordered_json toggles = run.answers[2].at("objects");
    ASSERT_EQ(toggles.size(), 2u);
    EXPECT_EQ(toggles[0].at("path"), "Screen/Switch");
    EXPECT_EQ(toggles[1].at("path"), "Screen/Covered");
    EXPECT_EQ(FieldsOf(run.answers[3]).at("isOn"), false);
    EXPECT_EQ(FieldsOf(run.answers[5]).at("isOn"), true);
    EXPECT_THAT(run.answers[7].at("texts").dump(), HasSubstr(R"("text":"Hello, yard")"));
    EXPECT_EQ(FieldsOf(run.answers[10]).at("text"), "Mira Fenwold");
    EXPECT_GE(run.answers[12].at("frames").get<int>(), 32);
    EXPECT_EQ(run.answers[13].at("land"), "PlaytestYard");
    EXPECT_EQ(run.answers[14].at("finished"), true);
    EXPECT_EQ(run.answers[14].at("purchases"), ordered_json::array());
    // In the background the game runs no frames; coming back runs one.
    EXPECT_EQ(run.answers[19].at("frames"), 1);
    EXPECT_TRUE(fs::exists(File("yard.png")));
    // The framework's own record of the save files' version, read through the encryption.
    EXPECT_TRUE(run.answers[21].at("value").is_number());
}

TEST_F(Playtest, WalksTheSandboxByJoystickOntoAPadThatChimes) {
    WriteAll(File("sandbox/LaunchSettings.json"), R"({ "type": "LaunchSettings", "startScene": "Sandbox" })");
    const Outcome run =
        PlayGame("ready\nget Pad AudioSource\nwalk Pad\nget Pad AudioSource\nwalk 0 -2\n",
                 fmt::format("--content {} --content {}", Quoted(kSource / "content"), Quoted(File("sandbox"))));
    ASSERT_EQ(run.answers.size(), 5u) << run.log;
    for (const ordered_json& answer : run.answers)
        EXPECT_TRUE(answer.at("ok").get<bool>()) << answer.dump();
    EXPECT_EQ(FieldsOf(run.answers[1]).at("isPlaying"), false);
    EXPECT_EQ(FieldsOf(run.answers[3]).at("isPlaying"), true);
    EXPECT_EQ(run.status, 0) << run.log;
}

// A wall across a yard with two ways through: a narrow gap that only a player of the usual size passes, and a wide one
// farther off. A player made wide, as vacuuming makes it, is walked round by the wide way rather than pressed into the
// narrow one; the same player at its usual size takes the narrow gap, the shorter way.
TEST_F(Playtest, WalksAWidePlayerRoundAGapThatOnlyANarrowOneFits) {
    constexpr std::string_view kScene = R"({ "scene": [
        { "name": "InputManager", "template": "managers/input_manager" },
        { "name": "IdleInventory", "template": "managers/idle_inventory" },
        { "name": "Ground", "components": { "NavFloor": { "center": [0, 0, 0], "size": [14, 14] } } },
        { "name": "WallWest", "components": { "NavObstacle": { "center": [-3.5, 0, 0], "size": [7, 0.4] } } },
        { "name": "WallEast", "components": { "NavObstacle": { "center": [2.95, 0, 0], "size": [4.1, 0.4] } } },
        { "name": "Player", "template": "characters/walker", "position": [0.45, 0, -3],
          "components": { "NavAgent": { "size": "SIZE" } } },
        { "name": "CameraRig", "template": "camera/follow",
          "overrides": { "Follow": { "components": { "VirtualCamera": { "follow": "Player" } } } } },
        { "name": "Joystick", "template": "ui/kit/joystick" }] })";
    std::map<std::string, double> seconds;
    for (const std::string size : {"Wide", "Normal"}) {
        SCOPED_TRACE(size);
        std::string scene(kScene);
        scene.replace(scene.find("SIZE"), 4, size);
        WriteAll(File("yard" + size + "/LaunchSettings.json"),
                 R"({ "type": "LaunchSettings", "startScene": "WallYard" })");
        WriteAll(File("yard" + size + "/scenes/WallYard.json"), scene);
        const Outcome run =
            PlayGame("ready\nwalk 0.45 3\n", fmt::format("--content {} --content {}", Quoted(kSource / "content"),
                                                         Quoted(File("yard" + size))));
        ASSERT_EQ(run.answers.size(), 2u) << run.log;
        ASSERT_TRUE(run.answers[1].at("ok").get<bool>()) << run.answers[1].dump();
        seconds[size] = run.answers[1].at("seconds").get<double>();
    }
    // Straight through the narrow gap is 6 m; round by the wide one nearly twice that.
    EXPECT_GT(seconds["Wide"], 1.5 * seconds["Normal"]);
}

// The idle loop from end to end in the yard that is made of content alone, and what of it a restart brings back.
TEST_F(Playtest, PlaysTheIdleYardFromMoneyToAnUpgradeAndKeepsItAfterARestart) {
    WriteAll(File("yard/LaunchSettings.json"), R"({ "type": "LaunchSettings", "startScene": "IdleYard" })");
    const std::string options =
        fmt::format("--content {} --content {}", Quoted(kSource / "content"), Quoted(File("yard")));
    const Outcome first = PlayGame(R"(ready
walk MoneyHeap
wait 1
walk HayBarn/PayZone
wait 4
state
wait 6
walk HayBarn/Objects/Pile
wait 2.5
texts
walk 0.6 4.6
wait 4
get Cow/Objects/Trough InputStorage
get Cow/Objects/Crate OutputStorage
tap Hud/UpgradeList/Opener
wait 1
state
tap PopUps/Upgrade/Window/Tabs/Player/Scroll/Rows/FrontCapacity/BuyHolder/Buy
wait 0.5
tap PopUps/Upgrade/Window/Close
wait 1
state
)",
                                   options);
    ASSERT_EQ(first.answers.size(), 22u) << first.log;
    for (const ordered_json& answer : first.answers)
        EXPECT_TRUE(answer.at("ok").get<bool>()) << answer.dump();
    EXPECT_EQ(first.status, 0) << first.log;

    // The heap's 80 paid the barn's 60 in steps; the barn's grass filled the player's arms and the cow's trough.
    EXPECT_EQ(first.answers[5].at("unlocked"), ordered_json({"yard_hay_barn", "yard_cow"}));
    EXPECT_EQ(first.answers[5].at("currencies").at("money"), 20);
    EXPECT_THAT(first.answers[9].at("texts").dump(), HasSubstr(R"("text":"MAX")"));
    EXPECT_GT(FieldsOf(first.answers[12]).at("itemCount").get<int>(), 0);
    EXPECT_GT(FieldsOf(first.answers[13]).at("itemCount").get<int>(), 0);
    EXPECT_EQ(first.answers[16].at("popUp"), "Upgrade");
    EXPECT_EQ(first.answers[21].at("currencies").at("money"), 0);
    EXPECT_EQ(first.answers[21].at("popUp"), nullptr);

    const Outcome second =
        PlayGameAgain("ready\nstate\nsaved Vornik/V1_Characters Characters\nget MoneyHeap StarterMoney\n", options);
    ASSERT_EQ(second.answers.size(), 4u) << second.log;
    EXPECT_EQ(second.status, 0) << second.log;
    EXPECT_EQ(second.answers[1].at("unlocked"), ordered_json({"yard_hay_barn", "yard_cow"}));
    EXPECT_EQ(second.answers[1].at("currencies").at("money"), 0);
    const ordered_json& arms = second.answers[2].at("value").at("player").at("upgrades").at("front_capacity");
    EXPECT_EQ(arms.at("level"), 1);
    EXPECT_EQ(FieldsOf(second.answers[3]).at("pickedUpCount"), 16) << "the bills picked up stay picked up";
}

TEST_F(Playtest, RefusesWhatAPlayerCouldNotDo) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"tap Screen/Hidden", "hidden"},
        {"tap Screen/Covered", "covered"},
        {"tap Shelf", "hidden"},
        {"tap 5000 10", "off the 540x960 screen"},
        {"type hello", "no text box"},
        {"get Nowhere Toggle", "no object \"Nowhere\""},
        {"get Screen/Switch Camera", "has no Camera"},
        {"find Unicorn", "no component type \"Unicorn\""},
        {"wait soon", "expected a number"},
        {"stick 1 1", "at most 1"},
        {"saved SaveFile nothing", "no key \"nothing\""},
        {"fly", "no command \"fly\""},
        {"drag 10 10 20", "expected: drag X1 Y1 X2 Y2 [SECONDS]"},
        {"drag 10 10 9000 10", "off the 540x960 screen"},
        {"drag 10 10 20 20 0", "SECONDS above 0"},
        {"sounds loud", "expected: sounds"},
        {"give gold 5", "no currency \"gold\": the currencies are cacao, cheesecake, chocolate, corn"},
        {"give money 0", "a whole number from 1 to 1000000000"},
        {"give money 1e10", "a whole number from 1 to 1000000000"},
        {"give money 2.5", "a whole number from 1 to 1000000000"},
        {"give money 5", "no inventory"},
        {"travel Nowhere", "no land \"Nowhere\": the lands are Melvraland, Plommiland, Crundaland"},
        {"travel Melvraland", "nothing here switches lands"},
    };
    std::string script = "ready\n";
    for (const auto& [command, error] : cases)
        script += command + "\n";
    script += "get Screen/Covered Toggle\n";

    const Outcome run = Play(script);
    ASSERT_EQ(run.answers.size(), cases.size() + 2) << run.log;
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const ordered_json& answer = run.answers[index + 1];
        EXPECT_EQ(answer.at("ok"), false) << cases[index].first;
        EXPECT_THAT(answer.value("error", ""), HasSubstr(cases[index].second)) << cases[index].first;
    }
    // The covered switch took no press through the card.
    EXPECT_EQ(FieldsOf(run.answers.back()).at("isOn"), false);
    EXPECT_EQ(run.status, 1);
}

// A tester's trip to the second land goes through the game's own switch, with its save, its curtain and its sound,
// and the land it reaches answers as any other; the way back is the same. Money given on the way goes along.
TEST_F(Playtest, TravelsBetweenLandsThroughTheLandSwitch) {
    WriteAll(File("start/LaunchSettings.json"), R"({ "type": "LaunchSettings", "startScene": "Splash" })");
    const Outcome run = Play(R"(ready
state
give money 500
sounds
travel Plommiland
state
sounds
find Player
get Map MapController
saved SaveFile LastPlayedMap
travel Melvraland
state
get MoneyPile StarterMoney
)",
                             fmt::format("--content {}", Quoted(File("start"))));
    ASSERT_EQ(run.answers.size(), 13u) << run.log;
    for (const ordered_json& answer : run.answers)
        EXPECT_TRUE(answer.at("ok").get<bool>()) << answer.dump();
    EXPECT_EQ(run.status, 0) << run.log;

    EXPECT_EQ(run.answers[1].at("land"), "Melvraland");
    EXPECT_EQ(run.answers[2].at("total"), 500);
    EXPECT_EQ(run.answers[3].at("sounds"), ordered_json({"sounds/music_melvra"}));
    EXPECT_EQ(run.answers[5].at("land"), "Plommiland");
    EXPECT_EQ(run.answers[5].at("currencies").at("money"), 500);
    EXPECT_EQ(run.answers[6].at("sounds"), ordered_json({"sounds/sceneChange", "sounds/music_plommi"}));
    EXPECT_EQ(run.answers[7].at("objects").at(0).at("path"), "Player");
    // The second land's arrival point, in its forecourt outside the gate.
    constexpr std::array kArrival = {-13.3, 0.0, -19.5};
    for (std::size_t axis = 0; axis < kArrival.size(); ++axis)
        EXPECT_NEAR(run.answers[7].at("objects").at(0).at("position").at(axis).get<double>(), kArrival[axis], 1e-4)
            << "the player stands at the land's arrival point";
    EXPECT_EQ(FieldsOf(run.answers[8]).at("isChangedScene"), true);
    EXPECT_EQ(run.answers[9].at("value"), 2);
    EXPECT_EQ(run.answers[11].at("land"), "Melvraland");
    EXPECT_EQ(run.answers[11].at("currencies").at("money"), 500);
    EXPECT_THAT(run.log, HasSubstr("Unloading scene: Melvraland"));
    EXPECT_THAT(run.log, HasSubstr("Unloading scene: Plommiland"));
}

// The card row of an upgrade list's tab runs sideways past its window: a drag across it shows the cards beyond, and a
// drag back shows the first again.
TEST_F(Playtest, DragsAnUpgradeListsCardRowSideways) {
    WriteAll(File("showcase/LaunchSettings.json"), R"({ "type": "LaunchSettings", "startScene": "UpgradeShowcase" })");
    const Outcome run = Play(R"(wait 1
tap Hud/UpgradeList/Opener
wait 1.5
tap PopUps/Upgrade/Window/Tabs/Farm/Button
wait 0.5
find CharacterUpgradeView
drag 420 560 120 560
wait 1
find CharacterUpgradeView
drag 120 560 420 560 0.5
wait 2
find CharacterUpgradeView
)",
                             fmt::format("--content {}", Quoted(File("showcase"))));
    ASSERT_EQ(run.answers.size(), 12u) << run.log;
    EXPECT_EQ(run.status, 0) << run.log;
    const auto speedX = [&](std::size_t answer) {
        for (const ordered_json& object : run.answers[answer].at("objects"))
            if (object.at("path") == "PopUps/Upgrade/Window/Tabs/Farm/Scroll/Rows/Speed")
                return object.at("position")[0].get<double>();
        ADD_FAILURE() << "no speed card in " << run.answers[answer].dump();
        return 0.0;
    };
    const double before = speedX(5);
    EXPECT_LT(speedX(8), before - 50) << "the row did not follow the finger to the left";
    EXPECT_EQ(speedX(11), before) << "the row did not come back";
}

// Pooled copies share their template's name; the paths answered tell them apart, and each leads back to its own.
TEST_F(Playtest, AnswersAPathForEachPooledCopyThatLeadsBackToIt) {
    Testing::PlaytestProcess game({"--data-dir", File("pooled").string(), "--content", (kSource / "content").string()},
                                  File("pooled.log"));
    for (const char* command : {"ready", "walk MoneyPile", "wait 1", "walk Cow1/PayZone", "wait 4"})
        ASSERT_TRUE(game.Ask(command).at("ok").get<bool>()) << command << "\n" << game.Log();
    const nlohmann::json found = game.Ask("find ResourceItem");
    std::set<std::string> paths;
    int copies = 0;
    for (const nlohmann::json& object : found.at("objects")) {
        const std::string path = object.at("path");
        EXPECT_TRUE(paths.insert(path).second) << "answered twice: " << path;
        if (path.find('#') == std::string::npos || object.at("active") == true)
            continue;
        ++copies;
        // A copy at rest in its pool is hidden, and a tap on it says so by the path it found.
        EXPECT_EQ(game.Ask("tap " + path).value("error", ""), fmt::format("\"{}\" is hidden", path));
        EXPECT_TRUE(game.Ask(fmt::format("get {} ResourceItem", path)).at("ok").get<bool>()) << path;
    }
    EXPECT_GE(copies, 2) << found.dump();
    const nlohmann::json counts = game.Ask("census 2").at("counts");
    EXPECT_EQ(counts.value("Pool/Bill#2", 0), counts.value("Pool/Bill", -1)) << "a copy counts apart from the first";
    EXPECT_THAT(game.Ask("get Pool/Bill#999 ResourceItem").value("error", ""), HasSubstr("no object"));
}

TEST_F(Playtest, SameSeedAndCommandsGiveTheSameHash) {
    const auto hash = [&](std::string_view tap) {
        const Outcome run = Play(fmt::format("ready\nwait 1\ntap {}\nstate\n", tap), "--seed 7");
        return run.answers.at(3).at("hash").get<std::string>();
    };
    const std::string switched = hash("Screen/Switch");
    EXPECT_EQ(hash("Screen/Switch"), switched);
    // As many frames, but a press on empty ground leaves the switch as it was.
    EXPECT_NE(hash("20 20"), switched);
}

TEST_F(Playtest, NamesTheSettingOfAMissingStartScene) {
    WriteAll(File("more/LaunchSettings.json"), R"({ "type": "LaunchSettings", "startScene": "Nowhere" })");
    const Outcome run = Play("ready\n", fmt::format("--content {}", Quoted(File("more"))));
    ASSERT_EQ(run.answers.size(), 1u);
    EXPECT_EQ(run.answers[0].at("ok"), false);
    EXPECT_THAT(run.log, HasSubstr("LaunchSettings.json: \"startScene\": there is no scene \"Nowhere\""));
    EXPECT_EQ(run.status, 1);
}

// A mistake in a template that the first land uses stops the land, and the start names where it was made, not only
// that the template has mistakes.
TEST_F(Playtest, AStartOnBrokenContentNamesTheFileAndFieldOfTheMistake) {
    std::string pile = Testing::ReadAll(kSource / "content/piles/output.json");
    pile.replace(pile.find(R"("trigger")"), 0, R"("colour": "red", )");
    WriteAll(File("more/piles/output.json"), pile);
    const Outcome run = PlayGame(
        "ready\n", fmt::format("--content {} --content {}", Quoted(kSource / "content"), Quoted(File("more"))));
    EXPECT_THAT(run.log,
                HasSubstr("piles/output.json: Output: components.OutputStorage.colour: there is no such field"));
}

TEST(CommandLine, NamesTheOptionThatIsWrong) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"--data-dir data --size 540", "--size"},
        {"--data-dir data --size 0x960", "--size"},
        {"--data-dir data --now yesterday", "--now"},
        {"--data-dir data --seed many", "--seed"},
        {"", "--data-dir"},
    };
    Testing::TempFolder folder;
    for (const auto& [arguments, option] : cases) {
        const Outcome run = Testing::RunProgram(folder.Path(), MELVRA_PLAYTEST, arguments, "");
        EXPECT_NE(run.status, 0) << arguments;
        EXPECT_THAT(run.log, HasSubstr(option)) << arguments;
    }
}

TEST(CheckContent, PrintsOneLineForEachMistakeAndFailsOnAny) {
    Testing::TempFolder folder;
    const fs::path content = folder.Path() / "content";
    fs::create_directories(content);
    fs::copy_file(kSource / "content/AppSettings.json", content / "AppSettings.json");
    WriteAll(content / "LaunchSettings.json", R"({ "type": "LaunchSettings", "startScene": "Start" })");
    WriteAll(content / "scenes/Start.json", R"({ "scene": [{ "name": "Ground" }] })");
    const std::string arguments = "--check-content --data-dir data --content content";

    const Outcome clean = Testing::RunProgram(folder.Path(), MELVRA_GAME, arguments, "");
    EXPECT_EQ(clean.status, 0) << clean.log;
    EXPECT_EQ(clean.output, "");

    WriteAll(content / "LaunchSettings.json", R"({ "type": "LaunchSettings", "startScene": "Gone" })");
    WriteAll(content / "scenes/Start.json", R"({ "scene": [{ "name": "Ground", "components": { "Unicorn": {} } }] })");
    const Outcome broken = Testing::RunProgram(folder.Path(), MELVRA_GAME, arguments, "");
    EXPECT_EQ(broken.status, 1);
    const std::string& printed = broken.output;
    EXPECT_EQ(std::ranges::count(printed, '\n'), 2) << printed;
    EXPECT_THAT(printed, HasSubstr("\"startScene\""));
    EXPECT_THAT(printed, HasSubstr("scenes/Start"));
    EXPECT_THAT(printed, HasSubstr("Unicorn"));
}

// What a building needs: its zone, an item that the references list, and piles that hold something. A later folder
// lists its own buildings in MoreIdleReferences.json, beside the game's references.
TEST(CheckContent, NamesWhatABuildingNeedsAndAddsToTheReferencesOfALaterFolder) {
    Testing::TempFolder folder;
    WriteAll(folder.Path() / "more/sheds.json",
             R"({ "assets": { "shed": { "type": "BuildingItem", "id": "shed",
                                       "cost": { "currency": "currencies/money", "amount": 5 } } } })");
    WriteAll(folder.Path() / "more/scenes/Yard.json", R"({ "scene": [
        { "name": "Shed", "components": { "DefaultOpener": {}, "Building": {
            "buildingItem": "sheds#shed", "buildingObjects": [{ "openObjects": ["Shed/Pile"] }] } },
          "children": [{ "name": "Pile", "template": "piles/output", "components": { "OutputStorage": { "capacity": -1 } } }] }
    ] })");
    const std::string arguments =
        fmt::format("--check-content --data-dir data --content {} --content more", Quoted(kSource / "content"));

    const Outcome broken = Testing::RunProgram(folder.Path(), MELVRA_GAME, arguments, "");
    EXPECT_EQ(broken.status, 1);
    EXPECT_EQ(broken.output, R"(scenes/Yard.json: Shed: components.Building.buildingItem: "sheds#shed" is not among )"
                             "the buildings of IdleReferences, so it could never open\n"
                             "scenes/Yard.json: Shed: components.Building.dropZone: is required\n"
                             "scenes/Yard.json: Shed/Pile: components.OutputStorage.capacity: expected a whole "
                             "number from 0 to 1000000, not -1\n");

    WriteAll(folder.Path() / "more/MoreIdleReferences.json",
             R"({ "type": "MoreIdleReferences", "buildings": ["sheds#shed"] })");
    const Outcome listed = Testing::RunProgram(folder.Path(), MELVRA_GAME, arguments, "");
    EXPECT_THAT(listed.output, testing::Not(HasSubstr("buildingItem")));
    EXPECT_THAT(listed.output, HasSubstr("dropZone"));
}

} // namespace

TEST_F(Playtest, BuysAnUpgradeByTapsAndFindsItAgainAfterARestart) {
    WriteAll(File("showcase/LaunchSettings.json"), R"({ "type": "LaunchSettings", "startScene": "UpgradeShowcase" })");
    const std::string options = fmt::format("--data-dir player --content {} --content {}", Quoted(kSource / "content"),
                                            Quoted(File("showcase")));
    const auto play = [&](std::string_view script) { return Testing::PlayScript(File(""), options, script); };
    const std::string speed = "PopUps/Upgrade/Window/Tabs/Player/Scroll/Rows/Speed";
    const Outcome first = play(fmt::format("wait 1\ntap Hud/UpgradeList/Opener\nwait 1.5\ntap {}/BuyHolder/Buy\nstate\n"
                                           "tap PopUps/Upgrade/Window/Close\nwait 1\nstate\n",
                                           speed));
    ASSERT_EQ(first.answers.size(), 8u) << first.log;
    EXPECT_EQ(first.status, 0) << first.log;
    EXPECT_EQ(first.answers[4].at("currencies").at("money"), 370) << "400 to start, 30 for the first level";
    EXPECT_EQ(first.answers[7].at("popUp"), nullptr);

    const Outcome second = play(fmt::format("wait 1\nstate\ntap Hud/UpgradeList/Opener\nwait 1.5\ntexts\n"));
    ASSERT_EQ(second.answers.size(), 5u) << second.log;
    EXPECT_EQ(second.answers[1].at("currencies").at("money"), 370);
    EXPECT_THAT(second.answers[4].dump(),
                HasSubstr(fmt::format(R"("path":"{}/BuyHolder/Buy/Label","text":"$90")", speed)))
        << "the second level's price, for the first is bought";
}

// The first land from an empty data folder, by joystick and taps: the starting money buys the chain up to table 1 (the
// free first look taken on the cards of the cow, the field and the table), the field is mown (the level-up window met
// on the way closed), the cow fed, her chocolate carried to the counter and sold to a guest who eats at the table and
// tips.
TEST_F(Playtest, PlaysMelvralandFromTheStartingMoneyToATippingGuestAndKeepsItAfterARestart) {
    const std::string options = fmt::format("--content {}", Quoted(kSource / "content"));
    const Outcome first = PlayGame(R"(ready
state
walk MoneyPile
wait 1
state
walk Cow1/PayZone
wait 4
tap PopUpCanvas/CardSelection/Window/Cards/Card1/Apply
wait 2
walk GrassField1/PayZone
wait 4
tap PopUpCanvas/CardSelection/Window/Cards/Card1/Apply
wait 2
walk MilkBand/PayZone
wait 5
walk ChocolateCounter/PayZone
wait 6
walk Table1/PayZone
wait 5
tap PopUpCanvas/CardSelection/Window/Cards/Card1/Apply
wait 2
state
walk -12 -8.8
walk -8 -8.8
walk -8 -7.8
walk -12 -7.8
walk -12 -6.8
wait 2
tap PopUpCanvas/LevelUp/Window/Close
wait 1
walk -8 -6.8
walk -8 -5.9
walk -12 -5.9
walk Cow1/Objects/Trough
wait 28
walk MilkBand/Objects/Chocolates
wait 2
walk ChocolateCounter/Objects/Products
wait 2
walk ChocolateCounter/Objects/Spot
wait 20
walk ChocolateCounter/Objects/Money
wait 1
state
walk Table1/Objects/Tips
wait 1
state
)",
                                   options);
    for (const ordered_json& answer : first.answers)
        EXPECT_TRUE(answer.at("ok").get<bool>()) << answer.dump();
    EXPECT_EQ(first.status, 0) << first.log;
    const std::vector<ordered_json> states = Testing::StatesOf(first.answers);
    ASSERT_EQ(states.size(), 5u) << first.log;

    const ordered_json chain = {"grass_field_1", "cow", "milk_band", "chocolate_counter", "table_1"};
    EXPECT_EQ(states[0].at("land"), "Melvraland");
    EXPECT_EQ(states[0].at("unlocked"), ordered_json::array());
    EXPECT_EQ(states[1].at("currencies").at("money"), 200);
    EXPECT_EQ(states[2].at("unlocked"), chain);
    EXPECT_EQ(states[2].at("currencies").at("money"), 0) << "the starting money covers the chain up to table 1";
    const int takings = states[3].at("currencies").at("money");
    // The fourth star, come to the bar while the field is mown, reached level 2, whose window paid 50 on its close.
    constexpr int kLevelPrize = 50;
    EXPECT_GT(takings, kLevelPrize) << "a guest bought chocolate at the counter";
    EXPECT_GT(states[4].at("currencies").at("money").get<int>(), takings) << "and left a tip at the table";

    const Outcome second = PlayGameAgain(
        "ready\nstate\nget MoneyPile StarterMoney\nfind DropZone\nwait 15\nget ChocolateCounter/Objects/Customers "
        "TableCustomerSpawner\nwalk MoneyPile\nwait 1\nstate\n",
        options);
    ASSERT_EQ(second.answers.size(), 9u) << second.log;
    EXPECT_EQ(second.status, 0) << second.log;
    EXPECT_EQ(second.answers[1].at("unlocked"), chain);
    EXPECT_EQ(second.answers[1].at("currencies").at("money"), states[4].at("currencies").at("money"));
    EXPECT_EQ(FieldsOf(second.answers[2]).at("pickedUpCount"), 20) << "the bills picked up stay picked up";
    // What table 1 offered next is still offered.
    EXPECT_THAT(second.answers[3].dump(),
                HasSubstr(R"("path":"Table2/PayZone","position":[12.0,0.0,8.5],"active":true)"));
    EXPECT_GT(FieldsOf(second.answers[5]).at("activeCustomers").get<int>(), 0)
        << "the open counter's guests come again";
    EXPECT_EQ(second.answers[8].at("currencies").at("money"), states[4].at("currencies").at("money"))
        << "the bills picked up are gone from the heap";
}

// The first land's upgrade list waits for the milkshake machine, as the upgrade zones do: were it there from the
// start, the starting money could go on the player's speed and leave nothing to open the counter, the only way to earn.
TEST_F(Playtest, KeepsTheFirstLandsUpgradeListForLaterSoThatTheStartingMoneyOpensTheCounter) {
    const Outcome first = PlayGame("ready\nwalk MoneyPile\nwait 1\ntap UpgradeHud/UpgradeList/Opener\nstate\n");
    ASSERT_EQ(first.answers.size(), 5u) << first.log;
    EXPECT_FALSE(first.answers[3].at("ok").get<bool>()) << "the list's button is there from the start";
    EXPECT_EQ(first.answers[4].at("currencies").at("money"), 200);
    EXPECT_EQ(first.answers[4].at("popUp"), nullptr);
}
