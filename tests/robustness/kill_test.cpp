// The game killed at random moments of play in each land, some of them inside a save, and started again each time on
// the same data folder: it must always start, keep all that its last completed save held, and play on. MELVRA_KILLS
// sets how many kills (10 by default) and MELVRA_KILL_SEED the seed; scripts/kill-test runs the long form in one land.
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

// The land played, by name. The game opens the first land whatever was played last, so every start travels there.
class KillTest : public testing::TestWithParam<std::string_view> {
protected:
    std::vector<std::string> Arguments() const {
        return {"--data-dir", (_folder.Path() / "data").string(), "--content",
                fs::path(MELVRA_SOURCE_FOLDER) / "content"};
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

    Testing::TempFolder _folder;
    std::mt19937 _random{static_cast<std::mt19937::result_type>(FromEnvironment("MELVRA_KILL_SEED", 1))};
};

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
            game.Ask("pause");
            EXPECT_EQ(saved.LostIn(ReadProgress(game)), "");
            game.Ask("resume");
            game.Finish();
            EXPECT_THAT(game.LoggedErrors(), testing::IsEmpty());
            break;
        }

        // A save that is known to finish: the pause answers once it is down.
        game.Send(RandomPlay(game, 4));
        ASSERT_TRUE(game.Ask("pause").value("ok", false)) << game.Log();
        saved = ReadProgress(game);
        game.Ask("resume");

        if (kill % 3 == 2) {
            // Inside a save for certain: one write of the next one stops halfway, wherever it falls in the save.
            game.Ask(fmt::format("disk hold {}", 1 + _random() % 14));
            game.Send(RandomPlay(game, 3) + "pause\nresume\n");
            killsOnHeldWrites += game.AwaitLog("holding the write", 30);
        } else {
            game.Send(RandomPlay(game, 8));
            std::this_thread::sleep_for(std::chrono::milliseconds(_random() % 1500));
        }
        game.Kill();
        killsInsideWrites += HasUnfinishedWrites(data);
    }
    std::cout << fmt::format("{} kills: {} inside a write, {} of them on a write held halfway\n", kills,
                             killsInsideWrites, killsOnHeldWrites);
    EXPECT_EQ(killsOnHeldWrites, kills / 3);
}

INSTANTIATE_TEST_SUITE_P(Lands, KillTest, testing::Values("Melvraland", "Plommiland", "Crundaland"),
                         [](const testing::TestParamInfo<std::string_view>& land) { return std::string(land.param); });

} // namespace
