/*
 * Checks how a money pile lays, merges and pays out bills, and how a gift pile remembers that it
 * was collected. Bills go in through AddItem or PayBills; once the places are full, a landing
 * bill's value is added to one already there, so the count of bills and their total value are
 * checked apart. TakeMoney credits the inventory and announces each bill as it leaves, before its
 * flight to the hand is over. Two further fixtures reuse the scene, one with a small capacity and
 * one with a second pile.
 */
#include "game/world/storages/money_storage.h"

#include "engine/scene/object.h"
#include "engine/scene/pool.h"
#include "framework/core/saves/extra_data_handler.h"
#include "framework/core/settings/game_settings.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/stacks/money_earned.h"
#include "game/world/storages/bills.h"
#include "game/world/storages/on_boarding_money_storage.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;

constexpr int kPlaces = 9;
// At sixty frames a second this is 0.5 s, against 18 frames for the flight.
constexpr int kFramesToLand = 30; // Past a bill's 0.3 s flight.

// A pile of nine places in a row, and a hand to collect into.
class MoneyStorageTest : public testing::Test {
protected:
    // The extra text goes in right after the last object of the scene's array, so it has to bring
    // its own leading comma. Derived fixtures choose the arguments; tests on the base use the
    // defaults.
    explicit MoneyStorageTest(int capacity = 1000, std::string_view onBoarding = "") {
        run.UseGameContent();
        std::string places;
        // The places run from x 0 to x 4 in steps of 0.5 m. A comma goes before each but the
        // first, to keep the array valid JSON.
        for (int place = 0; place < kPlaces; ++place)
            places += fmt::format("{}{{ \"position\": [{}, 0, 0] }}", place ? ", " : "", place * 0.5f);
        run.Load(fmt::format(R"([
            {{ "name": "IdleInventory", "template": "managers/idle_inventory" }},
            {{ "name": "Pile", "components": {{ "MoneyStorage": {{
                "capacity": {}, "slots": ["Pile/Slot"], "gridPlaces": [{}] }} }},
              "children": [{{ "name": "Slot" }}] }},
            {{ "name": "Hand", "position": [0, 0, 5] }} {}
        ])",
                             capacity, places, onBoarding));
        IdleInventory::Instance()->Init();
        pile = &ContentWorld::Find("Pile").Require<MoneyStorage>();
        pile->Initialize();
    }

    // A fresh bill is worth 1, which the expected values below build on.
    static ResourceItem& Bill() { return Pool::Spawn(Template<ResourceItem>(GameSettings::Current().moneyPoolObject)); }
    // AddItem gives the flight and the pile has to start it. No frame runs in here, so the bills
    // of one call are in the air together.
    void Pay(int bills) {
        for (int bill = 0; bill < bills; ++bill)
            pile->Start(pile->AddItem(Bill(), 0.3f, ProduceMethod::JumpOut));
    }
    // A merged bill shows as a higher number, not as a further entry.
    std::vector<int> Values() const {
        std::vector<int> values;
        for (const Ref<ResourceItem>& bill : pile->Items())
            values.push_back(bill->value);
        return values;
    }
    void Collect() { pile->TakeMoney(ContentWorld::Find("Hand"), 1, 0.2f); }

    ContentWorld run;
    MoneyStorage* pile = nullptr;
};

TEST_F(MoneyStorageTest, BillsPastTheLastPlaceMergeWhereTheyLandAndNoMoneyIsLost) {
    for (int bill = 0; bill < 12; ++bill) {
        Pay(1);
        run.Step(kFramesToLand);
    }
    // Nine bills fill the places. The tenth, eleventh and twelfth each set out after the one
    // before has landed, so each goes to place 0 and leaves it worth 1 + 3 = 4.
    EXPECT_EQ(Values(), (std::vector<int>{4, 1, 1, 1, 1, 1, 1, 1, 1})) << "one after another: all onto place 0";
    EXPECT_EQ(pile->TotalValue(), 12);

    for (const Ref<ResourceItem>& bill : pile->Items())
        EXPECT_EQ(bill->GetObject().Parent(), &ContentWorld::Find("Pile/Slot"));
    EXPECT_NEAR(pile->Items()[3]->GetObject().LocalPosition().x, 1.5f, 0.01f) << "each on its own place";
}

TEST_F(MoneyStorageTest, BillsSentTogetherTakeConsecutivePlaces) {
    Pay(12);
    run.Step(kFramesToLand);
    // The last three are sent while the others still fly, so they move on from place to place: 0,
    // 1 and 2 end at 2 each, and the sum is still 12.
    EXPECT_EQ(Values(), (std::vector<int>{2, 2, 2, 1, 1, 1, 1, 1, 1}));
}

