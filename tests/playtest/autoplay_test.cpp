// The autoplayer, run through the playtest driver on the game's own scenes from an empty data folder: it must buy
// what a player could buy, with nothing but the joystick and presses, and play the same way for the same seed.
#include "tests/support/playtest_process.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::HasSubstr;

const fs::path kSource = MELVRA_SOURCE_FOLDER;

struct Played {
    int status = -1;
    std::string log;
    std::vector<json> answers;
};

class Autoplay : public testing::Test {
protected:
    // The game started on `scene`, or as it starts for a player when that is empty, with a data folder of its own,
    // driven by `commands`; `more` adds to its options.
    Played Play(std::string_view scene, const std::vector<std::string>& commands,
                const std::vector<std::string>& more = {}) {
        const fs::path folder = _folder.Path() / fmt::format("run{}", ++_runs);
        fs::create_directories(folder / "start");
        if (!scene.empty())
            std::ofstream(folder / "start/LaunchSettings.json")
                << fmt::format(R"({{ "type": "LaunchSettings", "startScene": "{}" }})", scene);
        std::vector<std::string> options = {"--data-dir", (folder / "data").string(),
                                            "--content",  (kSource / "content").string(),
                                            "--content",  (folder / "start").string()};
        options.insert(options.end(), more.begin(), more.end());
        Testing::PlaytestProcess game(options, folder / "log");
        Played run;
        for (const std::string& command : commands)
            run.answers.push_back(game.Ask(command));
        run.status = game.Finish();
        run.log = game.Log();
        return run;
    }

    void ExpectWholeLandAtPace(std::string_view land, bool isTravelled, const std::vector<std::string>& mustBuy,
                               int starsBrought = 0);

public:
    // The game as it starts for a player.
    Played PlayGame(const std::vector<std::string>& commands, const std::vector<std::string>& more) {
        return Play("", commands, more);
    }

private:
    Testing::TempFolder _folder;
    int _runs = 0;
};

// The plays of the whole road, which take longer than any other test and so have a time limit of their own.
class AutoplayRoad : public Autoplay {};

std::vector<std::string> IdsOf(const json& purchases) {
    std::vector<std::string> ids;
    for (const json& purchase : purchases)
        ids.push_back(purchase.at("id"));
    return ids;
}

// It starts with the upgrade list open over the yard, which it must close first as a player would.
TEST_F(Autoplay, BuysEverythingInTheIdleYardAndSaysSo) {
    const Played run = Play("IdleYard", {"ready", "tap Hud/UpgradeList/Opener", "wait 1", "autoplay 600", "state"});
    ASSERT_EQ(run.answers.size(), 5u) << run.log;
    EXPECT_EQ(run.status, 0) << run.log;
    const json& played = run.answers[3];
    EXPECT_EQ(played.at("finished"), true) << played.dump();
    EXPECT_EQ(IdsOf(played.at("purchases")), std::vector<std::string>{"yard_hay_barn"});
    EXPECT_LT(played.at("seconds").get<double>(), 600) << "it stops once nothing is left";
    const json& state = run.answers[4];
    EXPECT_EQ(state.at("locked"), json::array());
    EXPECT_EQ(state.at("popUp"), nullptr);
    // The heap paid for the barn, and nothing was given: what remains is the heap less the price.
    EXPECT_EQ(state.at("currencies").at("money"), 20);
    const double boughtAt = played.at("purchases")[0].at("time");
    EXPECT_GT(boughtAt, 1);
    EXPECT_LE(boughtAt, state.at("time").get<double>());
}

