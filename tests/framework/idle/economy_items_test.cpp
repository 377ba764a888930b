/*
 * Checks the value types behind prices and upgrade lines, without a world or any content files. A
 * line's level counts the entries already bought, so it picks both the entry in force and the
 * entry to buy next. Remote levels either build a slot from nothing or are laid over a designed
 * one, and the cost tests separate the price from the progress paid towards it.
 */
#include "framework/idle/economy/cost.h"
#include "framework/idle/economy/upgrade_line.h"

#include <gtest/gtest.h>

namespace {

using namespace VornikStudio;

IdleLevelUpgrade LineOf(int slots, int level) {
    IdleLevelUpgrade line;
    // Three slots give prices 10, 20, 30 and values 1, 2, 3, so an expected number tells which
    // entry was read.
    for (int index = 0; index < slots; ++index)
        line.list.push_back({.cost = {.amount = 10 * (index + 1)}, .value = static_cast<float>(index + 1)});
    line.level = level;
    return line;
}

TEST(UpgradeLineTest, LevelNUsesEntryNMinusOneAndPricesTheNextByEntryN) {
    struct Case {
        int slots, level;
        std::optional<float> current, nextPrice;
        bool isMax;
    };
    // With three slots at level 1, the current value 1 comes from entry 0 and the next price 20
    // from entry 1. At level 3 there is no entry 3, so no next price.
    for (const Case& c : {
             Case{3, 0, std::nullopt, 10, false}, Case{3, 1, 1, 20, false}, Case{3, 3, 3, std::nullopt, true},
             Case{0, 0, std::nullopt, std::nullopt, true}, // A line with no levels is at its top from the start.
         }) {
        IdleLevelUpgrade line = LineOf(c.slots, c.level);
        SCOPED_TRACE(testing::Message() << c.slots << " slots at level " << c.level);
        EXPECT_EQ(line.CurrentUpgradeSlot() ? std::optional(line.CurrentUpgradeSlot()->value) : std::nullopt,
                  c.current);
        EXPECT_EQ(line.NextUpgradeSlot() ? std::optional<float>(line.NextUpgradeSlot()->cost.amount) : std::nullopt,
                  c.nextPrice);
        EXPECT_EQ(line.IsMaxLevel(), c.isMax);
    }
}

TEST(UpgradeLineTest, ARemoteLevelBuildsASlotOrOverlaysOnlyWhatItHolds) {
    const Ref<Currency> none;
    const IdleUpgradeSlot valueOnly = IdleUpgradeSlot::FromRemote({.Value = 7}, none);
    EXPECT_EQ(valueOnly.cost.amount, 0);
    EXPECT_EQ(valueOnly.cost.costType, CostType::Both);
    EXPECT_EQ(valueOnly.value, 7);

    // The single remote cost of 2 fills both the amount and the reward amount when a slot is
    // built.
    const IdleRemoteItem rewarded{.Cost = 2, .CostType = CostType::Rewarded};
    const IdleUpgradeSlot built = IdleUpgradeSlot::FromRemote(rewarded, none);
    EXPECT_EQ(built.cost.amount, 2);
    EXPECT_EQ(built.cost.rewardAmount, 2);

    IdleUpgradeSlot designed{.cost = {.costType = CostType::Currency, .amount = 50, .rewardAmount = 1}, .value = 3};
    designed.CopyFrom({.Value = 9}, none);
    EXPECT_EQ(designed.cost.amount, 50) << "the designer's price stays";
    EXPECT_EQ(designed.cost.costType, CostType::Currency);
    EXPECT_EQ(designed.value, 9);
    designed.CopyFrom(rewarded, none);
    EXPECT_EQ(designed.cost.amount, 2);
    EXPECT_EQ(designed.cost.costType, CostType::Rewarded);
    EXPECT_EQ(designed.cost.rewardAmount, 1) << "an overlay leaves the ads asked for";
}

TEST(CostTest, CopiesStartUnpaidWhileCopyFromKeepsWhatWasPaid) {
    const Cost halfPaid{.amount = 100, .ticketAmount = 4, .paidAmount = 40, .paidTicketAmount = 2};
    EXPECT_EQ(halfPaid.ToString(), "currency: Paid 40 in amount of 100, remaining 60");

    const Cost copy = halfPaid.Unpaid();
    EXPECT_EQ(copy.amount, 100);
    EXPECT_EQ(copy.ticketAmount, 4);
    EXPECT_EQ(copy.paidAmount, 0);
    EXPECT_EQ(copy.paidTicketAmount, 0);

    // The price becomes 100 while the 3 already paid stays, leaving 97; the source's own 40 paid
    // is not taken over.
    Cost existing{.amount = 5, .paidAmount = 3};
    existing.CopyFrom(halfPaid);
    EXPECT_EQ(existing.amount, 100);
    EXPECT_EQ(existing.paidAmount, 3);
    EXPECT_EQ(existing.RemainingAmount(), 97);
}

} // namespace
