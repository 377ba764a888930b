// A gated land killed at the two moments when the key's progress is written apart from the rest of the game: just
// after the key is picked up, whose flag is stored at once while the pocket waits for the next save, and just after
// the gate is paid, which the record of paid lands holds at once while the zone's own record waits too.
#include "tests/support/playtest_process.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Testing::PlaytestProcess;

class GateKill : public testing::Test {
protected:
    std::vector<std::string> Arguments() const {
        return {"--data-dir", (_folder.Path() / "data").string(), "--content",
                fs::path(MELVRA_SOURCE_FOLDER) / "content"};
    }

    // Started again, and in the second land.
    void Arrive(PlaytestProcess& game) {
        ASSERT_TRUE(game.Ask("ready").value("ok", false)) << game.Log();
        ASSERT_TRUE(game.Ask("travel Plommiland").value("ok", false)) << game.Log();
    }

    static int Keys(PlaytestProcess& game) { return game.Ask("state").at("currencies").at("key"); }

    static json LyingKeys(PlaytestProcess& game) {
        json lying = json::array();
        for (const json& key : game.Ask("find Key").value("objects", json::array()))
            if (key.value("active", false))
                lying.push_back(key);
        return lying;
    }

    Testing::TempFolder _folder;
};

TEST_F(GateKill, NeitherAKeyNorAPaidGateIsLostToAKill) {
    {
        PlaytestProcess game(Arguments(), _folder.Path() / "log");
        Arrive(game);
        ASSERT_EQ(LyingKeys(game).size(), 1u);
        game.Ask("walk Key");
        ASSERT_EQ(game.Ask("saved SaveFile spawn_plommiland_key").value("value", false), true);
        game.Kill();
    }
    {
        // The flag says picked up, but no key reached the saved pocket: it lies in the forecourt again.
        PlaytestProcess game(Arguments(), _folder.Path() / "log");
        Arrive(game);
        EXPECT_EQ(Keys(game), 0);
        ASSERT_EQ(LyingKeys(game).size(), 1u) << game.Log();
        game.Ask("walk Key");
        game.Ask("wait 1");
        EXPECT_EQ(Keys(game), 1);
        game.Ask("walk GateKeyZone");
        game.Ask("wait 3");
        ASSERT_EQ(game.Ask("get Gate EpisodeLock").at("fields").at("isLockActive"), false);
        game.Kill();
    }
    {
        // Paid, as the land's record says: the gate stands open and its zone is gone, though the zone's own record
        // was never saved; and no key is laid down for a gate that is open.
        PlaytestProcess game(Arguments(), _folder.Path() / "log");
        Arrive(game);
        EXPECT_EQ(game.Ask("get Gate EpisodeLock").at("fields").at("isLockActive"), false);
        EXPECT_EQ(game.Ask("get GateKeyZone KeyDropZone").at("fields").at("moneyDropZoneData").at("isBought"), true);
        EXPECT_TRUE(LyingKeys(game).empty());
        game.Ask("walk MoneyPile");
        game.Ask("wait 1");
        EXPECT_GT(game.Ask("state").at("currencies").at("money").get<int>(), 0) << "the farm is reached";
        EXPECT_EQ(game.Finish(), 0);
    }
}

} // namespace
