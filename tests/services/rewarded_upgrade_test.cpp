// The whole road of a rewarded purchase, in the game as it runs: the upgrade list, the ad layer, the local ad
// service's placeholder card and the analytics file.
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// A file that cannot be opened reads as empty text, so a missing output shows up in the checks
// that follow.
std::string ReadAll(const fs::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

TEST(RewardedUpgradeTest, ALevelIsBoughtByWatchingThePlaceholderRefusedByClosingItAndBothAreReported) {
    const Testing::TempFolder folder;
    // This folder is laid over the game's content by the second --content option below, which
    // changes the start scene.
    fs::create_directories(folder.Path() / "showcase");
    std::ofstream(folder.Path() / "showcase/LaunchSettings.json")
        << R"({ "type": "LaunchSettings", "startScene": "AdShowcase" })";
    const std::string row = "PopUps/Upgrade/Window/Tabs/Player/Scroll/Rows/Speed";
    const std::string close = "MediationAdsManager/AdPlaceholder/Panel/CloseButton";
    // Twelve commands, one answer each: "texts" is answer 5 and "state" is answer 11, so adding a
    // command shifts the indexes below. The first ad is left running for over four seconds; the
    // second is closed after one.
    std::ofstream(folder.Path() / "input") << fmt::format(
        "wait 1\ntap Hud/UpgradeList/Opener\nwait 1.5\ntap {0}/RewardHolder/Reward\nwait 1\ntexts\nwait 3\n"
        "tap {0}/RewardHolder/Reward\nwait 1\ntap {1}\nwait 1\nstate\n",
        row, close);
    // The command changes into the temporary folder first, so data, showcase, input, output and
    // log are all found or written there.
    const std::string command =
        fmt::format("cd '{}' && '{}' --data-dir data --content '{}/content' --content showcase < input > output 2> log",
                    folder.Path().string(), MELVRA_PLAYTEST, MELVRA_SOURCE_FOLDER);
    ASSERT_EQ(std::system(command.c_str()), 0) << ReadAll(folder.Path() / "log");

    std::vector<nlohmann::json> answers;
    std::istringstream output(ReadAll(folder.Path() / "output"));
    for (std::string line; std::getline(output, line);)
        answers.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(answers.size(), 12u);
    EXPECT_THAT(answers[5].dump(), HasSubstr(R"("text":"Watch to the end to get your reward.)"))
        << "the placeholder is up while its countdown runs";
    EXPECT_EQ(answers[11].at("currencies").at("money"), 400) << "the level was paid for with the ad";

    const std::string analytics = ReadAll(folder.Path() / "data/analytics.jsonl");
    // Counts the places where the text occurs; each search starts one character after the last
    // find, so the loop always moves on.
    const auto count = [&](std::string_view text) {
        std::size_t found = 0;
        for (std::size_t at = analytics.find(text); at != std::string::npos; at = analytics.find(text, at + 1))
            ++found;
        return found;
    };
    EXPECT_EQ(count(R"("event":"farm:player_speed_2:upgrade:rewarded:no_level")"), 1u)
        << "one level, for the ad watched to its end; closing the second gave nothing\n"
        << analytics;
    // Two ads were opened, but only one impression and one revenue event are expected.
    EXPECT_EQ(count(R"("event":"ad_impression")"), 1u);
    EXPECT_EQ(count(R"("event":"ad_revenue")"), 1u);
}

} // namespace
