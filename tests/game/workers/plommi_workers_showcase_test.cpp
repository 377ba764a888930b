// Plays the second land's workers' showcase through the playtest driver: the farmer slashes the corn and fills the
// coop's trough, the hens lay onto the band that wraps their eggs into plommis, and the café worker carries them to the
// counter. The player stands aside and does nothing.
#include "tests/playtest/script_run.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using json = nlohmann::ordered_json;

int ItemCount(const json& answer) {
    return answer["fields"]["itemCount"].get<int>();
}

TEST(PlommiWorkersShowcase, TheFarmerFeedsTheCoopAndTheCafeWorkerCarriesItsPlommisToTheCounter) {
    const Testing::TempFolder folder;
    const Testing::ScriptRun run = Testing::PlayScene(folder.Path(), "PlommiWorkersShowcase", R"(ready
wait 12
get CornField/Objects/Bed CornField
get Counter/Objects/Products InputStorage
wait 28
get Coop/Objects/Trough ChickenInputGridStorage
get Counter/Objects/Products InputStorage
)");
    EXPECT_EQ(run.status, 0) << run.log;
    for (const json& answer : run.answers)
        EXPECT_TRUE(answer.at("ok").get<bool>()) << answer.dump();
    ASSERT_EQ(run.answers.size(), 7u);
    const json& field = run.answers[2]["fields"];
    EXPECT_GT(field["cornProgressHandler"]["progressRatio"].get<float>(), 0) << "the farmer slashes the corn";
    EXPECT_GT(field["cornSpawnHandler"]["currentSpawnCount"].get<int>(), 0);
    EXPECT_EQ(ItemCount(run.answers[3]), 0) << "nothing is laid before the coop is fed";
    EXPECT_GT(ItemCount(run.answers[5]), 0) << "cobs carried to the trough";
    EXPECT_GT(ItemCount(run.answers[6]), 0) << "the hens laid, and their plommis reached the counter";
}

} // namespace
