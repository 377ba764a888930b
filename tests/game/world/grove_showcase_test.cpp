// Plays the grove showcase through the playtest driver: the player stands by a cacao tree until the bat has knocked
// its pods down, carries them to the tile machine, takes the cookies it makes to the cupcake oven and sees a cupcake
// come out.
#include "tests/playtest/script_run.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

TEST(GroveShowcase, PodsFromTheTreeBecomeCookiesAndTheCookiesCupcakes) {
    const Testing::TempFolder folder;
    const Testing::ScriptRun run = Testing::PlayScene(folder.Path(), "GroveShowcase", R"(ready
walk -4.2 5.5
wait 20
sounds
walk -4.6 4.6
walk -5.2 4.4
walk -3.6 4.4
walk -3.0 4.6
wait 0.5
walk -0.6 2.5
wait 2
walk 1 1
wait 8
walk 4.7 2.5
wait 3
walk 0.6 -2.5
wait 6
find Cupcake
)");
    EXPECT_EQ(run.status, 0) << run.log;
    for (const nlohmann::ordered_json& answer : run.answers)
        EXPECT_TRUE(answer.at("ok").get<bool>()) << answer.dump();
    ASSERT_EQ(run.answers.size(), 18u);

    const auto& sounds = run.answers[3].at("sounds");
    EXPECT_NE(std::ranges::find(sounds, "sounds/tree-hit"), sounds.end()) << "the bat swings: " << sounds.dump();

    const auto& cupcakes = run.answers.back().at("objects");
    EXPECT_TRUE(std::ranges::any_of(cupcakes, [](const nlohmann::ordered_json& cupcake) {
        return cupcake.at("path").get<std::string>().starts_with("CupcakeOven/Objects/Cupcakes/");
    })) << cupcakes.dump();
}

} // namespace
