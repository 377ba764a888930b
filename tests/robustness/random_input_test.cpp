// Game minutes of random joystick, taps anywhere, trips to the background and jumps of the wall clock, seeded: the
// game must answer every command and log no error, and under the sanitizers nothing may be reported.
// MELVRA_RANDOM_MINUTES sets the game minutes (30 by default) and MELVRA_RANDOM_SEED the seed.
#include "tests/support/playtest_process.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

double FromEnvironment(const char* name, double fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atof(value) : fallback;
}

// One line a command; the game seconds that they take add up to `seconds`.
std::string RandomInput(std::mt19937& random, double seconds) {
    std::uniform_real_distribution<double> unit(0, 1);
    std::string commands;
    for (double time = 0; time < seconds;) {
        const double wait = 0.2 + 4 * unit(random);
        switch (std::uniform_int_distribution<int>(0, 9)(random)) {
        case 0:
        case 1:
        case 2:
        case 3: {
            // Anywhere in the stick's disc, to its rim.
            const double angle = 6.2832 * unit(random);
            const double reach = unit(random);
            commands += fmt::format("stick {:.3f} {:.3f}\n", reach * std::cos(angle), reach * std::sin(angle));
            break;
        }
        case 4: commands += "stick 0 0\n"; break;
        case 5:
        case 6: commands += fmt::format("tap {} {}\n", random() % 540, random() % 960); break;
        case 7: {
            // Away for a while; now and then the player sets the clock back.
            const double away = unit(random) < 0.2 ? -3600 * unit(random) : 7200 * unit(random) * unit(random);
            commands += fmt::format("pause\nwait 1\nclock {:.0f}\nresume\n", away);
            break;
        }
        case 8: commands += "state\n"; break;
        default: break;
        }
        commands += fmt::format("wait {:.2f}\n", wait);
        time += wait;
    }
    return commands;
}

TEST(RandomInput, GameMinutesOfRandomPlayAreClean) {
    const double minutes = FromEnvironment("MELVRA_RANDOM_MINUTES", 30);
    std::mt19937 random(static_cast<std::mt19937::result_type>(FromEnvironment("MELVRA_RANDOM_SEED", 1)));
    Testing::TempFolder folder;
    Testing::PlaytestProcess game({"--data-dir", (folder.Path() / "data").string(), "--content",
                                   (fs::path(MELVRA_SOURCE_FOLDER) / "content").string(), "--seed", "3"},
                                  folder.Path() / "log");
    ASSERT_TRUE(game.Ask("ready").value("ok", false)) << game.Log();

    game.Send(RandomInput(random, minutes * 60));
    const nlohmann::json stats = game.Ask("stats");
    ASSERT_TRUE(stats.value("ok", false)) << stats.dump() << "\n" << game.Log();
    EXPECT_EQ(stats.at("errors"), 0);
    EXPECT_GE(game.Ask("state").value("time", 0.0), minutes * 60) << "the game played all the minutes";
    EXPECT_EQ(game.Finish(), 0) << "a command failed or an error was logged:\n" << game.Log();
    EXPECT_THAT(game.Log(), Not(HasSubstr("runtime error")));
    EXPECT_THAT(game.Log(), Not(HasSubstr("Sanitizer")));
}

} // namespace
