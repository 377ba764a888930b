/*
 * Puts a player's carrier on piles and beside loose items, and checks what its stacks take, how
 * many physics steps lie between takes, and when the Max label shows. The fixture stamps events of
 * the front stack with a running step number, and the gaps between stamps give the pace of the
 * handler under test. Piles are stocked before the carrier is moved onto them, and nothing is
 * stamped as a pile trade until steps run. The handler is chosen by name, so a derived fixture
 * repeats the set-up with another one.
 */
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "engine/tweens/tweens.h"
#include "framework/idle/stacks/money_earned.h"
#include "tests/support/carry_fixture.h"
#include "tests/support/stand_in_player.h"

#include "engine/content/type_registry.h"
#include <gtest/gtest.h>

namespace {

using namespace VornikStudio;
using Engine::Vec3;
using Testing::CarryFixture;
using Testing::ContentWorld;
using Testing::StandInPlayer;

// The character JSON refers to StandInPlayer by name, so prepare adds that type to the run's
// registry.
CarryFixture::Setup PlayerSetup(std::string_view handler = "PlayerStackHandler") {
    return {.character = R"("StandInPlayer": { "characterType": "Player" })",
            .handler = handler,
            .carrierParts = R"("SphereCollider": { "isTrigger": true, "radius": 0.5 },)",
            .prepare = [](ContentWorld& run) { run.types.Add<StandInPlayer>(StandInPlayer::kTypeName); }};
}

// Runs physics steps one a frame, and notes the steps in which an item came onto or left the front stack.
class PlayerStackHandlerTest : public testing::Test {
protected:
    // Items coming and going share one list, so two events in the same step would show up as a gap
    // of 0.
    explicit PlayerStackHandlerTest(std::string_view handler = "PlayerStackHandler") : carry(PlayerSetup(handler)) {
        carry.Front().onItemTaken.Subscribe(carry.handler, [this] { actions.push_back(step); });
        carry.Front().onItemRemoved.Subscribe(carry.handler, [this] { actions.push_back(step); });
    }

    // The counter moves on after the frame, so an event is stamped with the number of the step
    // that raised it. It also carries on over calls, which keeps gaps right across them.
    void RunSteps(int count) {
        for (int i = 0; i < count; ++i, ++step)
            carry.run.Step(1, Engine::Time::kPhysicsStep);
    }

    void StandAt(std::string_view pile) {
        carry.Carrier().GetObject().SetPosition(ContentWorld::Find(pile).Position());
    }

    Storage& StockedShelf(int count) {
        Storage& shelf = CarryFixture::Pile("Shelf");
        shelf.currencies = {shelf.currencies.front()}; // Chocolate alone, for the front stack alone.
        for (int i = 0; i < count; ++i)
            carry.SpawnOnto(shelf, "chocolate");
        return shelf;
    }

    // Stamps 3, 10 and 17 give gaps 7 and 7. Fewer than two stamps give an empty list.
    std::vector<int> Gaps() const {
        std::vector<int> gaps;
        for (std::size_t i = 1; i < actions.size(); ++i)
            gaps.push_back(actions[i] - actions[i - 1]);
        return gaps;
    }

    Engine::Object& Label() const { return ContentWorld::Find("Carrier/Max"); }

