#include "framework/idle/economy/currency.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/economy/idle_references.h"
#include "framework/idle/stacks/money_earned.h"
#include "game/features/prize_granter.h"
#include "game/world/cafe/table.h"
#include "tests/game/idle_references.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Game;
using Testing::ContentWorld;

constexpr int kFramesPerSecond = 60;

// The game's HUD with its prize flights over an empty land: no camera, so a point in the world starts at the bar.
class PrizeFlights : public testing::Test {
protected:
    PrizeFlights() {
        run.UseGameContent();
        run.Write("IdleReferences.json", Testing::IdleReferences({"currencies/star"}));
        run.Load(R"([{ "name": "IdleInventory", "template": "managers/idle_inventory" },
                     { "name": "Hud", "template": "ui/hud/game_ui" }])");
        IdleInventory::Instance()->Init();
        granter = PrizeGranter::Instance().Get();
        spawnPoint = &ContentWorld::Find("Hud/GamePanel");
    }

    // Runs until nothing flies (or `seconds` pass) and says how many icons were in the air at most.
    int FlyOut(float seconds = 3) {
        int most = granter->IconsInFlight();
        for (int frame = 0; frame < seconds * kFramesPerSecond && (frame < 2 || granter->IconsInFlight() > 0);
             ++frame) {
            run.Step();
            most = std::max(most, granter->IconsInFlight());
        }
        return most;
    }

    static Currency& Of(const char* id) {
        for (const Ref<Currency>& currency : IdleInventory::References().currencies)
            if (currency->id == id)
                return *currency;
        throw std::runtime_error(id);
    }
    static int Held(const char* id) { return IdleInventory::GetCurrencyAmountBy(Of(id)); }
    static int Saved(const char* id) { return IdleInventory::Data().currencies.at(id); }

    ContentWorld run;
    PrizeGranter* granter = nullptr;
    Object* spawnPoint = nullptr;
};

// A screen element's grant is ten icons and a remainder icon, one a frame, and the whole amount once all have landed.
TEST_F(PrizeFlights, FromAScreenElementElevenIconsFlyAndCreditTheWholeAmount) {
    struct Case {
        OfferValueType type;
        const char* currency;
        int amount;
    };
    for (const Case& grant : {Case{OfferValueType::Ticket, "ticket", 1}, Case{OfferValueType::Money, "money", 25},
                              Case{OfferValueType::Money, "money", 50}, Case{OfferValueType::Diamond, "diamond", 9}}) {
        SCOPED_TRACE(grant.amount);
        const int before = Held(grant.currency);
        granter->FloatToTargetUI(*spawnPoint, grant.type, grant.amount);
        EXPECT_EQ(Held(grant.currency), before) << "credited before any icon landed";
        EXPECT_EQ(FlyOut(), 11);
        EXPECT_EQ(Held(grant.currency), before + grant.amount);
    }
}

// Icons land after their burst and flight, not before: the counter climbs as they arrive.
TEST_F(PrizeFlights, TheCounterClimbsOnlyAsIconsLand) {
    granter->FloatToTargetUI(*spawnPoint, OfferValueType::Money, 100);
    run.Step(static_cast<int>(1.4f * kFramesPerSecond));
    EXPECT_EQ(Held("money"), 0);
    run.Step(static_cast<int>(0.28f * kFramesPerSecond));
    EXPECT_GT(Held("money"), 0);
    EXPECT_LT(Held("money"), 100);
    FlyOut();
    EXPECT_EQ(Held("money"), 100);
}

