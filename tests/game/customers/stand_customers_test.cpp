/*
 * Runs the stand shoppers through a whole small shop: they spawn at the door, collect goods at two
 * shelves, queue, pay at a cashier worked by a visitor and return to their pool. ShopScene writes
 * the scene as JSON, with the queue length and the spawner's limits open to change before loading.
 * The fixture's Load then brings the buildings, the stand manager and the spawner up in stages,
 * and must run before a test touches its pointers. Tests step frames until a shopper's state
 * machine reaches a named state, then compare goods, money and the spawner's counts.
 */
#include "game/customers/stand_customer.h"

#include "engine/content/content.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/time.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/stacks/stack_handler.h"
#include "game/customers/queue_handler.h"
#include "game/customers/stand_customer_spawner.h"
#include "game/customers/stand_customer_states.h"
#include "game/customers/vip/stand_customer_vip.h"
#include "game/lands/product_stand_manager.h"
#include "game/world/stands/crunda_customer_box.h"
#include "game/world/stands/crunda_selling_stand.h"
#include "game/world/storages/money_storage.h"
#include "tests/framework/idle/zone_visitor.h"
#include "tests/support/content_world.h"
#include "tests/support/stand_in_vip_prize.h"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <functional>

namespace {

using namespace Game;
using Testing::ContentWorld;
using Testing::ZoneVisitor;

constexpr float kFrame = 1.0f / 60;
constexpr int kMissingPrice = 5; // No price table in these scenes: each good pays this many bills.

// A shelf of cookies and one of shakes, each with two places, a cashier with a queue of `slots` and a spawner whose
// limits for two open shelves are `limits`. A visitor stands in for the player.
struct ShopScene {
    // Goes as it stands between the brackets of customerOrderLimits, so it may hold several rows
    // parted by commas.
    std::string limits =
        R"({ "openStandCount": 2, "requesterCounts": { "oneTypeRequester": 1, "twoTypeRequester": 1 } })";
    // Must leave room for the shoppers that the limits allow and one VIP: the default limits need
    // 1 + 1 + 1 = 3, so four are enough.
    int slots = 4;
    int resetCount = 0;