TEST_F(MoneyStorageTest, CollectingCreditsEachBillAsItLeavesSixAFrameAfterAnEvenFirstFrame) {
    Pay(12);
    run.Step(kFramesToLand);
    Pay(1); // A thirteenth onto place 0, worth 3 there; nine bills lie.
    run.Step(kFramesToLand);
    std::vector<int> heard;
    onMoneyEarned().Subscribe(pile, [&](int amount) { heard.push_back(amount); });
    const int before = IdleInventory::TotalMoney();

    Collect();
    // Four of the nine leave inside the call, before a frame runs; the five left are within the
    // six that the next frame may take.
    EXPECT_EQ(pile->ItemCount(), 5) << "four at once: the count is weighed again at every bill";
    Collect(); // While one collection runs, another does nothing.
    run.Step();
    EXPECT_EQ(pile->ItemCount(), 0);
    EXPECT_EQ(pile->CurrentState(), Storage::State::Empty);
    // The sum covers the ignored second call too: no bill is credited twice.
    EXPECT_EQ(IdleInventory::TotalMoney() - before, 13);
    // The pile held 3, 2, 2 and six bills of 1, so reading it from the end gives this order.
    EXPECT_EQ(heard, (std::vector<int>{1, 1, 1, 1, 1, 1, 2, 2, 3})) << "the top bill first";
    run.Step(kFramesToLand);
    EXPECT_FALSE(pile->IsCollecting());
    EXPECT_FALSE(ContentWorld::Find("Hand").GetInChildren<ResourceItem>()) << "the bills are back in their pool";

    Collect(); // An empty pile: nothing starts.
    EXPECT_FALSE(pile->IsCollecting());
}

TEST_F(MoneyStorageTest, ALargeSumIsPaidInABoundedNumberOfBillsThatAddUpToIt) {
    for (const int amount : {7, 100'000, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(amount);
        PayBills(*pile, *pile, amount);
        // Counted before a frame runs, because bills merge as they land and the count falls.
        EXPECT_EQ(pile->ItemCount(), std::min(amount, kMostBillsPerPayment)) << "bills in the air";
        run.Step(kFramesToLand);
        // The largest int has to come back exactly, so splitting it into bills and adding them up
        // again may neither round nor overflow.
        EXPECT_EQ(pile->TotalValue(), amount);
        // One pile serves the three amounts, so it must be empty before the next is paid.
        Collect();
        run.Step(kFramesToLand);
    }
}

class FullMoneyStorageTest : public MoneyStorageTest {
protected:
    // Three is fewer than the nine places, so here the capacity stops the fourth bill; with 1000
    // the places run out first and bills merge.
    FullMoneyStorageTest() : MoneyStorageTest(3) {}
};

TEST_F(FullMoneyStorageTest, AFullPileRefusesBillsAndLeavesThemWhereTheyAre) {
    Pay(3);
    run.Step(kFramesToLand);
    ResourceItem& refused = Bill();
    refused.GetObject().SetPosition(Vec3(7, 0, 0));
    // The result for a refused bill can be started like any other, so the caller needs no case of
    // its own.
    pile->Start(pile->AddItem(refused, 0.3f, ProduceMethod::JumpOut));
    run.Step(kFramesToLand);
    EXPECT_EQ(pile->ItemCount(), 3);
    EXPECT_EQ(refused.GetObject().Position(), Vec3(7, 0, 0));
}

class OnBoardingMoneyTest : public MoneyStorageTest {
protected:
    // Five bills worth 10 each on two places. The text starts with a comma because it follows the
    // Hand in the scene's array.
    OnBoardingMoneyTest()
        : MoneyStorageTest(1000, R"(, { "name": "Gift", "active": false, "components": { "OnBoardingMoneyStorage": {
            "capacity": 1000, "slots": ["Gift/Slot"], "gridPlaces": [{ "position": [0, 0, 0] }, { "position": [1, 0, 0] }],
            "onBoardingStorageData": { "zoneID": "test_gift", "moneyAmount": 5, "moneyValue": 10 } } },
          "children": [{ "name": "Slot" }] })") {}

    // Authored inactive, so that a test can lay its save first, as a land loads saves before its first frame.
    OnBoardingMoneyStorage& Gift() const { return ContentWorld::Find("Gift").Require<OnBoardingMoneyStorage>(); }
};

TEST_F(OnBoardingMoneyTest, IsLaidUntilCollectedOnceAndThenSavedAsGone) {
    ContentWorld::Find("Gift").SetActive(true);
    run.Step(); // Its first frame.
    OnBoardingMoneyStorage& gift = Gift();
    EXPECT_EQ(gift.ItemCount(), 5) << "more bills than places, as laid by hand";
    EXPECT_EQ(gift.TotalValue(), 50);
    int bought = 0;
    gift.OnBought.Subscribe(&gift, [&] { ++bought; });
    const int before = IdleInventory::TotalMoney();

    gift.TakeMoney(ContentWorld::Find("Hand"), 1, 0.2f);
    run.Step(3);
    EXPECT_EQ(IdleInventory::TotalMoney() - before, 50);
    // Announced once for the whole pile, though five bills left it.
    EXPECT_EQ(bought, 1);
    EXPECT_TRUE(gift.IsCollected());
    gift.SaveExtraData();
    const std::optional<OnBoardingMoneyData> saved =
        Shared<ExtraDataHandler>().LoadExtraData<OnBoardingMoneyData>("test_gift");
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->isCollected);
}

TEST_F(OnBoardingMoneyTest, ACollectedPileIsGoneOnTheNextVisit) {
    // The order matters: the save is written, then loaded, and then the pile is switched on, so
    // that its first frame acts on what was loaded.
    Shared<ExtraDataHandler>().SaveExtraData("test_gift", OnBoardingMoneyData{.isCollected = true, .moneyAmount = 5});
    Gift().LoadExtraData();
    ContentWorld::Find("Gift").SetActive(true);
    run.Step();
    // Find also reaches inactive objects, as the calls above show, so the throw means that the
    // pile no longer exists, not that it is merely switched off.
    EXPECT_THROW(ContentWorld::Find("Gift"), std::exception);
}

} // namespace
