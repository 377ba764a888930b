// The game killed at random moments of play in each land, some of them inside a save, and started again each time on
// the same data folder: it must always start, keep all that its last completed save held, and play on. The same
// again on the road between lands: killed during a land change, and during a diamond player's teleport. MELVRA_KILLS
// sets how many kills (10 by default) and MELVRA_KILL_SEED the seed; scripts/kill-test runs the long form in one land.
// Most kills come while the money of a world prize is on its way to the player.
#include "tests/support/game_progress.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Testing::GameProgress;
using Testing::PlaytestProcess;

int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

// What a killed write leaves behind: a file half written, or a batch whose journal is not yet done.
bool HasUnfinishedWrites(const fs::path& folder) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (name.ends_with(".tmp") || name.ends_with(".next") || name.ends_with(".journal"))
            return true;
    }
    return false;
}

class KilledGame : public testing::Test {
protected:
    std::vector<std::string> Arguments(const std::string& data = "data") const {
        std::vector<std::string> arguments{"--data-dir", (_folder.Path() / data).string(), "--content",
                                           fs::path(MELVRA_SOURCE_FOLDER) / "content"};
        if (_isDiamondPlayer)
            arguments.insert(arguments.end(), {"--remote", fs::path(MELVRA_SOURCE_FOLDER) /
                                                               "tests/playtest/remote/diamond_player.json"});
        return arguments;
    }

    // Random moves of a player who collects, buys and sends the app to the background now and then.
    std::string RandomPlay(PlaytestProcess& game, int count) {
        std::vector<std::string> places;
        // The key and its zone open a gated land, so that play reaches beyond its forecourt.
        for (const char* type : {"StarterMoney", "DropZone", "Key", "KeyDropZone"})
            for (const json& object : game.Ask(fmt::format("find {}", type)).value("objects", json::array()))
                if (object.value("active", false))
                    places.push_back(object.at("path").get<std::string>());
        std::uniform_real_distribution<double> unit(-1, 1);
        std::string commands;
        for (int step = 0; step < count; ++step) {
            switch (std::uniform_int_distribution<int>(0, 4)(_random)) {
            case 0:
                if (!places.empty())
                    commands += fmt::format("walk {}\n", places[_random() % places.size()]);
                break;
            case 1: commands += fmt::format("walk {:.2f} {:.2f}\n", 5 * unit(_random), 5 * unit(_random)); break;
            case 2:
                commands +=
                    fmt::format("stick {:.2f} {:.2f}\nwait 0.7\nstick 0 0\n", unit(_random) * 0.7, unit(_random) * 0.7);
                break;
            case 3: commands += "pause\nresume\n"; break;
            default: commands += fmt::format("wait {:.1f}\n", 0.5 + (unit(_random) + 1)); break;
            }
        }
        return commands;
    }

    // A few random moves, then a save that is known to finish (the pause answers once it is down): what it holds.
    GameProgress PlayThenSave(PlaytestProcess& game, int moves) {
        game.Send(RandomPlay(game, moves));
        EXPECT_TRUE(game.Ask("pause").value("ok", false)) << game.Log();
        GameProgress saved = ReadProgress(game);
        game.Ask("resume");
        return saved;
    }

    // The last start: it still holds `saved` after what it has played, and closes cleanly.
    static void ExpectKeptToTheEnd(PlaytestProcess& game, const GameProgress& saved) {
        game.Ask("pause");
        EXPECT_EQ(saved.LostIn(ReadProgress(game)), "");
        game.Ask("resume");
        game.Finish();
        EXPECT_THAT(game.LoggedErrors(), testing::IsEmpty());
    }

    // A money prize placed near the player and taken for free or for an ad, so that a kill may fall while its bills
    // fly: the money is saved as the prize bursts, and none of it may be lost. Nothing where the land has no prizes.
    static std::string TakeAMoneyPrize(PlaytestProcess& game) {
        const json placed = game.Ask("prize Money");
        if (!placed.value("ok", false))
            return {};
        return fmt::format("walk {}\nwait 2.5\ntap PopUpCanvas/RewardPrize/Window/TrialGroup/Trial\n"
                           "tap PopUpCanvas/RewardPrize/Window/AdGroup/WatchAd\nwait 1.2\n",
                           placed.at("path").get<std::string>());
    }

    Testing::TempFolder _folder;
    std::mt19937 _random{static_cast<std::mt19937::result_type>(FromEnvironment("MELVRA_KILL_SEED", 1))};
    bool _isDiamondPlayer = false;
};

// The land played, by name. The game opens the first land whatever was played last, so every start travels there.
class KillTest : public KilledGame, public testing::WithParamInterface<std::string_view> {};

