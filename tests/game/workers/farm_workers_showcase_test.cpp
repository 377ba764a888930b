// Plays the farm workers' showcase through the playtest driver, twice on the same saves: the player hires the farmer,
// who mows, carries and feeds the cow, whose milk rides the band into bars; at the next start he is back at work.
#include "tests/support/temp_folder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class FarmShowcase {
public:
    FarmShowcase() {
        fs::create_directories(_folder.Path() / "overlay");
        std::ofstream(_folder.Path() / "overlay/LaunchSettings.json")
            << R"({ "type": "LaunchSettings", "startScene": "FarmWorkersShowcase" })";
    }

    // Every answer of one game from start to end; the saves stay for the next.
    std::vector<json> Play(std::string_view script) const {
        std::ofstream(_folder.Path() / "input") << script;
        const std::string command = fmt::format(
            "cd '{}' && '{}' --data-dir data --content '{}/content' --content overlay < input > output 2> log",
            _folder.Path().string(), MELVRA_PLAYTEST, MELVRA_SOURCE_FOLDER);
        const int status = std::system(command.c_str());
        std::ifstream log(_folder.Path() / "log");
        EXPECT_EQ(status, 0) << std::string(std::istreambuf_iterator<char>(log), {});
        std::vector<json> answers;
        std::ifstream output(_folder.Path() / "output");
        for (std::string line; std::getline(output, line);) {
            answers.push_back(json::parse(line));
            EXPECT_TRUE(answers.back()["ok"].get<bool>()) << line;
        }
        return answers;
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