    // The arguments follow the order of the bare braces in the text: two shelves, the queue slots,
    // the reset count and the limits.
    std::string Json() const {
        std::string queue;
        // The comma is written before each slot but the first, which keeps the array valid JSON.
        // Slots run back from the cashier 1 m apart: four of them lie at z = -1.5, -2.5, -3.5 and
        // -4.5.
        for (int slot = 0; slot < slots; ++slot)
            queue += fmt::format(R"({}{{ "position": [0, 0, {}], "forward": [0, 0, 1] }})", slot ? ", " : "",
                                 -1.5f - static_cast<float>(slot));
        return fmt::format(R"([
            {{ "name": "IdleInventory", "template": "managers/idle_inventory" }},
            {{ "name": "Land", "components": {{ "ProductStandManager": {{}} }} }},
            {{ "name": "Floor", "components": {{ "NavFloor": {{ "size": [30, 30] }} }} }},
            {{ "name": "Door", "position": [8, 0, -8] }},
            {}, {},
            {{ "name": "Cashier", "position": [4, 0, 4], "components": {{ "DefaultOpener": {{}}, "CrundaSellingStand": {{
                "buildingItem": "test_cashier", "dropZone": "Cashier/Zone", "buildingObjects": [{{ "openObjects": [] }}],
                "customerBoxPoint": "Cashier/BoxPoint", "moneyOutputStorage": "Cashier/Money:MoneyStorage" }} }},
              "children": [
                {{ "name": "Zone", "components": {{ "BoxCollider": {{ "isTrigger": true }}, "DropZone": {{}} }} }},
                {{ "name": "BoxPoint", "position": [0, 1, 0] }},
                {{ "name": "Money", "position": [1.5, 0, 0], "components": {{
                    "MoneyStorage": {{ "currencies": ["currencies/money"], "capacity": 100000, "slots": ["./Slot"],
                                      "gridPlaces": [{{ "position": [0, 0, 0] }}] }} }},
                  "children": [{{ "name": "Slot" }}] }},
                {{ "name": "Spot", "position": [0, 0, 1.2], "components": {{
                    "BoxCollider": {{ "isTrigger": true, "center": [0, 1, 0], "size": [1.2, 2, 1.2] }}, "PlayerPlace": {{}} }},
                  "children": [{{ "name": "Marker" }}] }}
              ] }},
            {{ "name": "Shop", "position": [4, 0, 4], "components": {{
                "QueueHandler": {{ "queueDatas": [{}] }},
                "StandCustomerSpawner": {{ "queueHandler": ".:QueueHandler", "crundaSellingStand": "/Cashier:CrundaSellingStand",
                    "spawnPoints": ["/Door"], "resetCount": {},
                    "orderHandler": {{ "requestTypeAmounts": [
                        {{ "soldItemType": "Crunda", "requestedAmount": {{ "minAmount": 1, "maxAmount": 2 }} }},
                        {{ "soldItemType": "CrundaShake", "requestedAmount": {{ "minAmount": 1, "maxAmount": 2 }} }}] }},
                    "customerOrderLimits": [{}] }} }} }}
        ])",
                           Shelf("CookieShelf", "Crunda", "crunda", -4),
                           Shelf("ShakeShelf", "CrundaShake", "crunda_shake", 0), queue, resetCount, limits);
    }

    // `name` serves as the object's name, as the root of its child paths and, after "test_", as
    // its building item. `kind` has to match a soldItemType in the spawner's order handler, or no
    // order would fit the shelf; `currency` names the good's file under currencies/. Numbered
    // placeholders let one argument fill several places.
    static std::string Shelf(std::string_view name, std::string_view kind, std::string_view currency, float x) {
        return fmt::format(
            R"({{ "name": "{0}", "position": [{3}, 0, 4], "components": {{ "DefaultOpener": {{}}, "ProductStand": {{
                "buildingItem": "test_{0}", "dropZone": "{0}/Zone", "buildingObjects": [{{ "openObjects": [] }}],
                "soldItemType": "{1}", "inputGridStorage": "{0}/Grid",
                "customerStandPlaces": [{{ "placeTransform": "{0}/Place1" }}, {{ "placeTransform": "{0}/Place2" }}] }} }},
              "children": [
                {{ "name": "Zone", "components": {{ "BoxCollider": {{ "isTrigger": true }}, "DropZone": {{}} }} }},
                {{ "name": "Grid", "components": {{ "InputGridStorage": {{ "currencies": ["currencies/{2}"], "capacity": 12 }} }} }},
                {{ "name": "Place1", "position": [-0.6, 0, -1.2] }},
                {{ "name": "Place2", "position": [0.6, 0, -1.2] }}
              ] }})",
            name, kind, currency, x);
    }
};

class StandCustomersTest : public testing::Test {
protected:
    // Brings the shop up in stages. The content and the list of bought buildings are written
    // before the scene loads, and the names in that list equal the buildingItem values in the
    // JSON. The buildings get their references and data first, then the manager, then the spawner
    // that is handed the manager; only then are the buildings initialized. A mistake in the limits
    // can throw out of here, which one test relies on.
    void Load(const ShopScene& scene = {}) {
        run.UseGameContent();
        run.WriteBoughtBuildings({"test_CookieShelf", "test_ShakeShelf", "test_cashier"});
        run.Load(scene.Json());
        IdleInventory::Instance()->Init();
        cookies = &ContentWorld::Find("CookieShelf").Require<ProductStand>();
        shakes = &ContentWorld::Find("ShakeShelf").Require<ProductStand>();
        cashier = &ContentWorld::Find("Cashier").Require<CrundaSellingStand>();
        spawner = &ContentWorld::Find("Shop").Require<StandCustomerSpawner>();
        queue = &ContentWorld::Find("Shop").Require<QueueHandler>();
        // The casts give the three different pointer types one common type, without which the
        // braced list could not be deduced. This pass ends for the three buildings before the
        // manager looks up its references.
        for (Building* building :
             {static_cast<Building*>(cookies), static_cast<Building*>(shakes), static_cast<Building*>(cashier)}) {
            building->SetReferences();
            building->LoadData();
        }
        auto& manager = ContentWorld::Find("Land").Require<ProductStandManager>();
        manager.SetReferences();
        spawner->SetReferences(manager);
        for (Building* building :
             {static_cast<Building*>(cookies), static_cast<Building*>(shakes), static_cast<Building*>(cashier)})
            building->Initialize();
        visitor = &ZoneVisitor::Create();
    }

