// A remote configuration written to hurt: values nested a million deep, numbers far outside their fields' sense, and
// a record of fifty thousand testers. The game must start, name each key it turns down, keep the player's progress and
// play on.
#include "tests/support/game_progress.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::PlaytestProcess;

// A refused value can run to two million characters, so a log line that quoted it whole would
// break this limit.
constexpr std::size_t kLongestLogLine = 1000;

std::vector<std::string> GameArguments(const fs::path& data) {
    return {"--data-dir", data.string(), "--content", (fs::path(MELVRA_SOURCE_FOLDER) / "content").string()};
}

// Picks the bills up and pays what is offered: a purchase, and the save it asks for.
void BuyWhatIsOffered(PlaytestProcess& game) {
    // Bills come first because they fill the purse, and the zones are looked up only after that
    // walk, so the list is fresh when paying starts.
    for (const std::string type : {"StarterMoney", "DropZone"})
        for (const json& place : game.Ask("find " + type).value("objects", json::array()))
            if (place.value("active", false)) {
                game.Ask("walk " + place.at("path").get<std::string>());
                game.Ask("wait 6");
            }
}

// Each value is a string that itself holds JSON text, so the outer object stays flat and `dump`
// never has to descend the million levels.
json HostileValues() {
    constexpr int kDepth = 1'000'000;
    std::string testers = "{";
    // The separator goes before every entry but the first: tester 0 gives `"device-0": "id-0"`,
    // tester 1 gives `, "device-1": "id-1"`. The closing brace is added on return.
    for (int tester = 0; tester < 50'000; ++tester)
        testers += fmt::format(R"({}"device-{}": "id-{}")", tester ? ", " : "", tester, tester);
    return {
        {"camera_configs", R"({"is_open": true, "progression_target_size": [{"count": 0, "target_ortho": 1e308}]})"},
        {"locked_zone_texts", std::string(kDepth, '[') + std::string(kDepth, ']')},
        {"item_selling_prices", R"({"melvra": [2147483647], "tips": [-4]})"},
        {"sleeping_customer_timer", "-2147483648"},
        {"customer_configs", R"({"table_customer_configs": [{"map": "Melvraland", "eating_time": 1e308}]})"},
        {"table_cleaning_configs", R"({"is_active": true, "table_cleaning_time": 1e308})"},
        {"premium_users", testers + "}"},
    };
}

TEST(HostileRemoteTest, TheGameNamesEachKeyItTurnsDownKeepsTheProgressAndPlaysOn) {
    Testing::TempFolder temp;
    const fs::path data = temp.Path() / "data";
    Testing::GameProgress played;
    {
        // The block ends the first process before a second one opens the same data folder.
        PlaytestProcess game(GameArguments(data), temp.Path() / "first.log");
        ASSERT_TRUE(game.Ask("ready").value("ok", false)) << game.Log();
        BuyWhatIsOffered(game);
        // The pause answers once its save is down, so the progress read next is what the disk
        // holds.
        game.Ask("pause");
        played = ReadProgress(game);
        game.Finish();
    }
    // With nothing unlocked, the later comparison would pass without proving that purchases
    // survive.
    ASSERT_FALSE(played.unlocked.empty()) << played.Describe();

    const fs::path remote = temp.Path() / "remote.json";
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // game reads it.
    std::ofstream(remote) << HostileValues().dump();
    std::vector<std::string> arguments = GameArguments(data);
    arguments.insert(arguments.end(), {"--remote", remote.string()});
    PlaytestProcess game(arguments, temp.Path() / "hostile.log");
    ASSERT_TRUE(game.Ask("ready").value("ok", false)) << game.Log().substr(0, 4000);
    // Compared before any further play, since new purchases would change the progress.
    EXPECT_EQ(Testing::ReadProgress(game).Describe(), played.Describe()) << "nothing of the save is lost";

    const std::string log = game.Log();
    for (const std::string_view named :
         {"camera_configs: progression_target_size[0].target_ortho", "locked_zone_texts",
          "item_selling_prices: melvra[0]", "sleeping_customer_timer", "customer_configs: table_customer_configs[0]",
          "table_cleaning_configs: table_cleaning_time"})
        EXPECT_THAT(log, HasSubstr(fmt::format("A remote value is ignored: {}", named)));
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        EXPECT_LT(line.size(), kLongestLogLine) << line.substr(0, 200);

    BuyWhatIsOffered(game);
    game.Ask("wait 30");
    EXPECT_TRUE(game.Ask("state").value("ok", false)) << "the game plays on";
    EXPECT_EQ(game.Finish(), 0);
    // Read after the game has closed, so errors from shutdown count too; the refusals expected
    // above must not be among them.
    EXPECT_THAT(game.LoggedErrors(), IsEmpty());
}

} // namespace
