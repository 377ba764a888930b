/*
 * Plays VIP visits frame by frame in a simulated café, checking how the guest arrives, queues,
 * pays and leaves, and tests the money thrower, the HUD countdown and the arrival tracker on their
 * own. For a visit, CallVip makes a prize and has the counter's spawner supply its VIP; Grant or
 * Expire on that prize then sends the VIP to the queue or home. Progress is read from the name of
 * the VIP's current state, so CallVip must come before the helpers that look at the VIP. The
 * remaining tests build a small world and call the class, or raise its events, directly.
 */
#include "game/customers/vip/table_vip_customer.h"

#include "engine/content/content.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/pool.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/saves/saves.h"
#include "framework/idle/items/resource_item.h"
#include "framework/idle/stacks/base_stack.h"
#include "framework/idle/stacks/stack_handler.h"
#include "game/customers/vip/rich_table_vip_customer.h"
#include "game/customers/vip/stand_customer_vip.h"
#include "game/customers/vip/table_vip_states.h"
#include "game/customers/vip/vip_arrival_tracker.h"
#include "game/customers/vip/vip_car.h"
#include "game/customers/vip/vip_duration_timer.h"
#include "game/customers/vip/vip_money_thrower.h"
#include "tests/game/customers/counter_and_table.h"
#include "tests/support/stand_in_vip_prize.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numeric>

namespace {

using namespace Game;
using Testing::ContentWorld;
using Testing::StandInVipPrize;

// Sixty of these make a second, so run.Step(60, kFrame) stands for one second of play.
constexpr float kFrame = 1.0f / 60;
// A 45th of this is 22.2, cut to 22: 45 such bills make 990, and one more carries the last 10.
constexpr float kPrizeValue = 1000;
const Vec3 kPrizePoint{6, 0, -6}; // Near where guests come in.

// An empty reference in the list counts as zero instead of being followed.
int ValueOf(const std::vector<Ref<ResourceItem>>& bills) {
    return std::accumulate(bills.begin(), bills.end(), 0,
                           [](int sum, const Ref<ResourceItem>& bill) { return sum + (bill ? bill->value : 0); });
}

// The café of the table guests' tests, with a prize that calls a VIP through the counter's spawner.
class TableVipTest : public Testing::TableCustomersTest {
protected:
    // The callback runs inside Call and keeps the spawned guest in vip, so the VIP can be read as
    // soon as this returns. A second call in one test would replace vip, and the helpers would
    // then follow the newer guest.
    StandInVipPrize& CallVip(float value = kPrizeValue, std::string_view look = "customers/vips/vip_old_1") {
        StandInVipPrize& prize = StandInVipPrize::Create(kPrizePoint, LoadAsset<ObjectTemplate>(look), value);
        prize.Call([this](VipPrize& called) -> IVipCustomer& {
            vip = &spawner->SpawnVipCustomer(called);
            return *vip;
        });
        return prize;
    }
    // Follows vip without a check, so it needs CallVip first.
    std::string VipState() const { return vip->GetStateMachine().CurrentStateKey(); }
    // The seconds are a limit, not a wait: it returns as soon as the state is reached, and false
    // if the time runs out.
    bool WaitForState(std::string_view state, float seconds) {
        return RunUntil([&] { return VipState() == state; }, seconds);
    }
    // The thrower sits in the VIP's own data, which the tests still read after the VIP has been
    // deactivated.
    VipMoneyThrower& Money() const { return vip->DataPool().money; }
    // Rounds to the nearest frame because the float division may fall just short of a whole
    // number: 0.2 seconds should give 12 frames, where plain truncation could give 11.
    void Wait(float seconds) { run.Step(static_cast<int>(std::lround(seconds / kFrame)), kFrame); }