    // The seconds are an upper limit and not a wait: a true result means that the condition held
    // in time.
    bool RunUntil(const std::function<bool()>& condition, float seconds) { return run.RunUntil(condition, seconds); }

    static std::string StateOf(const StandCustomer& shopper) { return shopper.GetStateMachine().CurrentStateKey(); }
    // Reads the whole value lying in the cashier's storage. Nothing in these tests collects it, so
    // it adds up from shopper to shopper. The reference cast throws if the storage is of another
    // kind.
    int Paid() const { return dynamic_cast<MoneyStorage&>(*cashier->moneyOutputStorage).TotalValue(); }
    // The visitor stays where it is put, so one call also serves the shoppers that come later.
    void WorkTheCashier() { visitor->MoveTo(cashier->OnStandPlace()->GetTransform().Position()); }
    // Adds the counts of both kinds of shopper, so a change in either one shows.
    int ActiveTypeRequesterSum() const { return spawner->ActiveTypeRequesterCounts().Sum(); }

    // Owns the scene that the pointers below point into. They are null until Load fills them.
    ContentWorld run;
    ProductStand* cookies = nullptr;
    ProductStand* shakes = nullptr;
    CrundaSellingStand* cashier = nullptr;
    StandCustomerSpawner* spawner = nullptr;
    QueueHandler* queue = nullptr;
    ZoneVisitor* visitor = nullptr;
};

