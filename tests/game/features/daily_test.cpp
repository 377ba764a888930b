/*
 * Checks the daily login board and the daily quests against a simulated device clock and the
 * player's settings record. A shared base creates that record and a clock that tests move through
 * Wait, so twelve-hour periods can be crossed to the second. The board tests call static functions
 * that work on the record. The quest tests get a new controller from Land, request a set, raise
 * the game's global events and read the progress back. To test a reload they save first and call
 * Land again, which replaces the controller.
 */
#include "engine/scene/object.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/core/saves/extra_data_handler.h"
#include "framework/core/saves/persist_manager.h"
#include "framework/core/saves/save_file_handler.h"
#include "framework/idle/buildings/producer.h"
#include "framework/idle/buildings/tile_machine.h"
#include "framework/idle/economy/currency.h"
#include "framework/idle/items/resource_item.h"
#include "game/features/daily/daily_quest_controller.h"
#include "game/features/daily/daily_reward_board.h"
#include "game/features/prizes/reward_object.h"
#include "game/lands/economy_manager.h"
#include "game/world/items/sellable_item_type.h"
#include "tests/support/settings_world.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace Game;
using namespace std::chrono_literals;
using testing::ElementsAre;

// The player's settings record and a device clock that moves only when told, as a land finds them.
class DailyWorld : public testing::Test {
protected:
    DailyWorld() {
        SaveFileHandler::CheckMigration();
        settings = &Engine::Object::Create("PersistManager").Add<PersistManager>();
        settings->Initialize();
    }

    // Takes whole seconds. Coarser spans such as 72h convert implicitly without loss, while a
    // finer one such as milliseconds would not compile.
    void Wait(std::chrono::seconds span) { clock.Advance(static_cast<double>(span.count())); }

    Testing::SettingsWorld world;
    // Initialized from world, so it must stay declared after it: members are built in the order of
    // their declaration.
    Platform::SimulatedClock& clock = world.test.host.Provide<Platform::Clock, Platform::SimulatedClock>();
    PersistManager* settings = nullptr;
    RemoteConfig& configs = RemoteConfigData::Configs();
};

// ---- The login board --------------------------------------------------------------------------------------------

using DailyRewardBoardTest = DailyWorld;

// Reads every slot in order, so a single assertion covers the whole board and shows which slot
// differs.
std::vector<DailyRewardState> States() {
    std::vector<DailyRewardState> states;
    for (int i = 0; i < DailyRewardBoard::kSlotCount; ++i)
        states.push_back(DailyRewardBoard::StateOf(i));
    return states;
}

TEST_F(DailyRewardBoardTest, OneSlotADayOnTheClockAndNothingSkippedByWaiting) {
    using enum DailyRewardState;
    settings->SetNextDailyRewardDate(clock.LocalNow()); // A new player's record.
    EXPECT_TRUE(DailyRewardBoard::IsNextAvailable()) << "a new player claims the first day at once";
    EXPECT_THAT(States(), ElementsAre(Claimable, Locked, Locked, Locked, Locked, Locked, Locked));

    EXPECT_EQ(DailyRewardBoard::RecordClaim(), 1);
    EXPECT_THAT(States(), ElementsAre(AlreadyTaken, Locked, Locked, Locked, Locked, Locked, Locked));
    // Twelve hours are 43200 seconds. One second short of that the next slot is still locked, and
    // at exactly 43200 it opens, so the boundary itself already counts as due.
    Wait(43199s);
    EXPECT_FALSE(DailyRewardBoard::IsNextAvailable()) << "a claim waits one period on the server clock";
    Wait(1s);
    EXPECT_EQ(DailyRewardBoard::StateOf(1), Claimable);

    // Six more periods fit into 72 hours, yet the second slot is still the claimable one, because
    // claims move the board and elapsed time does not.
    Wait(72h);
    EXPECT_THAT(States(), ElementsAre(AlreadyTaken, Claimable, Locked, Locked, Locked, Locked, Locked))
        << "days away move the board on by one slot only";

    // The seventh claim ends the week: every slot waits, and the first comes round again.
    settings->SetClaimedRewardCount(6);
    DailyRewardBoard::RecordClaim();
    EXPECT_EQ(DailyRewardBoard::TargetDay(), 1);
    EXPECT_THAT(States(), ElementsAre(Locked, Locked, Locked, Locked, Locked, Locked, Locked));
    Wait(12h);
    EXPECT_EQ(DailyRewardBoard::StateOf(0), Claimable);
}

