// Plays the third land's workers' showcase through the playtest driver, twice on the same saves. The player hires the
// shop helper and the farmer at their zones and stands aside: the farmer knocks the pods out of the trees and drops
// them on the tile machine's hopper, and brings bottles to its tank once it runs dry; the helper carries the cookies to
// the shelf. At the next start both come back as plain workers, and the zones' own stay hidden.
#include "tests/playtest/script_run.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using json = nlohmann::ordered_json;

int ItemCount(const json& answer) {
    return answer["fields"]["itemCount"].get<int>();
}

float MilkLeft(const json& machine) {
    return machine["fields"]["milkTank"]["leftMilkAmount"].get<float>();
}

std::vector<json> Play(const Testing::TempFolder& folder, std::string_view script) {
    const Testing::ScriptRun run = Testing::PlayScene(folder.Path(), "CrundaWorkersShowcase", script);
    EXPECT_EQ(run.status, 0) << run.log;
    for (const json& answer : run.answers)
        EXPECT_TRUE(answer.at("ok").get<bool>()) << answer.dump();
    return run.answers;
}

TEST(CrundaWorkersShowcase, HiredWorkersFeedTheTileMachineRefillItsTankAndStockTheShelfAndComeBackAfterARestart) {
    const Testing::TempFolder folder;
    const auto first = Play(folder, R"(ready
give money 1000
walk HelperHire
wait 4
walk FarmerHire
wait 4
walk -2 -9
find CrundaFarmWorkerFromDropZone
find CrundaCafeWorkerFromDropZone
wait 40
get TileMachine/Objects/Cookies OutputStorage
get CookieShelf/Objects/Grid InputGridStorage
get TileMachine/Objects CacaoTileMachine
)");
    ASSERT_EQ(first.size(), 13u);
    EXPECT_EQ(first[7]["objects"][0]["path"], "Farmer") << "hired, he leaves his zone";
    EXPECT_EQ(first[8]["objects"][0]["path"], "Helper");
    // Nobody but the farmer carries pods to the machine, so every cookie is his work.
    const int onShelf = ItemCount(first[11]);
    EXPECT_GT(onShelf, 0) << "cookies carried to the shelf";
    // A full tank makes ten cookies; more than that were made only because he brought it bottles.
    EXPECT_GT(onShelf + ItemCount(first[10]), 10);
    EXPECT_GT(MilkLeft(first[12]), 0);

    const auto second = Play(folder, R"(ready
find CrundaFarmWorker
find CrundaCafeWorker
wait 40
get TileMachine/Objects CacaoTileMachine
)");
    ASSERT_EQ(second.size(), 5u);
    for (const json& found : {second[1], second[2]}) {
        const json& workers = found["objects"];
        ASSERT_EQ(workers.size(), 2u) << found.dump();
        EXPECT_TRUE(workers[0]["path"].get<std::string>().starts_with("Workers/")) << "made from the saved hire";
        EXPECT_FALSE(workers[1]["active"].get<bool>()) << "the zone's own stays hidden";
    }
    EXPECT_LT(MilkLeft(second[4]), 10) << "cookies are made from his pods again";
}

} // namespace