TEST_P(KillTest, TheGameStartsAgainAfterEveryKillWithItsLastSaveWhole) {
    const std::string land(GetParam());
    const int kills = FromEnvironment("MELVRA_KILLS", 10);
    const fs::path data = _folder.Path() / "data";
    GameProgress saved; // What the last save that is known to have finished holds.
    int killsInsideWrites = 0;
    int killsOnHeldWrites = 0;

    for (int kill = 0; kill <= kills; ++kill) {
        SCOPED_TRACE(fmt::format("start {} of {}", kill + 1, kills + 1));
        PlaytestProcess game(Arguments(), _folder.Path() / "log");
        const json ready = game.Ask("ready");
        ASSERT_TRUE(ready.value("ok", false)) << ready.dump() << "\n" << game.Log();
        if (game.Ask("state").value("land", "") != land) {
            const json travelled = game.Ask("travel " + land);
            ASSERT_TRUE(travelled.value("ok", false)) << travelled.dump() << "\n" << game.Log();
        }
        const GameProgress found = ReadProgress(game);
        EXPECT_EQ(saved.LostIn(found), "") << found.Describe() << "\n" << game.Log();
        EXPECT_THAT(game.LoggedErrors(), testing::IsEmpty());
        if (kill == kills) {
            // Play on: the game must go on paying and saving as before.
            game.Send(RandomPlay(game, 12));
            ExpectKeptToTheEnd(game, saved);
            break;
        }

        saved = PlayThenSave(game, 4);

        if (kill % 3 == 2) {
            // Inside a save for certain: one write of the next one stops halfway, wherever it falls in the save.
            game.Ask(fmt::format("disk hold {}", 1 + _random() % 14));
            game.Send(RandomPlay(game, 3) + "pause\nresume\n");
            killsOnHeldWrites += game.AwaitLog("holding the write", 30);
        } else {
            game.Send(TakeAMoneyPrize(game) + RandomPlay(game, 8));
            std::this_thread::sleep_for(std::chrono::milliseconds(_random() % 1500));
        }
        game.Kill();
        killsInsideWrites += HasUnfinishedWrites(data);
    }
    std::cout << fmt::format("{} kills: {} inside a write, {} of them on a write held halfway\n", kills,
                             killsInsideWrites, killsOnHeldWrites);
    EXPECT_EQ(killsOnHeldWrites, kills / 3);
}

// Killed while it changes land: inside the change's save for certain every other time, at any moment of it the rest.
// Each start must find the lands' records, the gates' and all the rest as the last finished save left them.
TEST_F(KilledGame, ALandChangeKilledAnywhereLosesNothing) {
    const int kills = std::max(3, FromEnvironment("MELVRA_KILLS", 10) / 2);
    GameProgress saved;
    int killsOnHeldWrites = 0;
    for (int kill = 0; kill <= kills; ++kill) {
        SCOPED_TRACE(fmt::format("start {} of {}", kill + 1, kills + 1));
        PlaytestProcess game(Arguments(), _folder.Path() / "log");
        ASSERT_TRUE(game.Ask("ready").value("ok", false)) << game.Log();
        const GameProgress found = ReadProgress(game);
        EXPECT_EQ(saved.LostIn(found), "") << found.Describe() << "\n" << game.Log();
        EXPECT_THAT(game.LoggedErrors(), testing::IsEmpty());
        const std::string land = kill % 4 < 2 ? "Plommiland" : "Crundaland";
        if (kill == kills) {
            // There and back, and the first land is as it was.
            for (const std::string& to : {land, std::string("Melvraland")}) {
                const json travelled = game.Ask("travel " + to);
                EXPECT_TRUE(travelled.value("ok", false)) << travelled.dump() << "\n" << game.Log();
            }
            ExpectKeptToTheEnd(game, saved);
            break;
        }

        saved = PlayThenSave(game, 3);
        if (kill % 2 == 0) {
            game.Ask(fmt::format("disk hold {}", 1 + _random() % 3));
            game.Send("travel " + land + "\n");
            killsOnHeldWrites += game.AwaitLog("holding the write", 30);
        } else {
            game.Send("travel " + land + "\n");
            std::this_thread::sleep_for(std::chrono::milliseconds(_random() % 1200));
        }
        game.Kill();
    }
    EXPECT_GT(killsOnHeldWrites, 0) << "no kill fell inside the save of a land change";
}

