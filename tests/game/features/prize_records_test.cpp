// The prize system's bookkeeping that needs no world: the order in which VIP kinds come, the turn a prize takes on
// its point, the window's text for a prize without a description and how a money prize splits its amount.
#include "engine/math/vectors.h"
#include "game/features/prizes/money_burst.h"
#include "game/features/prizes/reward_pop_up.h"
#include "game/features/prizes/rewarded_records.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;

CustomerSpawnHelper ThreeGroups() {
    CustomerSpawnHelper helper;
    helper.customerSpawnOrder = {{{RewardedType::Vip1, RewardedType::Vip2}},
                                 {{RewardedType::PrinceVip1}},
                                 {{RewardedType::GoldKid1, RewardedType::Vip2}}};
    return helper;
}

TEST(CustomerSpawnOrder, StartsAtTheSecondGroupAndWrapsAfterTheLast) {
    CustomerSpawnHelper helper = ThreeGroups();
    EXPECT_TRUE(helper.IsInNextSpawnQueue(RewardedType::PrinceVip1));
    EXPECT_FALSE(helper.IsInNextSpawnQueue(RewardedType::Vip1));
    helper.IncreaseSpawnOrderIndex();
    EXPECT_TRUE(helper.IsInNextSpawnQueue(RewardedType::GoldKid1));
    helper.IncreaseSpawnOrderIndex();
    EXPECT_TRUE(helper.IsInNextSpawnQueue(RewardedType::Vip1));
}

TEST(CustomerSpawnOrder, AnUnavailableKindTakesEveryGroupThatHoldsItAway) {
    CustomerSpawnHelper helper = ThreeGroups();
    helper.RemoveUnavailableType(RewardedType::Vip2);
    ASSERT_EQ(helper.customerSpawnOrder.size(), 1u);
    EXPECT_EQ(helper.customerSpawnOrder[0].customerType[0], RewardedType::PrinceVip1);
    // The cursor now points past the end: nothing is due, and the next step brings it back to the start.
    EXPECT_FALSE(helper.IsInNextSpawnQueue(RewardedType::PrinceVip1));
    helper.IncreaseSpawnOrderIndex();
    EXPECT_TRUE(helper.IsInNextSpawnQueue(RewardedType::PrinceVip1));
}

TEST(RewardedPointTurn, AFamilyTakesItsOwnTurnWhereOneIsListedAndTheDefaultElsewhere) {
    RewardedPoint point;
    point.localEuler = Vec3(0, 10, 0);
    point.availableRewardedType = {RewardedFamily::Money, RewardedFamily::Rideable, RewardedFamily::Worker};
    point.localEulers = {Vec3(0, 90, 0), Vec3(0, 135, 0)};
    const struct {
        RewardedFamily family;
        float yaw;
    } cases[] = {{RewardedFamily::Money, 90},
                 {RewardedFamily::Rideable, 135},
                 // Listed beyond the turns, and not listed at all.
                 {RewardedFamily::Worker, 10},
                 {RewardedFamily::GoldenItem, 10}};
    for (const auto& [family, yaw] : cases)
        EXPECT_NEAR(Engine::ToEuler(point.GetTargetRotation(family)).y, yaw, 0.01f) << NameOf(family);
}

TEST(RewardWindowText, ADescriptionWinsAndWithoutOneEachFamilySaysWhatItGives) {
    EXPECT_EQ(RewardPopUp::Explanation("Sells high", 250, RewardedFamily::Money), "Sells high");
    const struct {
        RewardedFamily family;
        float value;
        std::string text;
    } cases[] = {{RewardedFamily::Money, 250.9f, "$250"},
                 {RewardedFamily::Customer, 60, "Huge Tip"},
                 {RewardedFamily::Rideable, 2, "x2 Speed"},
                 {RewardedFamily::GoldenItem, 3, "More Money"},
                 {RewardedFamily::Worker, 1, ""}};
    for (const auto& [family, value, text] : cases)
        EXPECT_EQ(RewardPopUp::Explanation("", value, family), text) << NameOf(family);
}

TEST(MoneyBurstShares, TwentyEqualBillsAndTheRemainderAlwaysAddUpToTheWholeAmount) {
    for (const int amount : {0, 15, 19, 40, 250, 1005}) {
        const auto [share, rest] = MoneyBurst::Shares(amount);
        EXPECT_EQ(share * MoneyBurst::kBills + rest, amount);
        EXPECT_LT(rest, MoneyBurst::kBills);
    }
    EXPECT_EQ(MoneyBurst::Shares(1005), std::pair(50, 5));
    EXPECT_EQ(MoneyBurst::Shares(19), std::pair(0, 19));
}

} // namespace