// Thirty claims are four full weeks and two days, 30 = 4 * 7 + 2, so day 3 is next. The reset acts
// on a count of exactly 30: at 31 it changes nothing, so code that relies on it must call it while
// the count stands at 30.
TEST_F(DailyRewardBoardTest, TheCountBeginsAgainOnlyAtThirtyAndOnlyAtALandsStart) {
    settings->SetClaimedRewardCount(29);
    DailyRewardBoard::RecordClaim();
    EXPECT_EQ(DailyRewardBoard::TargetDay(), 3) << "30 claims point at the third day until the land starts again";
    DailyRewardBoard::ResetCountAtThirty();
    EXPECT_EQ(DailyRewardBoard::ClaimedCount(), 0);
    EXPECT_EQ(DailyRewardBoard::TargetDay(), 1);

    settings->SetClaimedRewardCount(31);
    DailyRewardBoard::ResetCountAtThirty();
    EXPECT_EQ(DailyRewardBoard::ClaimedCount(), 31);
}

TEST_F(DailyRewardBoardTest, ASlotMissingFromTheRemoteTableGivesNothingInsteadOfBreakingTheBoard) {
    // The table is keyed by day from 1 while slots count from 0, so erasing key 4 empties slot 3
    // and leaves slot 0 with its own prize.
    configs.dailyRewards.erase(4);
    EXPECT_EQ(DailyRewardBoard::PrizeOf(3).Value, 0);
    EXPECT_EQ(DailyRewardBoard::PrizeOf(0).RewardType, DailyRewardType::MoneybagRewarded);
    EXPECT_EQ(DailyRewardBoard::PrizeOf(0).Value, 250);
}

// ---- The day's quests -------------------------------------------------------------------------------------------

QuestData Quest(std::string key, int target) {
    return {.QuestType = std::move(key), .TargetValue = target, .PrizeType = "money_prize", .PrizeAmount = 10};
}

class DailyQuestTest : public DailyWorld {
protected:
    DailyQuestTest() {
        // All seven days get the same three quests, with targets 2, 1 and 3, so the expected
        // progress does not depend on which day a test lands on.
        for (int day = 1; day <= 7; ++day)
            configs.melvraDailyQuests[day] = {
                .PrizeType = "ticket",
                .PrizeAmount = 1,
                .questList = {Quest("serve_customer", 2), Quest("serve_car", 1), Quest("clean_table", 3)}};
        // The second land's list has day 1 alone, with a single quest. The number of quests
        // therefore tells which list a set came from: three or one.
        configs.plommiDailyQuests[1] = {
            .PrizeType = "money_prize", .PrizeAmount = 5, .questList = {Quest("produce_plommi", 1)}};
    }

    // The land's controller, as its wiring finds it after the extra save has been read.
    DailyQuestController& Land() {
        // The old controller goes first, or two of them would listen to the same global events.
        // The step that follows lets the world process the removal before a new one is created.
        if (controller)
            controller->GetObject().Destroy();
        world.test.Step();
        // Replaces the member, so quests taken from the previous controller must not be used after
        // a call to Land.
        controller = &Engine::Object::Create("DailyQuests").Add<DailyQuestController>();
        controller->LoadExtraData();
        controller->Initialize();
        return *controller;
    }

    // Land makes no such call itself, so a test that expects progress to survive a reload calls
    // this first.
    void Save() const { controller->SaveExtraData(); }

    std::vector<int> Progress() const {
        std::vector<int> progress;
        for (const auto& quest : controller->Quests())
            progress.push_back(quest->currentQuestProgress);
        return progress;
    }

    DailyQuestController* controller = nullptr;
};

// Each set moves the due date on by 12 hours from the date that expired, not from the present
// moment. With the clock 66 hours past D, the sets at 0, 12, 24, 36, 48 and 60 hours are due, six
// in all, which takes the count from 1 to 7.
TEST_F(DailyQuestTest, MissedPeriodsAreCaughtUpOneSetAtATimeFromTheExpiredDate) {
    const Platform::DateTime start = clock.LocalNow();
    settings->SetNextDailyQuestDate(start);
    Land().RequestNewQuests(); // The first set, as the onboarding offers the quests.
    EXPECT_EQ(settings->PassedQuestDayCount(), 1);
    EXPECT_EQ(settings->NextDailyQuestDate(), start + 12h);

    // 66 hours after it ran out: the sets of D, D + 12 h, ..., D + 60 h are all due.
    Wait(12h + 66h);
    controller->RequestNewQuests();
    EXPECT_EQ(settings->PassedQuestDayCount(), 7);
    EXPECT_EQ(settings->NextDailyQuestDate(), start + 12h + 72h);

    Wait(24h); // The sets of D + 72 h and D + 84 h.
    // The clock now stands at D + 90 h, so two sets are due and the day count runs 7, 1, 2.
    controller->RequestNewQuests();
    EXPECT_EQ(settings->PassedQuestDayCount(), 2) << "the seventh day is followed by the first";
}

