// The first land from an empty data folder as a player meets it, through the playtest driver with the game's own
// content and start-up: every moment of its loop is played by joystick and shown by what the game reports, and a
// restart finds it all again. Between the moments the autoplayer, which also plays only by joystick and taps, earns
// what the next purchases cost. Nothing here knows a price: buildings are found by path and by what their piles report.
#include "tests/support/playtest_answers.h"
#include "tests/support/playtest_process.h"
#include "tests/support/temp_folder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <limits>
#include <optional>

namespace {

using nlohmann::json;
using Testing::FieldsOf;
using Testing::IsUnlocked;

constexpr double kStepSeconds = 0.5;

class MelvralandTour : public testing::Test {
protected:
    // The game as it starts for a player, on this test's one data folder: the second start is a restart.
    void Start() {
        const std::vector<std::string> options = {"--data-dir", (_folder.Path() / "data").string(),
                                                  "--content",  (Testing::kSourceFolder / "content").string(),
                                                  "--seed",     "1"};
        _game.emplace(options, _folder.Path() / fmt::format("log{}", ++_runs));
        Ask("ready");
    }

    // Ends input as a player closes the game: the exit status, 0 only if every command was ok and nothing was logged
    // as an error.
    int Close() {
        const int status = _game->Finish();
        _log = _game->Log();
        _game.reset();
        return status;
    }

    const std::string& Log() const { return _log; }

    json Ask(std::string_view command) {
        json answer = _game->Ask(command);
        EXPECT_TRUE(answer.value("ok", false)) << command << ": " << answer.dump();
        return answer;
    }

    json State() { return Ask("state"); }
    int Money() { return State().at("currencies").value("money", 0); }
    json Fields(std::string_view path, std::string_view type) {
        const json answer = Ask(fmt::format("get {} {}", path, type));
        return answer.contains("fields") ? FieldsOf(answer) : json::object();
    }
    int Items(std::string_view pile) { return Fields(pile, "Storage").value("itemCount", 0); }
    int Bills(std::string_view pile) { return Fields(pile, "MoneyStorage").value("totalValue", 0); }
    // What the player carries at one of its stack places: "WorkerBack" (grass), "WorkerHand" (bars, milkshakes) or
    // "Garbage".
    int Carried(const std::string& place) { return Fields("Player", "StackHandler").at("counts").value(place, 0); }
    json Sleeping() { return Fields("Sleeping", "CustomerSleepingSystem"); }

    void Walk(std::string_view target) { Ask(fmt::format("walk {}", target)); }

    // Lets the game run until `done` holds, for at most `seconds` of game time; whether it holds.
    bool WaitUntil(const std::function<bool()>& done, double seconds) {
        for (double waited = 0; waited < seconds; waited += kStepSeconds) {
            if (done())
                return true;
            Ask(fmt::format("wait {}", kStepSeconds));
        }
        return done();
    }

    // The autoplayer plays in stretches of `stretch` seconds until `done` holds, for at most `seconds`.
    bool AutoplayUntil(const std::function<bool()>& done, double seconds, double stretch) {
        for (double played = 0; played < seconds; played += stretch) {
            if (done())
                return true;
            Ask(fmt::format("autoplay {}", stretch));
        }
        return done();
    }

    // Stands on the building's pay zone until it is bought, then lets the zone it opens come up: a zone that grows
    // in under the player's feet waits for them to step off and on again.
    void Buy(std::string_view building, std::string_view id) {
        const int before = Money();
        Walk(fmt::format("{}/PayZone", building));
        EXPECT_TRUE(WaitUntil([&] { return IsUnlocked(State(), id); }, 15)) << id << " was not bought";
        EXPECT_LT(Money(), before) << id << " cost nothing";
        Ask("wait 2");
    }