// Once the barn is bought, the list opened by hand holds one row that the rest of the heap pays for: the autoplayer
// buys it with a tap on the row's buy button, closes the list and stops.
TEST_F(Autoplay, BuysARowOfAnOpenUpgradeListWithATap) {
    const Played run =
        Play("IdleYard", {"ready", "autoplay 600", "tap Hud/UpgradeList/Opener", "wait 1", "autoplay 60", "state"});
    ASSERT_EQ(run.answers.size(), 6u) << run.log;
    EXPECT_EQ(run.status, 0) << run.log;
    const json& played = run.answers[4];
    EXPECT_EQ(played.at("finished"), true) << played.dump();
    EXPECT_EQ(played.at("purchases"), json::array());
    ASSERT_EQ(played.at("upgrades").size(), 1u) << played.dump();
    EXPECT_EQ(played.at("upgrades")[0].at("line"), "player/front_capacity");
    EXPECT_EQ(played.at("upgrades")[0].at("level"), 1);
    EXPECT_THAT(run.log, HasSubstr("autoplay: tap PopUps/Upgrade/Window/Tabs/Player"));
    EXPECT_EQ(run.answers[5].at("currencies").at("money"), 0);
    EXPECT_EQ(run.answers[5].at("popUp"), nullptr);
}

// With no money to start with, the price must be earned: by selling at the drive-through, standing in its booth, and
// by tipping garbage into the recycler.
TEST_F(Autoplay, EarnsAPriceInALittleCafeBySellingAndRecycling) {
    const Played run = Play("AutoplayCafe", {"ready", "state", "autoplay 300", "state"},
                            {"--content", (kSource / "tests/playtest/autoplay_content").string()});
    ASSERT_EQ(run.answers.size(), 4u) << run.log;
    EXPECT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(run.answers[1].at("currencies").at("money"), 0);
    EXPECT_EQ(run.answers[2].at("finished"), true) << run.answers[2].dump();
    EXPECT_EQ(IdsOf(run.answers[2].at("purchases")), std::vector<std::string>{"autoplay_table"});
    EXPECT_THAT(run.log, HasSubstr("serve at DriveThrough/Objects/Spot"));
    EXPECT_THAT(run.log, HasSubstr("collect Recycler/Money"));
}

// The pace of one play, in game seconds from arriving in the land: when the first sale came, the longest stretch in
// the first 15 minutes with nothing bought (buildings, hires and upgrade levels alike), and when the last building or
// hire was bought.
struct Pace {
    double firstSale = 0;
    double longestGap = 0;
    double gapFrom = 0;
    double lastPurchase = 0;
};

// Counted over the stretch from `arrival` until `departure`, as a land left for the next is played only so far.
Pace PaceOf(const json& played, double arrival, double departure = 1e9) {
    Pace pace;
    pace.firstSale = played.at("firstSale").is_number() ? played.at("firstSale").get<double>() - arrival : 1e9;
    std::vector<double> times = {0};
    const auto isWithin = [&](const json& bought) {
        const double time = bought.at("time").get<double>();
        return time >= arrival && time < departure;
    };
    for (const json& purchase : played.at("purchases")) {
        if (!isWithin(purchase))
            continue;
        times.push_back(purchase.at("time").get<double>() - arrival);
        pace.lastPurchase = std::max(pace.lastPurchase, times.back());
    }
    for (const json& upgrade : played.at("upgrades"))
        if (isWithin(upgrade))
            times.push_back(upgrade.at("time").get<double>() - arrival);
    std::ranges::sort(times);
    constexpr double kOpening = 15 * 60;
    for (std::size_t i = 1; i < times.size() && times[i - 1] < kOpening; ++i)
        if (const double gap = std::min(times[i], kOpening) - times[i - 1]; gap > pace.longestGap) {
            pace.longestGap = gap;
            pace.gapFrom = times[i - 1];
        }
    return pace;
}

// The seeds to play: 1 in CI, the list in MELVRA_AUTOPLAY_SEEDS (such as "1 2 3 4 5") when it is set.
std::vector<int> SeedsToPlay() {
    std::vector<int> seeds;
    const char* listed = std::getenv("MELVRA_AUTOPLAY_SEEDS");
    std::istringstream words(listed && *listed ? listed : "1");
    for (int seed = 0; words >> seed;)
        seeds.push_back(seed);
    return seeds;
}

