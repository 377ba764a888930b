// Plays the grass showcase through the playtest driver: mowing by walking, a full back that stops the mower, the
// trough that takes the grass, and a field that grows back once it is mown through and picked clean.
#include "tests/playtest/script_run.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// The `fields` of every `get`, in order; every command must be ok.
std::vector<nlohmann::ordered_json> PlayShowcase(const Testing::TempFolder& folder, std::string_view script) {
    const Testing::ScriptRun run = Testing::PlayScene(folder.Path(), "GrassShowcase", script);
    EXPECT_EQ(run.status, 0) << run.log;
    std::vector<nlohmann::ordered_json> fields;
    for (const nlohmann::ordered_json& answer : run.answers) {
        EXPECT_TRUE(answer.at("ok").get<bool>()) << answer.dump();
        if (answer.contains("fields"))
            fields.push_back(answer.at("fields"));
    }
    return fields;
}

float Ratio(const nlohmann::ordered_json& field) {
    return field["grassProgressHandler"]["progressRatio"].get<float>();
}

int Spawned(const nlohmann::ordered_json& field) {
    return field["grassSpawnHandler"]["currentSpawnCount"].get<int>();
}

TEST(GrassShowcase, MowingFillsTheBackUntilItIsFullAndTheFieldGrowsBackOncePickedClean) {
    const Testing::TempFolder folder;
    const auto fields = PlayShowcase(folder, R"(ready
walk -2.5 0.2
walk -4.6 0.2
walk -0.4 0.2
walk -0.4 1.0
walk -4.6 1.0
walk -4.6 1.8
walk -0.4 1.8
walk -0.4 2.6
walk -4.6 2.6
wait 1
get FieldBought/Objects/Bed GrassField
get Player/GrassCutter PlayerGrassCutter
walk -4.6 3.4
walk -0.4 3.4
get FieldBought/Objects/Bed GrassField
walk 6.6 2
wait 6
get Trough InputStorage
walk -0.4 3.4
walk -0.4 3.9
walk -4.6 3.9
walk -4.6 0.2
walk -0.4 0.2
walk -0.4 3.9
walk -2.5 3.9
walk -2.5 0.2
walk -2.5 -1.5
wait 2
get FieldBought/Objects/Bed GrassField
walk 6.6 2
wait 6
walk -2.5 -1.5
walk -4.8 -0.5
walk -0.2 -0.5
walk -0.2 4.6
walk -4.8 4.6
walk -4.8 -0.5
walk 1 3.1
walk -2.5 -1.5
wait 3
get FieldBought/Objects/Bed GrassField
)");
    ASSERT_EQ(fields.size(), 6u);
    const nlohmann::ordered_json& backFull = fields[0];
    EXPECT_GT(Ratio(backFull), 30);
    EXPECT_GT(Spawned(backFull), 5);
    EXPECT_FALSE(fields[1]["isCutting"].get<bool>()) << "standing in the field with a full back";
    EXPECT_EQ(Ratio(fields[2]), Ratio(backFull)) << "walking on through uncut grass cuts nothing";
    EXPECT_GT(fields[3]["itemCount"].get<int>(), 5) << "the trough took the load";

    const nlohmann::ordered_json& mownThrough = fields[4];
    EXPECT_FLOAT_EQ(Ratio(mownThrough), 102);
    EXPECT_EQ(Spawned(mownThrough), 16);
    // Picked clean on the last round, the field grew back, and the way out began to mow it again.
    EXPECT_LT(Ratio(fields[5]), 102);
    EXPECT_LT(Spawned(fields[5]), 16);
}

} // namespace