    CarryFixture carry;
    std::vector<int> actions;
    int step = 0;
};

TEST_F(PlayerStackHandlerTest, StandingAtAPileTakesOneItemAnIntervalUntilTheStackIsFull) {
    Storage& shelf = StockedShelf(10);
    StandAt("Shelf");
    RunSteps(60);

    EXPECT_EQ(carry.Front().ItemCount(), CarryFixture::kFrontCapacity);
    EXPECT_EQ(shelf.ItemCount(), 10 - CarryFixture::kFrontCapacity);
    // 0.125 s is 6.25 steps, so the interval has passed only at the seventh. One gap fewer than
    // the items taken also shows that nothing else came or went.
    EXPECT_EQ(Gaps(), std::vector<int>(CarryFixture::kFrontCapacity - 1, 7)) << "0.125 s: seven steps of 0.02 s";
    EXPECT_TRUE(Label().IsActiveSelf()) << "a full stack says so";
}

TEST_F(PlayerStackHandlerTest, WhereTwoPilesOverlapThereIsStillOneActionAnInterval) {
    StockedShelf(10);
    Storage& counter = CarryFixture::Pile("Counter");
    counter.GetObject().SetPosition(ContentWorld::Find("Shelf").Position());
    for (int i = 0; i < 3; ++i)
        carry.Front().ForceAddItem(carry.Spawn("milk"));
    // Drops whatever the forced items stamped, so that only trades with the two piles are
    // measured.
    actions.clear();
    StandAt("Shelf");
    RunSteps(50);

    // Without this the loop below could pass over an empty list and prove nothing.
    ASSERT_GE(actions.size(), 5u);
    for (const int gap : Gaps())
        EXPECT_GE(gap, 7);
}

TEST_F(PlayerStackHandlerTest, AFullFrontStackSaysMaxForAnyItemAndTheNextStackStillTakesIt) {
    for (int i = 0; i < CarryFixture::kFrontCapacity; ++i)
        carry.Front().ForceAddItem(carry.Spawn("chocolate"));
    ResourceItem& garbage = carry.Spawn("garbage");
    Engine::Collider& touched = garbage.GetObject().Add<Engine::SphereCollider>();

    // Hands the collider over directly, so the result does not wait for physics to report a touch.
    carry.handler->SearchPickableItems(touched);
    EXPECT_TRUE(Label().IsActiveSelf());
    EXPECT_EQ(carry.Stack(StackPlaces::Garbage).ItemCount(), 1);

    // Money hides it: it shrinks away.
    RunSteps(20);
    onMoneyEarned()(1);
    RunSteps(60);
    EXPECT_FALSE(Label().IsActiveSelf());
}

TEST_F(PlayerStackHandlerTest, AFullBackStackSaysMaxOnlyForItsOwnKind) {
    for (int i = 0; i < CarryFixture::kBackCapacity; ++i)
        carry.Stack(StackPlaces::WorkerBack).ForceAddItem(carry.Spawn("grass"));
    // The other kind has to be tried first: once grass has brought the label up, a refused
    // chocolate could no longer be seen to leave it off.
    EXPECT_FALSE(carry.Stack(StackPlaces::WorkerBack).TryAddItem(carry.Spawn("chocolate")));
    EXPECT_FALSE(Label().IsActiveSelf());
    EXPECT_FALSE(carry.Stack(StackPlaces::WorkerBack).TryAddItem(carry.Spawn("grass")));
    EXPECT_TRUE(Label().IsActiveSelf());
}

TEST_F(PlayerStackHandlerTest, WhileCleaningLooseItemsAndPlainPilesAreLeftAlone) {
    // Set before anything is offered, so that both ways of picking up meet it: the loose item's
    // collider and the pile underfoot.
    carry.Carrier().GetObject().Require<StandInPlayer>().isCleaning = true;
    StockedShelf(3);
    ResourceItem& loose = carry.Spawn("chocolate");
    carry.handler->SearchPickableItems(loose.GetObject().Add<Engine::SphereCollider>());
    StandAt("Shelf");
    RunSteps(30);
    EXPECT_EQ(carry.Front().ItemCount(), 0);
}

class PlommiPlayerStackHandlerTest : public PlayerStackHandlerTest {
protected:
    PlommiPlayerStackHandlerTest() : PlayerStackHandlerTest("PlommiPlayerStackHandler") {}
};

// The same stack and pile as in the plain handler's test, with gaps of 3 instead of 7.
TEST_F(PlommiPlayerStackHandlerTest, TradesEveryThreeSteps) {
    StockedShelf(10);
    StandAt("Shelf");
    RunSteps(60);
    EXPECT_EQ(Gaps(), std::vector<int>(CarryFixture::kFrontCapacity - 1, 3));
}

} // namespace