// The first shopper wants one kind, the second two: each is served at the shelves, packed and paid at the worked
// cashier, and walks off with its box into the pool.
TEST_F(StandCustomersTest, ShoppersFillTheirOrdersAtTheShelvesAndPayForThemInABoxAtTheCashier) {
    Load();
    // Four goods on each shelf make eight, more than the two shoppers buy, so no one waits for
    // stock.
    cookies->inputGridStorage->GenerateItem(4);
    shakes->inputGridStorage->GenerateItem(4);
    spawner->StartSpawn();
    ASSERT_TRUE(RunUntil([this] { return spawner->ActiveCustomers().size() == 2; }, 4));
    // Kept as references, so that the later checks follow the same two shoppers whatever their
    // places in the list become.
    StandCustomer& first = *spawner->ActiveCustomers()[0];
    StandCustomer& second = *spawner->ActiveCustomers()[1];
    EXPECT_EQ(first.TargetRequestTypeCount(), 1);
    EXPECT_EQ(second.TargetRequestTypeCount(), 2);
    run.Step(static_cast<int>(3 / kFrame), kFrame);
    EXPECT_EQ(spawner->ActiveCustomers().size(), 2u) << "the limits for two shelves allow two shoppers";

    ASSERT_TRUE(RunUntil([&] { return StateOf(first) == "OnSellingStand"; }, 20));
    EXPECT_EQ(first.stackHandler->GetStackByType(StackPlaces::Hand).ItemCount(), 1);
    run.Step(60, kFrame);
    EXPECT_EQ(Paid(), 0) << "nobody works the cashier";

    WorkTheCashier();
    // The cast holds because the state was just seen to be "OnSellingStand"; a state of another
    // type would throw here.
    auto& selling = dynamic_cast<OnCrundaSellingStandState&>(*first.GetStateMachine().CurrentState());
    ASSERT_TRUE(RunUntil([&] { return selling.IsFillingBox(); }, 1));
    // Taken in the frame where the filling is first seen, so that the walk and the wait before it
    // stay out of the measured time.
    const std::int64_t opened = Time::Frame();
    ASSERT_TRUE(RunUntil([&] { return StateOf(first) == "OnGoToExit"; }, 3));
    // 1.4 s is 84 frames, and the tolerance allows six frames either way.
    EXPECT_NEAR(static_cast<float>(Time::Frame() - opened) * kFrame, 0.2f + 1.2f, 0.1f)
        << "the box grows in for 0.2 s; from its opening, one good, shutting and carrying take 0.2 s each, and 0.4 s "
           "more";
    const BaseStack& hand = first.stackHandler->GetStackByType(StackPlaces::Hand);
    ASSERT_EQ(hand.ItemCount(), 1);
    // The pointer cast gives null for an item that is no box, so the check for null has to stop
    // the test before the box is read.
    const auto* box = dynamic_cast<const CrundaCustomerBox*>(hand.ItemsOnTheStack().front().Get());
    ASSERT_NE(box, nullptr) << "it carries its box";
    EXPECT_TRUE(box->Products().empty()) << "the goods went back to their pool once the box was shut";
    // The bills may arrive after the state has changed, hence the wait of up to a second. One good
    // brings 5.
    ASSERT_TRUE(RunUntil([this] { return Paid() == kMissingPrice; }, 1));
    EXPECT_EQ(spawner->ActiveTypeRequesterCounts().oneTypeRequester, 0) << "it no longer counts against the limits";

    ASSERT_TRUE(RunUntil([&] { return StateOf(second) == "OnGoToExit"; }, 20));
    EXPECT_EQ(second.AcquiredItemTypes().size(), 2u) << "one shelf of each kind";
    // The second shopper's two goods add 10 to the 5 already there.
    ASSERT_TRUE(RunUntil([this] { return Paid() == 3 * kMissingPrice; }, 1));
    // Eight goods put out, less the three sold.
    EXPECT_EQ(cookies->ProductCountOnStand() + shakes->ProductCountOnStand(), 5);
    ASSERT_TRUE(RunUntil([&] { return !first.GetObject().IsActive(); }, 20)) << "back into the pool at the door";
    // A shopper put away with its hand full would bring the old box along when it is used again.
    EXPECT_FALSE(first.stackHandler->IsCarryingAt(StackPlaces::Hand));
}

// A shopper that meets a full queue waits for a slot of its own; it neither takes the front slot nor frees another's
// as it leaves.
TEST_F(StandCustomersTest, AShopperWaitsForAFreeSlotWhenTheCashiersQueueIsFull) {
    ShopScene scene;
    // One shopper in all, so nobody else can take the slot that is freed later.
    scene.limits = R"({ "openStandCount": 2, "requesterCounts": { "oneTypeRequester": 1 } })";
    Load(scene);
    cookies->inputGridStorage->GenerateItem(4);
    shakes->inputGridStorage->GenerateItem(4);
    spawner->StartSpawn();
    ASSERT_TRUE(RunUntil([this] { return !spawner->ActiveCustomers().empty(); }, 2));
    StandCustomer& shopper = *spawner->ActiveCustomers()[0];
    // Marks the slots as taken with no shopper behind them, so none comes free until the test
    // frees it.
    for (int slot = 0; slot < queue->QueueLenght(); ++slot)
        queue->SetQueuePositionOccupancy(slot, true);
    ASSERT_TRUE(RunUntil([&] { return StateOf(shopper) == "OnQueue"; }, 20));
    WorkTheCashier();
    // A worked cashier would have served a shopper with a slot in this time; the wait shows that
    // the state "OnQueue" alone is not enough.
    run.Step(static_cast<int>(3 / kFrame), kFrame);
    EXPECT_EQ(StateOf(shopper), "OnQueue") << "it is not served at a slot it does not hold";
    EXPECT_FALSE(shopper.DataPool().HasQueueSlot());
    EXPECT_TRUE(queue->IsQueueFull());

    // Frees a slot in the middle, so that taking the front slot by default could not pass. The
    // queue is full again one frame later because the shopper has marked the slot as its own.
    queue->SetQueuePositionOccupancy(2, false);
    run.Step(1, kFrame);
    EXPECT_EQ(shopper.DataPool().queueIndex, 2) << "it takes the slot that frees";
    EXPECT_TRUE(queue->IsQueueFull());
}