    // Not owned here, and null until CallVip has run.
    TableVipCustomer* vip = nullptr;
};

TEST_F(TableVipTest, TheVipWaitsOnItsPrizeThenPushesIntoTheQueueBuysAndPaysItsTipInBills) {
    // Three guests are needed so that somebody stands on slot 1 to be pushed, with another guest
    // ahead on slot 0.
    ASSERT_TRUE(RunUntil([this] { return Queued() == 3; }, 10));
    int arrivals = 0;
    // Declared after arrivals, so it is destroyed first, while the counter that the callback
    // refers to still exists.
    const Tracked tracker;
    OnGoToRewardZone::onReachedRewardedZone().Subscribe(&tracker, [&] { ++arrivals; });
    StandInVipPrize& prize = CallVip();
    EXPECT_EQ(VipState(), "OnGoToReward");
    // The list holds references, so Get is applied to each entry to compare plain pointers with
    // vip.
    EXPECT_EQ(std::ranges::count(spawner->ActiveCustomers(), vip, &Ref<TableCustomer>::Get), 0)
        << "until it joins the queue the VIP ticks itself";

    ASSERT_TRUE(WaitForState("OnRewardState", 10));
    EXPECT_EQ(prize.zoneActivations, 1);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(vip->GetObject().Parent(), &prize.GetObject()) << "it stands on the prize and goes with it";
    EXPECT_TRUE(vip->DataPool().vipZoneImage->IsActive());
    // Two seconds on the prize, time enough for a real bill to turn up in the list if one were
    // thrown.
    run.Step(120, kFrame);
    EXPECT_TRUE(Money().SpawnedMoneys().empty()) << "the money thrown in the air on the prize is only for show";

    // Taken: it pushes the second guest out of line and takes that place.
    TableCustomer& second = *spawner->FindCustomerOnTargetIndex(1);
    // The second guest was looked up before the grant because slot 1 answers with the VIP once the
    // push is over.
    prize.Grant();
    // The freeze lasts from the grant until the VIP has joined the queue, which the check after
    // the wait confirms.
    EXPECT_TRUE(spawner->isQueueFrozen);
    EXPECT_FALSE(vip->DataPool().vipZoneImage->IsActive());
    ASSERT_TRUE(WaitForState("OnQueue", 20));
    EXPECT_FALSE(spawner->isQueueFrozen);
    EXPECT_EQ(vip->DataPool().queueIndex, 1);
    EXPECT_EQ(spawner->FindCustomerOnTargetIndex(1), vip);
    EXPECT_EQ(second.GetStateMachine().CurrentStateKey(), "OnTakeHit");
    ASSERT_TRUE(RunUntil([&] { return !second.GetObject().IsActive(); }, 30)) << "the pushed guest falls and leaves";

    // It buys three items once the guest ahead has been served, and walks to a chair dropping bills.
    counter->chocolateStorage->GenerateItem(6);
    WorkTheCounter();
    ASSERT_TRUE(WaitForState("OnSellingStand", 30));
    EXPECT_EQ(vip->DataPool().customerOrderCountText->Text(), "3");
    ASSERT_TRUE(WaitForState("OnGoToTable", 5));
    EXPECT_EQ(vip->stackHandler->Stacks().front()->ItemCount(), 3);
    ASSERT_TRUE(RunUntil([this] { return !Money().SpawnedMoneys().empty(); }, 2));
    EXPECT_EQ(Money().SpawnedMoneys().front()->value, 22) << "a 45th of the prize";
    EXPECT_EQ(vip->Agent().speed, TableVipCustomer::kSlapSpeed);
    // Refers to the bill itself and not to its place in the list, so later bills added to the list
    // do not disturb it.
    ResourceItem& first = *Money().SpawnedMoneys().front();
    EXPECT_FALSE(first.pickable) << "a bill in the air cannot be picked up";
    run.Step(60, kFrame);
    EXPECT_TRUE(first.pickable) << "it can once it has landed";

    ASSERT_TRUE(WaitForState("OnTable", 30));
    ASSERT_TRUE(RunUntil([&] { return prize.exits == 1; }, 90)) << "it eats, leaves and goes back to its pool";
    EXPECT_FALSE(vip->GetObject().IsActive());
    // The sum must hold however many bills were thrown on the way, since a bill's value moves from
    // the amount left to the list of spawned bills.
    EXPECT_EQ(ValueOf(Money().SpawnedMoneys()) + Money().LeftMoneyAmount(), static_cast<int>(kPrizeValue))
        << "what it threw and what it had left add up to the prize";
}

// With nobody on the second slot there is no one to push: the VIP takes the first free slot and the queue goes on.
TEST_F(TableVipTest, WithNobodyToPushTheVipQueuesAtTheFirstFreeSlot) {
    // A single step lets in one guest, who takes slot 0 and leaves slot 1 empty.
    run.Step();
    ASSERT_EQ(Queued(), 1);
    StandInVipPrize& prize = CallVip();
    ASSERT_TRUE(WaitForState("OnRewardState", 2));
    // Guards the premise of the test: had a second guest arrived during the walk, the grant would
    // lead to a push instead.
    ASSERT_EQ(spawner->FindCustomerOnTargetIndex(1), nullptr);
    prize.Grant();
    // Read with no step in between, so the VIP has to join the queue within the grant itself.
    EXPECT_EQ(VipState(), "OnQueue");
    EXPECT_FALSE(spawner->isQueueFrozen);
    EXPECT_EQ(vip->DataPool().queueIndex, 1);
    // One entry exactly: missing from the list the VIP would not be the spawner's to tick, and a
    // duplicate would show here as two.
    EXPECT_EQ(std::ranges::count(spawner->ActiveCustomers(), vip, &Ref<TableCustomer>::Get), 1);

    counter->chocolateStorage->GenerateItem(6);
    WorkTheCounter();
    ASSERT_TRUE(WaitForState("OnGoToTable", 30)) << "the queue moves it up, and it buys";
}

// Expire replaces Grant here: the VIP never joins the queue, throws no bills and still holds the
// full 1000 when it goes back.
TEST_F(TableVipTest, AnUntakenPrizeSendsTheVipStraightHomeWithItsMoney) {
    StandInVipPrize& prize = CallVip();
    ASSERT_TRUE(WaitForState("OnRewardState", 10));
    prize.Expire();
    EXPECT_EQ(VipState(), "OnToFinishReward");
    ASSERT_TRUE(RunUntil([&] { return prize.exits == 1; }, 30));
    EXPECT_FALSE(vip->GetObject().IsActive());
    EXPECT_TRUE(Money().SpawnedMoneys().empty());
    EXPECT_EQ(Money().LeftMoneyAmount(), static_cast<int>(kPrizeValue));
}

// The rich VIP rides in to the bay, hops out as its get-out clip ends and walks to its prize; the car leaves after
// its wait.
TEST_F(TableVipTest, TheRichVipArrivesByCarAndTheCarDrivesOffAfterItsWait) {
    // The car has to exist before the VIP is called, because the VIP is already sitting in its
    // front seat when CallVip returns.
    Object& bay = LoadAsset<ObjectTemplate>("vehicles/vip_car").Instantiate();
    bay.SetPosition(Vec3(6, 0, -10));
    VipCar& car = bay.Require<VipCar>();
    CallVip(kPrizeValue, "customers/vips/vip_gold_1");
    // The class comes from the template named by the look, while vip is declared as the base type,
    // so the cast is what proves the kind of guest.
    ASSERT_NE(dynamic_cast<RichTableVipCustomer*>(vip), nullptr);
    EXPECT_EQ(vip->GetObject().Parent(), car.frontSeat.Get());
    // Casting to a reference throws if this VIP has some other state under the key, which fails
    // the test at once.
    const auto& riding =
        dynamic_cast<RidingCarState&>(*vip->GetStateMachine().StateAt(CustomerStateMachine::OnGoToRewardStateKey));
    EXPECT_GT(riding.clipLenght, RidingCarState::kJumpDelay) << "the clip's own length";

    // Stops 0.1 seconds before the get-out clip ends; the next wait of 0.2 goes 0.1 past it, so
    // the two checks close in on the moment of the hop.
    Wait(VipCar::kDriveSeconds + riding.clipLenght - 0.1f);
    EXPECT_EQ(VipState(), "OnGoToReward") << "it is still getting out";
    EXPECT_NEAR(glm::distance(car.modelTransform->Position(), car.WorldPoint(car.parkingPoint)), 0, 0.01f);
    Wait(0.2f);
    EXPECT_EQ(VipState(), "onGoToRewardAfterCar");
    EXPECT_EQ(vip->GetObject().Parent(), nullptr);
    EXPECT_NEAR(glm::distance(vip->GetObject().Position(), car.landingPoint->Position()), 0, 0.5f);

    // The clock stood 0.1 seconds past the clip's end, so this brings it to 0.4 short of the car's
    // full wait, and the car must still be parked.
    Wait(VipCar::kWaitBeforeLeaving - 0.5f);
    EXPECT_EQ(VipState(), "OnRewardState") << "it walked on to its prize";
    EXPECT_NEAR(glm::distance(car.modelTransform->Position(), car.WorldPoint(car.parkingPoint)), 0, 0.01f)
        << "the car waits in the bay";
    // Completes the wait, adds the drive out and leaves a small margin, by which time the car must
    // be at its exit.
    Wait(0.5f + VipCar::kDriveSeconds + 0.1f);
    EXPECT_NEAR(glm::distance(car.modelTransform->Position(), car.WorldPoint(car.exitPoint)), 0, 0.01f);
}

// A prize's value is thrown in 45ths, the last bill carrying the rest; a value under 45 still pays, a bill of one at
// a time.
TEST(VipMoneyThrowerTest, TheValueIsSharedAmongBillsThatAddUpToIt) {
    ContentWorld run;
    run.UseGameContent();
    run.Load(R"([{ "name": "Floor", "components": { "NavFloor": { "size": [20, 20] } } },
                 { "name": "Vip", "components": { "NavAgent": {} } }])");
    Object& vip = ContentWorld::Find("Vip");
    NavAgent& agent = vip.Require<NavAgent>();
    // The map goes from a bill's value to the number of bills of that value.
    struct Row {
        float value;
        std::map<int, int> billsByValue;
    };
    // For 100 the share is 2: 45 bills make 90, and the 10 left go on in twos, 50 bills in all.
    // For 30 the share would be 0, so it is raised to 1 and 30 bills are thrown. A value of 0
    // throws none.
    for (const Row& row :
         {Row{1000, {{22, 45}, {10, 1}}}, Row{90, {{2, 45}}}, Row{100, {{2, 50}}}, Row{30, {{1, 30}}}, Row{0, {}}}) {
        SCOPED_TRACE(row.value);
        VipMoneyThrower money;
        money.SetLeftMoneyAmount(row.value);
        agent.speed = TableVipCustomer::kSlapSpeed;
        // The cap ends the loop if the amount left should stop falling; the longest row needs 50
        // throws.
        for (int throws = 0; throws < 200 && money.LeftMoneyAmount() > 0; ++throws)
            money.DropMoney(vip, agent);
        std::map<int, int> thrown;
        for (const Ref<ResourceItem>& bill : money.SpawnedMoneys())
            ++thrown[bill->value];
        EXPECT_EQ(thrown, row.billsByValue);
        // Throwing the last bill does not change the speed. The change comes with the next call,
        // which finds nothing left to throw.
        EXPECT_EQ(agent.speed, TableVipCustomer::kSlapSpeed);
        money.DropMoney(vip, agent);
        EXPECT_EQ(agent.speed, VipMoneyThrower::kSpeedWhenSpent) << "with the money spent the VIP walks briskly";
        // Returns this row's bills to the pool so that they do not lie about during the next row.
        for (const Ref<ResourceItem>& bill : money.SpawnedMoneys())
            Pool::Despawn(*bill);
    }
}