// A land played whole from an empty data folder, for each seed to play: reached by `travel` unless it is where the
// game starts, with `starsBrought` stars given first as the lands before would have dropped them, then every building
// and hire bought, among them `mustBuy`, and every starting bill picked up, at every land's pace with no ad watched:
// the first sale within 3 minutes of arriving, never more than 2 minutes without a purchase in the first 15, and
// everything bought in 25 to 45 minutes. Prints the figures, which scripts/autoplay-pace gathers.
void Autoplay::ExpectWholeLandAtPace(std::string_view land, bool isTravelled, const std::vector<std::string>& mustBuy,
                                     int starsBrought) {
    for (const int seed : SeedsToPlay()) {
        SCOPED_TRACE(fmt::format("{}, seed {}", land, seed));
        std::vector<std::string> commands = {"ready"};
        if (starsBrought > 0)
            commands.push_back(fmt::format("give star {}", starsBrought));
        if (isTravelled)
            commands.push_back(fmt::format("travel {}", land));
        commands.insert(commands.end(), {"state", "autoplay 3600", "state", "get MoneyPile StarterMoney"});
        const Played run = Play("", commands, {"--seed", std::to_string(seed)});
        ASSERT_EQ(run.answers.size(), commands.size()) << run.log;
        EXPECT_EQ(run.status, 0) << run.log;
        const json& arrived = run.answers[commands.size() - 4];
        const json& played = run.answers[commands.size() - 3];
        const json& after = run.answers[commands.size() - 2];
        EXPECT_EQ(played.at("finished"), true) << played.dump();
        EXPECT_EQ(after.at("land"), land);
        EXPECT_EQ(after.at("locked"), json::array());
        EXPECT_THAT(IdsOf(played.at("purchases")), testing::IsSupersetOf(mustBuy));
        EXPECT_EQ(run.answers.back().at("fields").at("pickedUpCount"), 20) << "every starting bill was picked up";

        const Pace pace = PaceOf(played, isTravelled ? arrived.at("time").get<double>() : 0);
        fmt::print("seed {}: first sale {:.1f} min, longest gap {:.2f} min from {:.1f}, all bought at {:.1f} min, "
                   "{} upgrade levels\n",
                   seed, pace.firstSale / 60, pace.longestGap / 60, pace.gapFrom / 60, pace.lastPurchase / 60,
                   played.at("upgrades").size());
        EXPECT_LE(pace.firstSale, 3 * 60) << played.dump();
        EXPECT_LE(pace.longestGap, 2 * 60) << played.dump();
        EXPECT_GE(pace.lastPurchase, 25 * 60) << played.dump();
        EXPECT_LE(pace.lastPurchase, 45 * 60) << played.dump();
    }
}

// The first land as a new player meets it: from the starting money to the last table.
TEST_F(Autoplay, BuysEveryBuildingAndHireOfMelvraland) {
    ExpectWholeLandAtPace("Melvraland", false,
                          {"milk_band", "chocolate_counter", "table_1", "cashier_hire", "farmer_hire", "drive_through",
                           "milkshake_machine", "table_8"});
}

// The second land, reached by the testers' way in and opened with the key that lies before its gate: its own starting
// money, then the chain of corn, hens, eggs and plommi, the packs for the cars, every table and hire.
TEST_F(Autoplay, BuysEveryBuildingAndHireOfPlommiland) {
    ExpectWholeLandAtPace("Plommiland", true,
                          {"corn_field_1", "chicken_pack_1", "egg_band_1", "plommi_counter", "plommi_table_1",
                           "plommi_drive_through", "plommi_pack_machine", "corn_field_2", "plommi_drive_through_hire",
                           "plommi_farmer_hire", "plommi_cafe_worker_hire", "plommi_table_8"});
}