TEST_F(StandCustomersTest, TheLimitsDecideHowManyKindsTheNextShopperWants) {
    ShopScene scene;
    scene.limits = R"({ "openStandCount": 2, "requesterCounts": { "oneTypeRequester": 3, "twoTypeRequester": 2 } })";
    // 3 + 2 shoppers and one VIP need six slots.
    scene.slots = 6;
    Load(scene);
    std::vector<int> wanted;
    // The call itself moves the loop on: it writes the next shopper's number of kinds into
    // `kinds`, counts that shopper against the limits and returns false once they are used up.
    // Here that is after 3 + 2 = 5 turns.
    for (int kinds = 0; spawner->GetTypeRequestCount(kinds);)
        wanted.push_back(kinds);
    EXPECT_EQ(wanted, (std::vector<int>{1, 1, 1, 2, 2})) << "one kind first, then two, up to the limits";
    // Gives back one place for a shopper of two kinds. The 7 fits neither count and must change
    // nothing; had it lowered the count for one kind, the next answer would be 1 instead of 2.
    spawner->DecreaseTypeRequester(2);
    spawner->DecreaseTypeRequester(7);
    int kinds = 0;
    EXPECT_TRUE(spawner->GetTypeRequestCount(kinds));
    EXPECT_EQ(kinds, 2);
}

// The designer's mistakes, each named: a second row for one count of open shelves, a queue too short for every
// shopper the limits allow and a VIP, and no row for the shelves open now.
class StandCustomerLimitsTest : public StandCustomersTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(StandCustomerLimitsTest, ARowTooManyOrAQueueTooShortIsNamed) {
    const auto [rows, slots] = GetParam();
    ShopScene scene;
    const std::string row = R"({ "openStandCount": 2, "requesterCounts": { "oneTypeRequester": 3 } })";
    scene.limits = rows == 2 ? row + ", " + row : row;
    scene.slots = slots;
    const std::string expected = rows == 2 ? "second row for 2 open stands" : "has 3 slots, and up to 3 shoppers";
    // Caught by hand instead of with EXPECT_THROW because the text of the message is checked too.
    // An exception of another type passes through and fails the test.
    try {
        Load(scene);
        ADD_FAILURE() << "expected: " << expected;
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
    }
}

// Each pair brings out one mistake alone: two equal rows with 8 slots, plenty for the queue, and
// one row with 3 slots where three shoppers and a VIP need 4.
INSTANTIATE_TEST_SUITE_P(Mistakes, StandCustomerLimitsTest, testing::Values(std::pair{2, 8}, std::pair{1, 3}));

TEST_F(StandCustomersTest, ShelvesOpenWithoutALimitsRowAreAMistake) {
    ShopScene scene;
    scene.limits = R"({ "openStandCount": 1, "requesterCounts": { "oneTypeRequester": 3 } })";
    // Two shelves are open and the only row is for one. Loading accepts that; the error comes when
    // a shopper is asked for.
    Load(scene);
    int kinds = 0;
    EXPECT_THROW(spawner->GetTypeRequestCount(kinds), std::out_of_range);
}