// Bills land about a metre behind the VIP on the floor; where no floor lies within reach they land at its feet, and
// can be picked up all the same.
TEST(VipMoneyThrowerTest, ABillLandsBehindTheVipOrAtItsFeetAndCanBePickedUp) {
    ContentWorld run;
    run.UseGameContent();
    // The floor is shifted back by one so that it lies under the spot behind the VIP, while Astray
    // stands far outside it.
    run.Load(R"([{ "name": "Floor", "position": [0, 0, -1], "components": { "NavFloor": { "size": [4, 4] } } },
                 { "name": "Vip", "components": { "NavAgent": {} } },
                 { "name": "Astray", "position": [40, 0, 40] }])");
    for (const std::string_view where : {"Vip", "Astray"}) {
        SCOPED_TRACE(where);
        Object& vip = ContentWorld::Find(where);
        VipMoneyThrower money;
        money.SetLeftMoneyAmount(kPrizeValue);
        // The agent comes from Vip in both rounds, since Astray has no NavAgent; the object passed
        // first decides where the bill falls.
        money.DropMoney(vip, ContentWorld::Find("Vip").Require<NavAgent>());
        ResourceItem& bill = *money.SpawnedMoneys().front();
        EXPECT_FALSE(bill.pickable);
        run.Step(60, kFrame);
        EXPECT_TRUE(bill.pickable);
        const Vec3 landed = bill.GetObject().Position();
        if (where == "Vip") {
            EXPECT_NEAR(landed.z, -1, 0.3f) << "behind it";
            EXPECT_LE(landed.y, 0.36f);
        } else {
            EXPECT_NEAR(landed.x, 40, 0.01f);
            EXPECT_NEAR(landed.z, 40, 0.01f);
        }
        // Raised by hand in place of a player's pick-up, to show that the thrower listens to its
        // own bills.
        bill.onPickedUp(bill);
        EXPECT_TRUE(money.SpawnedMoneys().empty()) << "a bill picked up is forgotten";
    }
}