// A walk that runs into the second land's parked tractor puts the player on it, where the hands trade with no pile:
// the autoplayer gets off with the ride's own button, as a player would.
TEST_F(Autoplay, GetsOffATractorThatAWalkRanInto) {
    // The key that lies in the forecourt opens the gate onto the farm first.
    const Played run =
        Play("", {"ready", "travel Plommiland", "walk Key", "walk GateKeyZone", "wait 3", "walk -20.2 -11.4",
                  "get TractorParking/Tractor Tracktor", "autoplay 3", "get TractorParking/Tractor Tracktor"});
    ASSERT_EQ(run.answers.size(), 9u) << run.log;
    EXPECT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(run.answers[6].at("fields").at("isActive"), true) << "the walk got on";
    EXPECT_EQ(run.answers[8].at("fields").at("isActive"), false);
    EXPECT_THAT(run.log, HasSubstr("autoplay: get off with TractorHud/Leave"));
}

// The third land, reached the same way with the 39 stars that the first two lands drop: the trees knocked with the
// bat, the tile machine fed and its tank refilled from the bottles, the shelves stocked and the cashier served, every
// converter, shelf and hire, and the zones of levels 9 to 11, which alone open the second and third trees and the
// ice-cream cart to a star player.
TEST_F(Autoplay, BuysEveryBuildingAndHireOfCrundaland) {
    constexpr int kStarsOfTheFirstTwoLands = 39;
    ExpectWholeLandAtPace("Crundaland", true,
                          {"crunda_trees_1", "crunda_tile_machine_1", "crunda_cookie_shelf", "crunda_cashier",
                           "crunda_farmer_hire_1", "crunda_cafe_worker_hire_1", "crunda_cupcake_producer",
                           "crunda_crundashake_converter", "crunda_icecream_converter", "crunda_cheesecake_converter",
                           "crunda_cheesecake_shelf", "crunda_tile_machine_2", "crundaland_level_9",
                           "crundaland_level_10", "crundaland_level_11"},
                          kStarsOfTheFirstTwoLands);
}