TEST_F(StandCustomersTest, InFastModeAShopperComesEachFrameAndWalksFaster) {
    ShopScene scene;
    scene.limits = R"({ "openStandCount": 2, "requesterCounts": { "oneTypeRequester": 3 } })";
    Load(scene);
    spawner->ChangeSpawnModeToFast(true);
    spawner->StartSpawn();
    // Three frames for three shoppers, which is also as many as the limits allow.
    run.Step(3, kFrame);
    ASSERT_EQ(spawner->ActiveCustomers().size(), 3u);
    for (const Ref<StandCustomer>& shopper : spawner->ActiveCustomers())
        EXPECT_FLOAT_EQ(shopper->Agent().speed, StandCustomerSpawner::kFastSpeed);
    run.Step(3, kFrame);
    EXPECT_FALSE(spawner->IsSpawning()) << "the limits allow nobody more";
}

// The stand VIP waits on its prize; taken, it shops for one kind like any shopper and pays at the cashier, but it
// was never counted against the spawner's limits, so leaving the cashier lowers none of them; then it walks off
// dropping its tip. Untaken, it goes where it stands, without a bill.
TEST_F(StandCustomersTest, TheStandVipShopsForOneKindWithoutTouchingTheLimitsAndDropsItsTipOnTheWayOut) {
    Load();
    cookies->inputGridStorage->GenerateItem(4);
    shakes->inputGridStorage->GenerateItem(4);
    // Both outcomes run in one scene, each with a prize of its own, so `exits` starts afresh.
    // StartSpawn is not called, so no ordinary shopper takes goods or adds to the counts.
    for (const bool isTaken : {true, false}) {
        SCOPED_TRACE(isTaken ? "taken" : "untaken");
        auto& prize = Testing::StandInVipPrize::Create(Vec3(6, 0, -6),
                                                       LoadAsset<ObjectTemplate>("customers/vips/stand_vip_old_1"), 90);
        StandCustomerVip* vip = nullptr;
        // The prize hands itself to the callback, which has the spawner make the VIP and keeps a
        // pointer to it for the checks below.
        prize.Call([&](VipPrize& called) -> IVipCustomer& {
            vip = &spawner->SpawnVipCustomer(called);
            return *vip;
        });
        // The projection turns each Ref into a plain pointer, so that it can be compared with
        // `vip`.
        EXPECT_EQ(std::ranges::count(spawner->ActiveCustomers(), vip, &Ref<StandCustomer>::Get), 0)
            << "it ticks itself";
        ASSERT_TRUE(RunUntil([&] { return StateOf(*vip) == "OnRewardState"; }, 10));
        EXPECT_EQ(prize.zoneActivations, 1);
        if (!isTaken) {
            prize.Expire();
            run.Step();
            EXPECT_EQ(prize.exits, 1) << "it goes at once, on the prize";
            EXPECT_FALSE(vip->GetObject().IsActive());
            EXPECT_TRUE(vip->DataPool().money.SpawnedMoneys().empty());
            continue;
        }
        // Read before the purchase, so that the comparison at the exit covers the whole visit.
        const int before = ActiveTypeRequesterSum();
        prize.Grant();
        EXPECT_EQ(vip->GetObject().Parent(), nullptr) << "it steps off the prize";
        ASSERT_TRUE(RunUntil([&] { return StateOf(*vip) == "OnSellingStand"; }, 30));
        EXPECT_EQ(vip->AcquiredItemTypes().size(), 1u);
        WorkTheCashier();
        ASSERT_TRUE(RunUntil([&] { return StateOf(*vip) == "OnGoToExit"; }, 20));
        EXPECT_EQ(ActiveTypeRequesterSum(), before) << "the limits are as they were";
        EXPECT_GT(Paid(), 0) << "it paid for its goods";
        ASSERT_TRUE(RunUntil([&] { return prize.exits == 1; }, 30));
        const VipMoneyThrower& money = vip->DataPool().money;
        // How many bills have dropped by the exit is left open. What must hold is that those
        // thrown and those still left make up the 90 the prize was created with.
        int thrown = 0;
        for (const Ref<ResourceItem>& bill : money.SpawnedMoneys())
            thrown += bill->value;
        EXPECT_GT(thrown, 0);
        EXPECT_EQ(thrown + money.LeftMoneyAmount(), 90);
        EXPECT_FALSE(vip->GetObject().IsActive());
    }
}

} // namespace