TEST(VipDurationTimerTest, TheTimeLeftReadsInMinutesAndSecondsRoundedUp) {
    struct Row {
        float seconds;
        std::string_view text;
    };
    // Part of a second counts as a whole one, so 75.5 becomes 76 and reads 01:16, and a time below
    // zero is held at 00:00.
    for (const Row row : {Row{30, "00:30"}, Row{0.2f, "00:01"}, Row{0, "00:00"}, Row{-3, "00:00"}, Row{75.5f, "01:16"}})
        EXPECT_EQ(VipDurationTimer::FormatLeftTime(row.seconds), row.text) << row.seconds;
}

// The HUD's countdown opens as a VIP reaches its prize, with that VIP's face, counts the prize's wait down and closes
// when the prize is taken; a second VIP while it is open changes nothing.
TEST(VipDurationTimerTest, ItShowsTheWaitOfTheVipOnItsPrizeUntilThePrizeIsTaken) {
    ContentWorld run;
    run.UseGameContent();
    run.Load(R"([{ "name": "Timer", "components": { "VipDurationTimer": {
                     "fillImage": "Timer/Fill:Image", "leftTimeText": "Timer/Time:Label", "targetImage": "Timer/Face:Image",
                     "customerSprite": [{ "customerType": "vip_old_1", "targetSprite": "icons/vip_old.svg" },
                                        { "customerType": "vip_gold_2", "targetSprite": "icons/vip_gold.svg" }] } },
                   "children": [{ "name": "Fill", "components": { "Image": {} } },
                                { "name": "Time", "components": { "Label": {} } },
                                { "name": "Face", "components": { "Image": {} } }] },
                 { "name": "Prize" }])");
    Object& widget = ContentWorld::Find("Timer");
    auto& timer = widget.Require<VipDurationTimer>();
    EXPECT_FALSE(widget.IsActive()) << "hidden until a VIP waits";

    const auto& look = LoadAsset<ObjectTemplate>("customers/vips/vip_gold_2");
    StandInVipPrize& prize = StandInVipPrize::Create(Vec3(0), look, kPrizeValue);
    // Matched against customerType in the widget's list, which picks the second entry and its gold
    // face.
    prize.rewardType = "vip_gold_2";
    prize.duration = 20;
    // 15 of 20 seconds left gives the fill of 0.75 checked below.
    prize.leftDuration = 15;
    VipPrize::onVipArrived()(prize);
    run.Step();
    EXPECT_TRUE(widget.IsActive());
    EXPECT_EQ(ContentWorld::Find("Timer/Face").Require<Image>().picture.Get(),
              &LoadAsset<Picture>("icons/vip_gold.svg"));
    EXPECT_FLOAT_EQ(ContentWorld::Find("Timer/Fill").Require<Image>().fillAmount, 0.75f);
    EXPECT_EQ(ContentWorld::Find("Timer/Time").Require<Label>().Text(), "00:15");

    StandInVipPrize& second = StandInVipPrize::Create(Vec3(0), look, kPrizeValue);
    // Should the widget switch to this prize, its text would read 00:03.
    second.leftDuration = 3;
    VipPrize::onVipArrived()(second);
    // Forty frames are two thirds of a second, so even a clock that ran down from 15 would still
    // round up to 00:15.
    run.Step(40, kFrame);
    EXPECT_EQ(ContentWorld::Find("Timer/Time").Require<Label>().Text(), "00:15") << "it keeps to the first VIP";

    prize.onWaitEnded();
    // The timer counts as closed at once, but its object is checked for being hidden only after
    // some frames have passed.
    EXPECT_FALSE(timer.IsOpen());
    run.Step(40, kFrame);
    EXPECT_FALSE(widget.IsActive());
}