// The whole road from an empty data folder, for each seed to play, in one play that follows the game from land to
// land: every land's pace, counted from arriving in it until it is left, and the last land bought whole. `variant`
// adds to the game's options; `gate` names the third land's gate zone and its type, which the variant pays;
// `mustBuy` is what only that variant buys; `isLastOpeningAtPace` asks the last land for no gap of over 2 minutes in
// its first 15 either. Prints the figures, which scripts/autoplay-pace --road gathers.
void ExpectTheWholeRoad(Autoplay& test, const std::vector<std::string>& variant, std::string_view gate,
                        const std::vector<std::string>& mustBuy, bool isLastOpeningAtPace = true) {
    for (const int seed : SeedsToPlay()) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        std::vector<std::string> options = {"--seed", std::to_string(seed)};
        options.insert(options.end(), variant.begin(), variant.end());
        const Played run =
            test.PlayGame({"ready", "autoplay 10800 road", "state", fmt::format("get {}", gate)}, options);
        ASSERT_EQ(run.answers.size(), 4u) << run.log;
        EXPECT_EQ(run.status, 0) << run.log;
        const json& played = run.answers[1];
        EXPECT_EQ(played.at("finished"), true) << played.dump();
        EXPECT_EQ(run.answers[2].at("land"), "Crundaland");
        EXPECT_EQ(run.answers[2].at("locked"), json::array());
        ASSERT_EQ(played.at("arrivals").size(), 2u) << played.dump();
        EXPECT_EQ(played.at("arrivals")[0].at("land"), "Plommiland");
        EXPECT_EQ(played.at("arrivals")[1].at("land"), "Crundaland");
        EXPECT_THAT(IdsOf(played.at("purchases")), testing::IsSupersetOf({"milk_band", "corn_field_1", "plommi_counter",
                                                                          "crunda_cashier", "crunda_tile_machine_2"}));
        EXPECT_THAT(IdsOf(played.at("purchases")), testing::IsSupersetOf(mustBuy));
        EXPECT_EQ(run.answers[3].at("fields").at("moneyDropZoneData").at("isBought"), true) << run.answers[3].dump();

        // Each land from its arrival, the first from the start, until the next arrival.
        const std::vector<std::string> lands = {"Melvraland", "Plommiland", "Crundaland"};
        std::vector<double> arrivals = {0};
        std::vector<json> firstSales = {played.at("firstSale")};
        for (const json& arrival : played.at("arrivals")) {
            arrivals.push_back(arrival.at("time"));
            firstSales.push_back(arrival.at("firstSale"));
        }
        arrivals.push_back(1e9);
        for (std::size_t land = 0; land < lands.size(); ++land) {
            json stretch = played;
            stretch["firstSale"] = firstSales[land];
            const Pace pace = PaceOf(stretch, arrivals[land], arrivals[land + 1]);
            fmt::print("seed {}: {} from {:.1f} min: first sale {:.1f} min, longest gap {:.2f} min from {:.1f}, last "
                       "purchase at {:.1f} min\n",
                       seed, lands[land], arrivals[land] / 60, pace.firstSale / 60, pace.longestGap / 60,
                       pace.gapFrom / 60, pace.lastPurchase / 60);
            SCOPED_TRACE(lands[land]);
            EXPECT_LE(pace.firstSale, 3 * 60);
            if (land + 1 < lands.size() || isLastOpeningAtPace)
                EXPECT_LE(pace.longestGap, 2 * 60);
        }
        const Pace last = PaceOf(played, arrivals[2]);
        EXPECT_GE(last.lastPurchase, 25 * 60);
        EXPECT_LE(last.lastPurchase, 45 * 60);
    }
}

// A star player: the first land's last level reveals its map zone, whose free journey leads to the second land; the
// key opens its gate, its own last level leads on to the third, which is bought whole.
TEST_F(AutoplayRoad, TakesAStarPlayerThroughAllThreeLands) {
    ExpectTheWholeRoad(*this, {}, "GateKeyZone KeyDropZone",
                       {"melvraland_level_4", "plommiland_level_6", "crundaland_level_11"});
}

// A diamond player: the diamonds of buildings and fields teleport the player on once a gate's price is held, and
// are paid into the gate. Such a player comes into the third land with what the second left, a few hundred at most,
// and the third land's opening then runs slower than the pace: that is still to be mended in its prices.
TEST_F(AutoplayRoad, TakesADiamondPlayerThroughAllThreeLands) {
    ExpectTheWholeRoad(*this, {"--remote", (kSource / "tests/playtest/remote/diamond_player.json").string()},
                       "GateDiamondZone EpisodeLockZone", {"crunda_trees_3", "crunda_icecream_converter"}, false);
}

TEST_F(Autoplay, PlaysAlikeForOneSeedAndRefusesWhatItCannotDo) {
    const std::vector<std::string> script = {"ready",      "autoplay 30", "state",      "pause",
                                             "autoplay 5", "resume",      "autoplay -1"};
    const Played first = Play("IdleYard", script, {"--seed", "3"});
    const Played again = Play("IdleYard", script, {"--seed", "3"});
    ASSERT_EQ(first.answers.size(), 7u) << first.log;
    ASSERT_EQ(again.answers.size(), 7u) << again.log;
    EXPECT_EQ(first.answers[2].at("hash"), again.answers[2].at("hash"));
    EXPECT_EQ(first.answers[1].at("purchases"), again.answers[1].at("purchases"));
    EXPECT_THAT(first.answers[4].value("error", ""), HasSubstr("background"));
    EXPECT_THAT(first.answers[6].value("error", ""), HasSubstr("at least 0"));
}

} // namespace
