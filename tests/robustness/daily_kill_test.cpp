// The daily reward and the daily quests killed at the moment a prize is claimed, while its money is still flying to
// the counter: the claim is kept, the money arrives after the restart, and nothing can be claimed a second time.
#include "tests/support/playtest_process.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Testing::PlaytestProcess;

class DailyKill : public testing::Test {
protected:
    std::vector<std::string> Arguments() const {
        return {"--data-dir", (_folder.Path() / "data").string(),
                "--content",  fs::path(MELVRA_SOURCE_FOLDER) / "content",
                "--remote",   fs::path(MELVRA_SOURCE_FOLDER) / "tests/playtest/remote/daily_kill.json",
                "--seed",     "1"};
    }

    static void Ask(PlaytestProcess& game, const std::string& command) {
        const json answer = game.Ask(command);
        ASSERT_TRUE(answer.value("ok", false)) << command << ": " << answer.dump();
    }

    static int Money(PlaytestProcess& game) { return game.Ask("state").at("currencies").at("money"); }
    static json Board(PlaytestProcess& game) {
        return game.Ask("get PopUpCanvas/DailyReward DailyRewardPopUp").at("fields").at("dailyRewardController");
    }
    static json Quests(PlaytestProcess& game) { return game.Ask("get DailyQuests DailyQuestController").at("fields"); }

    Testing::TempFolder _folder;
};

TEST_F(DailyKill, AClaimIsNeitherLostNorPaidTwice) {
    int purse = 0;
    {
        // Up to the first table, which offers the quests and the reward's zone.
        PlaytestProcess game(Arguments(), _folder.Path() / "log");
        Ask(game, "ready");
        Ask(game, "give money 5000");
        for (const std::string zone : {"Cow1", "GrassField1", "MilkBand", "ChocolateCounter", "Table1"}) {
            Ask(game, "walk " + zone + "/PayZone");
            Ask(game, "wait 8");
            // A cow, a field and a table offer their looks on cards; the free first one is taken.
            if (zone == "Cow1" || zone == "GrassField1" || zone == "Table1") {
                Ask(game, "tap PopUpCanvas/CardSelection/Window/Cards/Card1/Apply");
                Ask(game, "wait 1");
            }
        }
        Ask(game, "walk DailyRewardZone");
        Ask(game, "wait 3");
        ASSERT_EQ(Board(game).at("targetDay"), 1) << game.Log();
        purse = Money(game);
        Ask(game, "tap PopUpCanvas/DailyReward/Window/Claim");
        Ask(game, "wait 0.2");
        ASSERT_LT(Money(game), purse + 100) << "killed with the money still in the air";
        game.Kill();
    }
    {
        PlaytestProcess game(Arguments(), _folder.Path() / "log");
        Ask(game, "ready");
        EXPECT_EQ(Money(game), purse + 100) << "the flying money arrives after all";
        EXPECT_EQ(Board(game).at("targetDay"), 2);
        EXPECT_EQ(game.Ask("get PopUpCanvas/DailyReward/Window/Days/Day1 DailyReward").at("fields").at("state"),
                  "AlreadyTaken");

        // The quest that is done as soon as it is looked at, claimed and killed in its turn.
        ASSERT_EQ(Quests(game).at("currentQuestDay"), 1) << game.Log();
        // The player comes back where the kill left them, on the reward's zone, which opens the board again.
        Ask(game, "walk Table1/PayZone");
        Ask(game, "wait 1");
        if (Board(game).is_object() &&
            game.Ask("get PopUpCanvas/DailyReward DailyRewardPopUp").at("fields").at("isOpen") == true) {
            Ask(game, "tap PopUpCanvas/DailyReward/Window/Close");
            Ask(game, "wait 1");
        }
        Ask(game, "tap DailyHud/DailyQuests/Shown/Button");
        Ask(game, "wait 1.5");
        purse = Money(game);
        Ask(game, "tap PopUpCanvas/DailyQuests/Window/Quests/Quest1/Claim");
        Ask(game, "wait 0.2");
        game.Kill();
    }
    {
        PlaytestProcess game(Arguments(), _folder.Path() / "log");
        Ask(game, "ready");
        EXPECT_EQ(Money(game), purse + 30);
        EXPECT_EQ(Quests(game).at("questProgress").at(0).at("isRewardGranted"), true);
        Ask(game, "tap DailyHud/DailyQuests/Shown/Button");
        Ask(game, "wait 1.5");
        EXPECT_EQ(game.Ask("get PopUpCanvas/DailyQuests/Window/Quests/Quest1 DailyQuestPanel")
                      .at("fields")
                      .at("questPanelState"),
                  "PrizeClaimed");
        bool isClaimShown = true;
        const json buttons = game.Ask("find Button");
        for (const json& button : buttons.at("objects"))
            if (button.at("path") == "PopUpCanvas/DailyQuests/Window/Quests/Quest1/Claim")
                isClaimShown = button.at("active");
        EXPECT_FALSE(isClaimShown) << "nothing is left to claim";
        EXPECT_EQ(Money(game), purse + 30);
        EXPECT_EQ(game.Finish(), 0);
    }
}

} // namespace