// From a point in the world: the given number of icons and one for a remainder, if any.
TEST_F(PrizeFlights, FromAPointInTheWorldTheRemainderFliesOnlyWhenThereIsOne) {
    struct Case {
        int amount;
        int icons;
        int expectedIcons;
    };
    int total = 0;
    for (const Case& grant : {Case{7, 4, 5}, Case{8, 4, 4}, Case{3, 4, 5}, Case{5, 0, 1}, Case{0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << grant.amount << " in " << grant.icons);
        granter->FloatToTargetUI(Vec3(2, 0, 3), OfferValueType::Money, grant.amount, grant.icons);
        EXPECT_EQ(FlyOut(), grant.expectedIcons);
        total += grant.amount;
        EXPECT_EQ(Held("money"), total);
    }
}

TEST_F(PrizeFlights, AKindWithoutACounterGrantsNothing) {
    granter->FloatToTargetUI(*spawnPoint, OfferValueType::Bundle, 40);
    EXPECT_EQ(FlyOut(), 0);
    EXPECT_EQ(Held("money"), 0);
    EXPECT_EQ(Saved("money"), 0);
}

// A star is one unit whatever amount is asked, and its arrival is reported before it is counted.
TEST_F(PrizeFlights, AStarCreditsOneUnitAndReportsItsArrival) {
    int heldAtArrival = -1;
    granter->SpawnStar(Vec3(0), OfferValueType::Star, 5, [&] { heldAtArrival = Held("star"); });
    EXPECT_EQ(FlyOut(), 1);
    EXPECT_EQ(heldAtArrival, 0);
    EXPECT_EQ(Held("star"), 1);
}

// A grant is in the save from the moment it is made, so a run that ends with icons in the air keeps it; a land that
// is left credits what is still flying once, including what had not taken off yet.
TEST_F(PrizeFlights, AGrantIsSavedAtOnceAndALandLeftMidFlightCreditsItOnce) {
    IdleInventory::EarnCurrency(10, Of("money"));
    granter->FloatToTargetUI(*spawnPoint, OfferValueType::Money, 47);
    run.Step(3);
    EXPECT_EQ(Held("money"), 10);
    EXPECT_EQ(Saved("money"), 57);

    granter->CreditOutstanding();
    EXPECT_EQ(granter->IconsInFlight(), 0);
    EXPECT_EQ(Held("money"), 57);
    EXPECT_EQ(Saved("money"), 57);
    granter->CreditOutstanding();
    FlyOut();
    EXPECT_EQ(Held("money"), 57) << "credited twice";

    // What is spent in the meantime leaves the promise whole.
    granter->FloatToTargetUI(*spawnPoint, OfferValueType::Money, 20);
    IdleInventory::SpendCurrency(30, Of("money"));
    EXPECT_EQ(Saved("money"), 47);
    FlyOut();
    EXPECT_EQ(Held("money"), 47);
    EXPECT_EQ(Saved("money"), 47);
}

// A woken sleeper's prize flies from the guest in four icons, and the label over the player counts it after a moment.
TEST_F(PrizeFlights, ASleepersPrizeFliesFromTheGuestAndIsCountedOnceAfterAMoment) {
    ASSERT_TRUE(Table::onSleepingPrizeGranted().HasSubscribers()) << "the table would pay in bills instead";
    std::vector<int> counted;
    const Engine::Tracked listener;
    onMoneyEarned().Subscribe(&listener, [&](int amount) { counted.push_back(amount); });
    Table::onSleepingPrizeGranted()(*spawnPoint, 40);
    EXPECT_EQ(Saved("money"), 40);
    run.Step(static_cast<int>(0.5f * kFramesPerSecond));
    EXPECT_TRUE(counted.empty()) << "counted before the delay";
    EXPECT_EQ(FlyOut(), 4);
    EXPECT_EQ(counted, std::vector<int>{40});
    EXPECT_EQ(Held("money"), 40);
    onMoneyEarned().Unsubscribe(&listener);
}

// The ticket and diamond counters wait hidden until their currency moves: a grant flying to one shows it at once,
// and so does a total above nothing however it came.
TEST_F(PrizeFlights, AHiddenCounterShowsOnceItsCurrencyIsGrantedOrHeld) {
    Object& tickets = ContentWorld::Find("Hud/GamePanel/Bars/Ticket");
    Object& diamonds = ContentWorld::Find("Hud/GamePanel/Bars/Diamond");
    run.Step();
    ASSERT_FALSE(tickets.IsActiveSelf());
    ASSERT_FALSE(diamonds.IsActiveSelf());
    granter->FloatToTargetUI(*spawnPoint, OfferValueType::Ticket, 2);
    run.Step();
    EXPECT_TRUE(tickets.IsActiveSelf()) << "the icons would fly to a counter no one sees";
    IdleInventory::EarnCurrency(1, Of("diamond"));
    EXPECT_TRUE(diamonds.IsActiveSelf());
    FlyOut();
    EXPECT_EQ(Held("ticket"), 2);
}

} // namespace