    // Fetches from whichever of `piles` holds something, again while the workers empty them first; whether the player
    // got anything.
    bool TakeFromAnyOf(const std::vector<std::string>& piles, const std::string& place) {
        const auto stocked = [&] {
            return std::ranges::find_if(piles, [&](const std::string& pile) { return Items(pile) > 0; });
        };
        for (int attempt = 0; attempt < 5; ++attempt) {
            if (!WaitUntil([&] { return stocked() != piles.end(); }, 60))
                return false;
            if (const auto pile = stocked(); pile != piles.end())
                Walk(*pile);
            if (WaitUntil([&] { return Carried(place) > 0; }, 3)) {
                Ask("wait 1");
                return true;
            }
        }
        return false;
    }

    // Drops what the player carries at `place` onto `pile` until the hands are empty, waiting a little for room.
    void DropAt(std::string_view pile, const std::string& place) {
        Walk(pile);
        EXPECT_TRUE(WaitUntil([&] { return Carried(place) == 0; }, 10)) << "nothing was dropped at " << pile;
    }

    // Walks onto a money pile and picks its bills up: what the purse gained.
    int CollectAt(std::string_view pile) {
        const int before = Money();
        Walk(pile);
        WaitUntil([&] { return Bills(pile) == 0; }, 3);
        return Money() - before;
    }

private:
    Testing::TempFolder _folder;
    std::optional<Testing::PlaytestProcess> _game;
    std::string _log;
    int _runs = 0;
};

// The place of the scene's object at `path`, from `find TYPE`.
std::optional<json> PositionOf(const json& found, std::string_view path) {
    for (const json& object : found.at("objects"))
        if (object.at("path").get<std::string>() == path)
            return object.at("position");
    return std::nullopt;
}

// The path of the object among those of `find TYPE` that stands nearest to `position`.
std::string NearestOf(const json& found, const json& position) {
    std::string nearest;
    float shortest = std::numeric_limits<float>::max();
    for (const json& object : found.at("objects")) {
        const float dx = object.at("position")[0].get<float>() - position[0].get<float>();
        const float dz = object.at("position")[2].get<float>() - position[2].get<float>();
        if (dx * dx + dz * dz < shortest) {
            shortest = dx * dx + dz * dz;
            nearest = object.at("path");
        }
    }
    return nearest;
}

TEST_F(MelvralandTour, PlaysEveryMomentOfTheFirstLandByJoystickAndResumesItAfterARestart) {
    Start();
    const json first = State();
    ASSERT_EQ(first.at("land"), "Melvraland");
    EXPECT_EQ(first.at("unlocked"), json::array());
    EXPECT_EQ(first.at("currencies").at("money"), 0);

    // The starting money: every bill of the pile is picked up.
    int bills = 0;
    const json items = Ask("find ResourceItem");
    for (const json& object : items.at("objects"))
        bills += object.at("path").get<std::string>().starts_with("MoneyPile/");
    Walk("MoneyPile");
    Ask("wait 1");
    EXPECT_EQ(Fields("MoneyPile", "StarterMoney").at("pickedUpCount"), bills);
    EXPECT_GT(Money(), 0);

    // It buys the chain up to the first table, each paid by standing on its zone.
    Buy("Cow1", "cow");
    Buy("GrassField1", "grass_field_1");
    Buy("MilkBand", "milk_band");
    Buy("ChocolateCounter", "chocolate_counter");
    Buy("Table1", "table_1");

    // Mowing: rows across the field's bed fill the player's back with grass.
    const std::optional<json> field = PositionOf(Ask("find GrassBuilding"), "GrassField1");
    ASSERT_TRUE(field);
    const float fieldX = (*field)[0], fieldZ = (*field)[2];
    for (const float row : {-1.3f, -0.3f, 0.7f, 1.6f}) {
        Walk(fmt::format("{} {}", fieldX - 2, fieldZ + row));
        Walk(fmt::format("{} {}", fieldX + 2, fieldZ + row));
    }
    const int grass = Carried("WorkerBack");
    ASSERT_GT(grass, 0) << "mowing gave no grass";

    // Feeding: the grass goes into the cow's trough, and the band turns her milk into bars. A table's worth of bars
    // is made before they are carried.
    DropAt("Cow1/Objects/Trough", "WorkerBack");
    const int tableHolds = Fields("Table1/Objects/Products", "Storage").at("capacity");
    EXPECT_TRUE(WaitUntil([&] { return Items("MilkBand/Objects/Chocolates") >= std::min(grass, tableHolds); }, 60))
        << "the band made too few bars from " << grass << " grass";

    // Carrying the bars to the counter, and serving its guests from the seller's spot until the table is full; should
    // the first guests buy up the counter before every chair is taken, the band's other bars follow.
    const std::string counter = "ChocolateCounter/Objects/Products";
    const int chairs = static_cast<int>(Fields("Table1", "Table").at("chairs").size());
    const auto isFull = [&] { return Fields("Table1", "Table").at("seated") == chairs; };
    for (int round = 0; round < 3 && !isFull(); ++round) {
        ASSERT_TRUE(TakeFromAnyOf({"MilkBand/Objects/Chocolates"}, "WorkerHand")) << "the band has no bars";
        DropAt(counter, "WorkerHand");
        EXPECT_GT(Items(counter), 0);
        Walk("ChocolateCounter/Objects/Spot");
        WaitUntil([&] { return isFull() || Items(counter) == 0; }, 60);
        WaitUntil(isFull, 8); // The last guest served walks to the table.
    }
    ASSERT_TRUE(isFull()) << "the guests did not fill table 1";
    EXPECT_GT(CollectAt("ChocolateCounter/Objects/Money"), 0) << "the guests paid nothing at the counter";

    // The guests eat, tip, and leave their garbage on a table that is now dirty.
    ASSERT_TRUE(WaitUntil([&] { return Items("Table1/Objects/Garbage") > 0; }, 90)) << "the guests left no garbage";
    EXPECT_GT(Bills("Table1/Objects/Tips"), 0) << "the guests left no tip";
    EXPECT_EQ(Fields("Table1", "Table").at("isDirty"), true);
    EXPECT_EQ(Fields("Table1/Dirt", "TableDirtHandler").at("isDirty"), true);

    // Wiping: standing by the table with empty hands, here to take the tips.
    EXPECT_GT(CollectAt("Table1/Objects/Tips"), 0);
    EXPECT_TRUE(WaitUntil([&] { return Fields("Table1/Dirt", "TableDirtHandler").at("isDirty") == false; }, 8))
        << "table 1 was not wiped";
    EXPECT_EQ(Fields("Table1", "Table").at("isDirty"), false);

    // Recycling: the garbage into the recycler's bin, which pays out in bills.
    if (Carried("Garbage") == 0)
        EXPECT_TRUE(TakeFromAnyOf({"Table1/Objects/Garbage"}, "Garbage"));
    EXPECT_EQ(Items("Table1/Objects/Garbage"), 0);
    DropAt("Recycler", "Garbage");
    EXPECT_TRUE(WaitUntil([&] { return Bills("Recycler/Money") > 0; }, 15)) << "the recycler paid nothing";
    EXPECT_GT(CollectAt("Recycler/Money"), 0);

    // Waking a sleeper: once enough guests have come, one dozes off at a table; standing by them wakes them, and
    // their table pays a prize onto its tips.
    ASSERT_TRUE(AutoplayUntil([&] { return Sleeping().at("activeSleeperPresent") == true; }, 600, 5))
        << "no guest fell asleep";
    const std::optional<json> sleeper = PositionOf(Ask("find CustomerSleepingSystem"), "Sleeping");
    ASSERT_TRUE(sleeper);
    const std::string tips = NearestOf(Ask("find Table"), *sleeper) + "/Objects/Tips";
    // The prize lands on the table's tips, where the player standing by may pick it up at once.
    const auto prizes = [&] { return Bills(tips) + Money(); };
    const int prizesBefore = prizes();
    Walk("Sleeping");
    EXPECT_TRUE(WaitUntil([&] { return Sleeping().at("activeSleeperPresent") == false; }, 10))
        << "the sleeper slept on";
    EXPECT_TRUE(WaitUntil([&] { return prizes() > prizesBefore; }, 5)) << "waking the sleeper paid no prize";

    // The autoplayer earns and buys on, hires included, until the milkshake machine is open.
    ASSERT_TRUE(AutoplayUntil([&] { return IsUnlocked(State(), "milkshake_machine"); }, 1500, 20))
        << "the milkshake machine was not bought: " << State().dump();
    EXPECT_TRUE(IsUnlocked(State(), "drive_through"));

    // Milkshakes: bars into the machine, whose own operator mixes them; the cups to the drive-through's window, where
    // the cars buy them from the player at its spot. Whatever the autoplayer left in the player's hands goes where it
    // belongs first.
    const std::string window = "Expansion3/DriveThrough/Objects/Products";
    const std::string spot = "Expansion3/DriveThrough/Objects/Spot";
    if (Carried("Garbage") > 0)
        DropAt("Recycler", "Garbage");
    for (const std::string& pile : {std::string("MilkshakeMachine/Objects/Chocolates"), window})
        if (Carried("WorkerHand") > 0) {
            Walk(pile);
            WaitUntil([&] { return Carried("WorkerHand") == 0; }, 5);
        }
    ASSERT_EQ(Carried("WorkerHand"), 0);
    ASSERT_TRUE(TakeFromAnyOf({"MilkBand/Objects/Chocolates", "Expansion1/MilkBand2/Objects/Chocolates"}, "WorkerHand"))
        << "no bars to be had from the bands";
    DropAt("MilkshakeMachine/Objects/Chocolates", "WorkerHand");
    ASSERT_TRUE(TakeFromAnyOf({"MilkshakeMachine/Objects/Milkshakes"}, "WorkerHand"))
        << "the machine made no milkshake";
    // A window that the café worker has filled is emptied by serving first.
    const int windowHolds = Fields(window, "Storage").at("capacity");
    if (Items(window) >= windowHolds) {
        Walk(spot);
        EXPECT_TRUE(WaitUntil([&] { return Items(window) < windowHolds; }, 60)) << "no car bought a milkshake";
    }
    DropAt(window, "WorkerHand");
    const int cups = Items(window);
    EXPECT_GT(cups, 0) << "the window took no milkshake";
    const int soldBefore = Bills("Expansion3/DriveThrough/Objects/Money");
    Walk(spot);
    EXPECT_TRUE(WaitUntil([&] { return Bills("Expansion3/DriveThrough/Objects/Money") > soldBefore; }, 60))
        << "no car bought a milkshake";
    EXPECT_LT(Items(window), cups);
    EXPECT_GT(CollectAt("Expansion3/DriveThrough/Objects/Money"), 0);

    // An upgrade: the counter's next level, paid by standing on its upgrade zone; what the purse cannot meet at once
    // it pays in parts, coming back after the autoplayer has earned more.
    const auto counterLevel = [&] {
        return Fields("ChocolateCounter", "SellingStand")
            .at("persistData")
            .at("upgrades")
            .at("ProduceDuration")
            .value("level", -1);
    };
    const int levelBefore = counterLevel();
    for (int visit = 0; visit < 8 && counterLevel() == levelBefore; ++visit) {
        Walk("CounterUpgradeZone");
        if (!WaitUntil([&] { return counterLevel() > levelBefore; }, 8))
            Ask("autoplay 30");
    }
    const int level = counterLevel();
    EXPECT_EQ(level, levelBefore + 1) << "the counter's upgrade was not bought";

    // And one from the HUD's upgrade list, which came with the milkshake machine: a tap opens it, a tap on a row of
    // the player's tab buys that row's next level, and the row then asks the price of the one after.
    const std::string rows = "PopUpCanvas/Upgrade/Window/Tabs/Player/Scroll/Rows/";
    const auto priceOf = [&](const std::string& row) -> std::string {
        const json shown = Ask("texts"); // Kept, for the loop must not outlive the answer.
        for (const json& label : shown.at("texts"))
            if (label.at("path") == rows + row + "/BuyHolder/Buy/Label")
                return label.at("text");
        return "";
    };
    const auto dollars = [](const std::string& price) {
        return price.starts_with("$") ? std::stoi(price.substr(1)) : 0;
    };
    std::string row, price;
    for (int visit = 0; visit < 10 && price.empty(); ++visit) {
        Ask("tap UpgradeHud/UpgradeList/Opener");
        Ask("wait 1.5");
        Ask("tap PopUpCanvas/Upgrade/Window/Tabs/Player/Button");
        Ask("wait 0.5");
        for (const char* each : {"Speed", "Backpack", "Arms"})
            if (const std::string asked = priceOf(each); dollars(asked) > 0 && dollars(asked) <= Money()) {
                row = each;
                price = asked;
                break;
            }
        // Short of every price, the player lets the hired hands sell for a while and picks up the takings; the
        // autoplayer would spend them.
        if (price.empty()) {
            Ask("tap PopUpCanvas/Upgrade/Window/Close");
            Ask("wait 30");
            CollectAt("ChocolateCounter/Objects/Money");
            CollectAt("Expansion3/DriveThrough/Objects/Money");
        }
    }
    ASSERT_FALSE(price.empty()) << "no row of the player's upgrade list came within reach of " << Money();
    const int purse = Money();
    Ask(fmt::format("tap {}{}/BuyHolder/Buy", rows, row));
    EXPECT_EQ(Money(), purse - dollars(price)) << row << " was not bought for " << price;
    Ask("wait 0.5");
    const std::string nextPrice = priceOf(row);
    EXPECT_NE(nextPrice, price) << row;
    Ask("tap PopUpCanvas/Upgrade/Window/Close");
    Ask("wait 1");

    const json last = State();
    const std::vector<std::string> hires = {"CashierHireZone", "CafeWorkerHireZone", "Expansion1/FarmerHireZone"};
    for (const std::string& zone : hires)
        EXPECT_EQ(Fields(zone, "WorkerHireMeGenericDropZone").at("moneyDropZoneData").at("isBought"), true) << zone;
    EXPECT_EQ(Close(), 0) << Log();

    // Closed and started again: what was bought, earned, raised and hired is all there, and the land goes on.
    Start();
    const json resumed = State();
    EXPECT_EQ(resumed.at("unlocked"), last.at("unlocked"));
    EXPECT_EQ(resumed.at("currencies").at("money"), last.at("currencies").at("money"));
    EXPECT_EQ(counterLevel(), level);
    Ask("tap UpgradeHud/UpgradeList/Opener");
    Ask("wait 1.5");
    Ask("tap PopUpCanvas/Upgrade/Window/Tabs/Player/Button");
    Ask("wait 0.5");
    EXPECT_EQ(priceOf(row), nextPrice) << "the list forgot the level bought of " << row;
    Ask("tap PopUpCanvas/Upgrade/Window/Close");
    for (const std::string& zone : hires)
        EXPECT_EQ(Fields(zone, "WorkerHireMeGenericDropZone").at("moneyDropZoneData").at("isBought"), true) << zone;
    const json characters = Ask("saved Vornik/V1_Characters Characters").at("value");
    for (const char* worker : {"cafe_worker", "farmer"})
        EXPECT_GE(characters.at(worker).value("buyCount", 0), 1) << worker;
    EXPECT_EQ(Fields("MoneyPile", "StarterMoney").at("pickedUpCount"), bills) << "the bills picked up stay picked up";
    EXPECT_TRUE(WaitUntil(
        [&] {
            return Fields("ChocolateCounter/Objects/Customers", "TableCustomerSpawner").value("activeCustomers", 0) >
                       0 &&
                   Fields("Expansion3/DriveThrough/Objects/Cars", "CarSpawner").value("activeCustomers", 0) > 0;
        },
        30))
        << "the counter's guests and the drive-through's cars do not come again";
    EXPECT_EQ(Close(), 0) << Log();
}

} // namespace