// The catch-up adds the period until the due date lies ahead. A period of 0 would never move that
// date and a negative one would move it backwards, so both have to act as 12 hours for the loop to
// end.
TEST_F(DailyQuestTest, APeriodOfZeroOrLessTakesTheHalfDayInsteadOfIssuingForEver) {
    for (const int period : {0, -5}) {
        configs.questCompletionTime = period;
        const Platform::DateTime before = settings->NextDailyQuestDate();
        Land().RequestNewQuests();
        EXPECT_EQ(settings->NextDailyQuestDate(), before + 12h) << "period " << period;
    }
}

TEST_F(DailyQuestTest, TheSetCountsItsEventsAndKeepsItsProgressAcrossAReload) {
    settings->SetNextDailyQuestDate(clock.LocalNow());
    Land().RequestNewQuests();
    // Four sales give one step to each of the two serving quests, so two of the four count for
    // neither. No table is cleaned, which keeps the third quest at 0.
    for (const SellableItemType sold : {SellableItemType::Melvra, SellableItemType::GoldenMilkshake,
                                        SellableItemType::Plommipack, SellableItemType::Tips})
        EconomyManager::onItemSold()(sold);
    EXPECT_THAT(Progress(), ElementsAre(1, 1, 0)) << "a golden milkshake counts for neither serving kind";
    EXPECT_TRUE(controller->Quests()[1]->isCompleted);
    // The second quest already stands at its target of 1, so another sale must not take it to 2.
    EconomyManager::onItemSold()(SellableItemType::Milkshake);
    EXPECT_THAT(Progress(), ElementsAre(1, 1, 0)) << "a completed quest counts no more";

    // The claim comes before the save, so the reload has to bring back the claimed flag along with
    // the progress. The hour that passes is well within the 12-hour period, which keeps the set
    // current.
    controller->Quests()[1]->ClaimReward();
    Save();
    Wait(1h);
    Land();
    EXPECT_THAT(Progress(), ElementsAre(1, 1, 0));
    EXPECT_TRUE(controller->Quests()[1]->isPrizeClaimed);
    EXPECT_EQ(controller->ClaimedQuestCount(), 1);
}

// A save from before a remote change, or from another set, must not stop the land's wiring.
TEST_F(DailyQuestTest, ASavedSetThatDoesNotFitTheDayIsPaddedTrimmedOrDropped) {
    // Due an hour ahead, so the set is still running when Land restores it.
    settings->SetNextDailyQuestDate(clock.LocalNow() + 1h);
    const auto saved = [](std::vector<DailyQuestSaveData> entries, int day) {
        // Writes straight to the handler under the controller's key, which lets the test shape
        // records that do not match the current set. The day tells which set the entries belong
        // to.
        Shared<ExtraDataHandler>().SaveExtraData("daily_quests", PersistentQuestState{std::move(entries), day});
    };

    settings->SetPassedQuestDayCount(0);
    saved({{1, false}}, -1);
    EXPECT_TRUE(Land().Quests().empty()) << "before the first set there is no day 0 to restore";

    settings->SetPassedQuestDayCount(2);
    // One entry meets three quests: the first takes its progress of 2, which is its target, and
    // the other two start at 0.
    saved({{2, false}}, 2);
    Land();
    EXPECT_THAT(Progress(), ElementsAre(2, 0, 0)) << "padded";
    EXPECT_TRUE(controller->Quests()[0]->isCompleted) << "a quest restored at its target completes again";

    // Five entries meet three quests, so the last two are dropped and the first three keep 1, 1
    // and 2.
    saved({{1, true}, {1, false}, {2, false}, {9, false}, {9, true}}, 2);
    Land();
    EXPECT_THAT(Progress(), ElementsAre(1, 1, 2)) << "trimmed";

    // The number of entries fits, but they belong to day 5 while the record stands at day 2, so
    // all three quests start from 0.
    saved({{1, false}, {1, false}, {1, false}}, 5);
    Land();
    EXPECT_THAT(Progress(), ElementsAre(0, 0, 0)) << "progress of another day's set is not this one's";

    configs.melvraDailyQuests.erase(2);
    EXPECT_TRUE(Land().Quests().empty()) << "a day that the list lacks";
}