// A diamond player who holds enough diamonds for the next land is teleported there. Killed anywhere on the way, each
// time from a fresh install, the next start keeps the diamonds and has the second land opened all the same.
TEST_F(KilledGame, ATeleportKilledAnywhereStillOpensTheNextLandWithItsDiamonds) {
    // What the second land's gate asks, all of which the journey needs in hand.
    constexpr int kGateDiamonds = 19;
    _isDiamondPlayer = true;
    const int trials = std::max(3, FromEnvironment("MELVRA_KILLS", 10) / 3);
    for (int trial = 0; trial < trials; ++trial) {
        SCOPED_TRACE(fmt::format("trial {} of {}", trial + 1, trials));
        const std::string data = fmt::format("data{}", trial);
        GameProgress saved;
        {
            PlaytestProcess game(Arguments(data), _folder.Path() / "log");
            ASSERT_TRUE(game.Ask("ready").value("ok", false)) << game.Log();
            ASSERT_EQ(game.Ask("state").value("land", ""), "Melvraland");
            ASSERT_TRUE(game.Ask(fmt::format("give diamond {}", kGateDiamonds)).value("ok", false)) << game.Log();
            // The gain starts the teleport; the pause's save is known to hold the diamonds.
            ASSERT_TRUE(game.Ask("pause").value("ok", false)) << game.Log();
            saved.diamonds = kGateDiamonds;
            game.Ask("resume");
            std::string waits;
            for (int step = 0; step < 16; ++step)
                waits += "wait 0.5\n";
            // The whole journey takes well under a second of real time.
            if (trial % 2 == 0)
                game.Ask(fmt::format("disk hold {}", 1 + _random() % 3));
            game.Send(waits);
            if (trial % 2 == 0)
                game.AwaitLog("holding the write", 10);
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(_random() % 700));
            game.Kill();
        }
        PlaytestProcess game(Arguments(data), _folder.Path() / "log");
        ASSERT_TRUE(game.Ask("ready").value("ok", false)) << game.Log();
        // A journey that had opened the land before the kill is over: the game opens in the first land, as every
        // launch does, and the map leads back. One cut short before that goes on at the start.
        GameProgress found = ReadProgress(game);
        for (int second = 0; second < 30 && found.openedLands.size() < 2; ++second) {
            game.Ask("wait 1");
            found = ReadProgress(game);
        }
        EXPECT_EQ(found.openedLands.size(), 2u) << "the second land is opened beside the first: " << found.Describe();
        EXPECT_EQ(saved.LostIn(found), "") << found.Describe();
        EXPECT_EQ(found.diamonds, kGateDiamonds) << "the journey itself costs nothing";
        game.Finish();
        EXPECT_THAT(game.LoggedErrors(), testing::IsEmpty());
    }
}

// A world prize's money killed a moment after the player took it, a moment later on each try and each from a fresh
// install: while the prize window is closing, and while the bills fly to the player. The next start holds the prize
// once, neither short of it nor paid it again as play goes on.
TEST_F(KilledGame, APrizesMoneyKilledAfterItsTakeArrivesOnce) {
    for (const double afterTake : {0.0, 0.25, 0.6, 1.2}) {
        SCOPED_TRACE(fmt::format("killed {} s after the take", afterTake));
        const std::string data = fmt::format("take{}", afterTake);
        int purse = 0;
        int value = 0;
        {
            PlaytestProcess game(Arguments(data), _folder.Path() / "log");
            ASSERT_TRUE(game.Ask("ready").value("ok", false)) << game.Log();
            // The money lying at the start is picked up first, so that the prize's is all that moves after.
            for (const json& pile : game.Ask("find StarterMoney").value("objects", json::array()))
                if (pile.value("active", false)) {
                    game.Ask("walk " + pile.at("path").get<std::string>());
                    game.Ask("wait 4");
                }
            const json placed = game.Ask("prize Money");
            ASSERT_TRUE(placed.value("ok", false)) << placed.dump();
            const std::string prize = placed.at("path");
            value = game.Ask(fmt::format("get {}/Model CurrencyReward", prize))
                        .at("fields")
                        .at("rewardedContainer")
                        .at("rewardedData")
                        .at("value");
            ASSERT_GT(value, 0);
            // A save known to be whole (the pause answers once it is down) holds what was picked up.
            ASSERT_TRUE(game.Ask("pause").value("ok", false)) << game.Log();
            game.Ask("resume");
            purse = game.Ask("state").at("currencies").at("money");
            game.Ask("walk " + prize);
            game.Ask("wait 2.5");
            auto isWindowOpen = [&game] {
                return game.Ask("get PopUpCanvas/RewardPrize RewardPopUp").at("fields").at("isOpen") == true;
            };
            ASSERT_TRUE(isWindowOpen()) << "the prize window did not open";
            // A free try where there is one, else an ad, which answers a little after its tap: the take is the
            // moment the window starts to close.
            game.Ask("tap PopUpCanvas/RewardPrize/Window/TrialGroup/Trial");
            game.Ask("tap PopUpCanvas/RewardPrize/Window/AdGroup/WatchAd");
            for (int step = 0; step < 300 && isWindowOpen(); ++step)
                game.Ask("wait 0.02");
            ASSERT_FALSE(isWindowOpen()) << game.Log();
            if (afterTake > 0)
                game.Ask(fmt::format("wait {}", afterTake));
            ASSERT_LT(game.Ask("state").at("currencies").at("money").get<int>(), purse + value)
                << "killed with all of it landed already";
            game.Kill();
        }
        PlaytestProcess game(Arguments(data), _folder.Path() / "log");
        ASSERT_TRUE(game.Ask("ready").value("ok", false)) << game.Log();
        EXPECT_EQ(game.Ask("state").at("currencies").at("money"), purse + value);
        game.Ask("wait 3");
        EXPECT_EQ(game.Ask("state").at("currencies").at("money"), purse + value) << "paid twice";
        game.Finish();
        EXPECT_THAT(game.LoggedErrors(), testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Lands, KillTest, testing::Values("Melvraland", "Plommiland", "Crundaland"),
                         [](const testing::TestParamInfo<std::string_view>& land) { return std::string(land.param); });

} // namespace
