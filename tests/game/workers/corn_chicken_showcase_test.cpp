// Plays the corn and chicken showcase through the playtest driver: corn slashed by walking through the bed, the cobs
// carried on the back to the coop's trough, and eggs that the hens lay riding the egg band to the plommis at its end.
#include "tests/playtest/script_run.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

TEST(CornChickenShowcase, CornCutInTheBedIsCarriedToTheCoopAndItsEggsRideTheBand) {
    const Testing::TempFolder folder;
    const Testing::ScriptRun run = Testing::PlayScene(folder.Path(), "CornChickenShowcase", R"(ready
walk -1.5 0
walk 1.5 0
walk 1.5 2
walk -1.5 2
walk -1.5 3.5
walk 1.5 3.5
wait 1.5
get CornField/Objects/Bed CornField
walk 0 -1.5
walk -2 -1
walk 2 -1
walk 6.5 2.4
wait 1
get Coop/Objects/Trough ChickenInputGridStorage
wait 18
get EggBand/Objects/Plommis OutputStorage
)");
    EXPECT_EQ(run.status, 0) << run.log;
    std::vector<nlohmann::ordered_json> fields;
    for (const nlohmann::ordered_json& answer : run.answers) {
        EXPECT_TRUE(answer.at("ok").get<bool>()) << answer.dump();
        if (answer.contains("fields"))
            fields.push_back(answer.at("fields"));
    }
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_GT(fields[0]["cornProgressHandler"]["progressRatio"].get<float>(), 50) << "slashed by walking through";
    EXPECT_GE(fields[0]["cornSpawnHandler"]["currentSpawnCount"].get<int>(), 6);
    EXPECT_GE(fields[1]["itemCount"].get<int>(), 4) << "cobs dropped in the trough";
    EXPECT_GE(fields[2]["itemCount"].get<int>(), 2) << "the eggs wrapped at the band's end";
}

} // namespace
