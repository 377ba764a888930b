// Plays the third land's workers' showcase through the playtest driver: the farmer knocks the pods out of the trees
// and drops them on the tile machine's hopper, and brings bottles to its tank once it runs dry; the shop helper
// carries the cookies to the shelf. The player stands aside and does nothing.
#include "tests/playtest/script_run.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using json = nlohmann::ordered_json;

int ItemCount(const json& answer) {
    return answer["fields"]["itemCount"].get<int>();
}

TEST(CrundaWorkersShowcase, TheFarmerFeedsTheTileMachineAndRefillsItsTankAndTheHelperStocksTheShelf) {
    const Testing::TempFolder folder;
    const Testing::ScriptRun run = Testing::PlayScene(folder.Path(), "CrundaWorkersShowcase", R"(ready
wait 8
get Trees/Tree1 CacaoTree
wait 40
get TileMachine/Objects/Cookies OutputStorage
get CookieShelf/Objects/Grid InputGridStorage
get TileMachine/Objects CacaoTileMachine
)");
    EXPECT_EQ(run.status, 0) << run.log;
    for (const json& answer : run.answers)
        EXPECT_TRUE(answer.at("ok").get<bool>()) << answer.dump();
    ASSERT_EQ(run.answers.size(), 7u);
    EXPECT_GT(run.answers[2]["fields"]["treeSpawnHandler"]["currentSpawnCount"].get<int>(), 0) << "the bat hits";

    // Nobody but the farmer carries pods to the machine, so every cookie is his work.
    const int onShelf = ItemCount(run.answers[5]);
    EXPECT_GT(onShelf, 0) << "cookies carried to the shelf";
    // A full tank makes ten cookies; more than that were made only because he brought it bottles.
    EXPECT_GT(onShelf + ItemCount(run.answers[4]), 10);
    EXPECT_GT(run.answers[6]["fields"]["milkTank"]["leftMilkAmount"].get<float>(), 0);
}

} // namespace