// The first table VIP on its prize is heard once and saved for the land; a listener that comes later, in this run
// or the next, is called at once. A stand VIP's arrival is not the moment.
TEST(VipArrivalTrackerTest, TheFirstTableVipOfALandIsHeardOnceAndRemembered) {
    ContentWorld run;
    run.Load("[]");
    VipArrivalTracker tracker;
    tracker.Initialize(GameScenes::MelvraLand);
    // The land is part of the key, which keeps the lands' arrivals apart.
    EXPECT_EQ(tracker.SaveKey(), "MelvralandisVipArrived");
    int heard = 0;
    tracker.AddOnVipArrived([&] { ++heard; });
    OnGoToStandRewardZone::onReachedRewardedZone()();
    EXPECT_EQ(heard, 0);
    OnGoToRewardZone::onReachedRewardedZone()();
    OnGoToRewardZone::onReachedRewardedZone()();
    EXPECT_EQ(heard, 1);
    // The fallback is false, so true can only have come from the save.
    EXPECT_TRUE(Saves::Load(tracker.SaveKey(), false));
    tracker.Teardown();

    // No arrival is raised again from here on, so this tracker can know of the VIP only through
    // the save.
    VipArrivalTracker nextRun;
    nextRun.Initialize(GameScenes::MelvraLand);
    nextRun.AddOnVipArrived([&] { ++heard; });
    EXPECT_EQ(heard, 2) << "a land whose VIP came long ago tells a new listener at once";
    // Another land has its own key and so starts with no arrival, although the first land's is
    // saved.
    VipArrivalTracker otherLand;
    otherLand.Initialize(GameScenes::PlommiLand);
    EXPECT_FALSE(otherLand.isFirstVipArrived);
    nextRun.Teardown();
    otherLand.Teardown();
}

} // namespace
