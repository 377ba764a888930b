// Plays the farm workers' showcase through the playtest driver, twice on the same saves: the player hires the farmer,
// who mows, carries and feeds the cow, whose milk rides the band into bars; at the next start he is back at work.
#include "tests/playtest/script_run.h"
#include "tests/support/temp_folder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using json = nlohmann::ordered_json;

class FarmShowcase {
public:
    FarmShowcase() {
        Testing::WriteAll(_folder.Path() / "overlay/LaunchSettings.json",
                          R"({ "type": "LaunchSettings", "startScene": "FarmWorkersShowcase" })");
    }

    // Every answer of one game from start to end; the saves stay for the next.
    std::vector<json> Play(std::string_view script) const {
        const Testing::ScriptRun run = Testing::PlayScript(
            _folder.Path(),
            fmt::format("--data-dir data --content '{}/content' --content overlay", MELVRA_SOURCE_FOLDER), script);
        EXPECT_EQ(run.status, 0) << run.log;
        for (const json& answer : run.answers)
            EXPECT_TRUE(answer.at("ok").get<bool>()) << answer.dump();
        return run.answers;
    }

private:
    Testing::TempFolder _folder;
};

int Bars(const json& answer) {
    return answer["fields"]["itemCount"].get<int>();
}

TEST(FarmWorkersShowcase, AHiredFarmerFeedsTheCowAndIsBackAtWorkAfterARestart) {
    const FarmShowcase showcase;
    const auto first = showcase.Play(R"(ready
walk MoneyHeap
walk FarmerHire
wait 3
find FarmerWorker
wait 60
get MilkBand/Objects/Chocolates OutputStorage
)");
    ASSERT_EQ(first.size(), 7u);
    EXPECT_EQ(first[4]["objects"][0]["path"], "Farmer") << "hired, he leaves his zone";
    EXPECT_GT(Bars(first[6]), 0) << "the cow ate his grass, and her milk became bars";

    const auto second = showcase.Play(R"(ready
find FarmerWorker
wait 60
get Workers/Farmer FarmerWorker
get MilkBand/Objects/Chocolates OutputStorage
)");
    ASSERT_EQ(second.size(), 5u);
    const json& farmers = second[1]["objects"];
    ASSERT_EQ(farmers.size(), 2u);
    EXPECT_EQ(farmers[0]["path"], "Workers/Farmer") << "made at the farm's gate from the saved hire";
    EXPECT_FALSE(farmers[1]["active"].get<bool>()) << "the zone's own farmer stays hidden";
    EXPECT_NE(second[3]["fields"]["task"], "");
    EXPECT_GT(Bars(second[4]), 0) << "bars are made from his grass again; the band's pile starts empty";
}

} // namespace