TEST_F(DailyQuestTest, ASetIssuedBeforeTheSecondLandOpenedFinishesOnTheFirstLandsList) {
    settings->SetNextDailyQuestDate(clock.LocalNow());
    Land().RequestNewQuests();
    // The second land opens after the set was issued. The reload has to stay with the list the set
    // came from, or three saved entries would meet a list of one quest.
    settings->SetIsOpenedPlommiland(true);
    Save();
    Land();
    ASSERT_EQ(controller->Quests().size(), 3u);
    EXPECT_EQ(controller->GetDailyQuests()->PrizeType, "ticket");

    // Day 7 is followed by day 1, the one day that the second land's list holds. The extra second
    // puts the clock just past the due date.
    settings->SetPassedQuestDayCount(7);
    Wait(12h + 1s);
    Land().RequestNewQuests();
    ASSERT_EQ(controller->Quests().size(), 1u);
    EXPECT_EQ(controller->Quests()[0]->questData.QuestType, "produce_plommi");
}

TEST_F(DailyQuestTest, TheGrandPrizeWaitsForEveryQuestsPrizeAndIsClaimedOnce) {
    settings->SetNextDailyQuestDate(clock.LocalNow());
    Land().RequestNewQuests();
    // No quest prize has been claimed yet, so this attempt must change nothing.
    controller->ClaimGrandPrize();
    EXPECT_FALSE(controller->IsGrandPrizeClaimed());
    for (const auto& quest : controller->Quests()) {
        // Finishes the quest without raising any game event, so the claim that follows finds it
        // complete.
        quest->InstantComplete();
        quest->ClaimReward();
    }
    controller->ClaimGrandPrize();
    EXPECT_TRUE(controller->IsGrandPrizeClaimed());
    Save();
    Land();
    EXPECT_TRUE(controller->IsGrandPrizeClaimed());
    EXPECT_EQ(controller->ClaimedQuestCount(), 3);
}

TEST_F(DailyQuestTest, KindsCountOnlyTheirOwnGoodsAndALandWithoutTablesLeavesTableBuyingInert) {
    // The list has to be replaced before the set is requested, because the quests are built from
    // the table at that point.
    configs.melvraDailyQuests[1].questList = {Quest("produce_chocolate", 5), Quest("produce_milkshake", 5),
                                              Quest("open_table", 1), Quest("no_such_kind", 5)};
    settings->SetNextDailyQuestDate(clock.LocalNow());
    Land().RequestNewQuests();

    Currency chocolate;
    // The id is the only thing that marks this item as chocolate. The item merely points at the
    // local currency, which must live through the events raised below.
    chocolate.id = "chocolate";
    ResourceItem& item = Engine::Object::Create("Item").Add<ResourceItem>();
    item.currency = &chocolate;
    // Both events carry the same item. The chocolate quest ends at 1 rather than 2, so only one of
    // the two sources counts.
    TileMachine::onItemGenerated()(item);
    Producer::onItemProduced()(item);
    EXPECT_THAT(Progress(), ElementsAre(1, 0, 0, 1)) << "an unknown kind counts chocolate from the tile machines";
    // This world has no tables, so the quest must be created without one and simply stay open.
    EXPECT_FALSE(controller->Quests()[2]->isCompleted);
}

TEST_F(DailyQuestTest, WorldPrizesCountTheDuckRideAndTheVipGuestsAndNothingElse) {
    configs.melvraDailyQuests[1].questList = {Quest("rewarded_duck", 1), Quest("serve_vip_customer", 3)};
    settings->SetNextDailyQuestDate(clock.LocalNow());
    Land().RequestNewQuests();

    using enum RewardedType;
    // Five grants bring the VIP quest to 2 of 3 and leave the ride at 0 of 1, so neither quest is
    // complete yet.
    for (RewardedType granted : {Money1, GoldenTavrin, GoldKid1, Vip1, PrinceVip3})
        RewardObject::onRewardTypeGranted()(granted);
    EXPECT_THAT(Progress(), ElementsAre(0, 2)) << "only the duck counts for the ride, only VIP guests for serving";
    RewardObject::onRewardTypeGranted()(Vehicle);
    RewardObject::onRewardTypeGranted()(Vip2);
    EXPECT_TRUE(controller->Quests()[0]->isCompleted);
    EXPECT_TRUE(controller->Quests()[1]->isCompleted);
    RewardObject::onRewardTypeGranted()(Vehicle);
    EXPECT_THAT(Progress(), ElementsAre(1, 3)) << "a completed quest stops counting";
}

} // namespace
