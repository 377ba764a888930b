/*
 * Follows items as they move between the world, a character's stacks and storage piles.
 * CarryFixture supplies the carrier, its stack handler and the items; tests put items onto stacks
 * directly or go through the handler, which picks the stack. Ordinary stacks keep what they take,
 * while the car, diamond and money stacks accept an item and still hold nothing. Transfers take
 * frames to finish, so counts are often checked at once and the item's final state after some
 * steps.
 */
#include "engine/content/type_registry.h"
#include "engine/physics/collider.h"
#include "engine/tweens/tweens.h"
#include "framework/idle/characters/character_brain.h"
#include "framework/idle/economy/currency.h"
#include "framework/idle/economy/idle_data.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/economy/records.h"
#include "framework/idle/stacks/carrying_stacks.h"
#include "framework/idle/stacks/money_earned.h"
#include "framework/idle/stacks/swallowing_stacks.h"
#include "tests/support/carry_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace VornikStudio;
using Testing::CarryFixture;
using Testing::ContentWorld;

// Holds one carrier with its stacks, built anew for each test.
class CarryStacksTest : public testing::Test {
protected:
    CarryFixture carry;
};

TEST_F(CarryStacksTest, AStackForcedPastItsCapacityStaysFullAndTakesNoMore) {
    BaseStack& front = carry.Front();
    for (int i = 0; i < CarryFixture::kFrontCapacity; ++i)
        ASSERT_TRUE(front.TryAddItem(carry.Spawn("chocolate")));
    EXPECT_EQ(front.StackState(), StackStates::Full);
    EXPECT_FALSE(front.TryAddItem(carry.Spawn("chocolate")));

    // Forcing skips the capacity check that has just refused an item.
    ASSERT_TRUE(front.ForceAddItem(carry.Spawn("milk")));
    EXPECT_EQ(front.ItemCount(), CarryFixture::kFrontCapacity + 1);
    EXPECT_EQ(front.StackState(), StackStates::Full) << "full means at least the capacity";
    // Free space is the capacity less the count and may go below zero, so a caller that compares
    // it with exactly zero would miss an overfull stack.
    EXPECT_EQ(front.GetLeftStackSpace(), -1);
    EXPECT_FALSE(front.TryAddItem(carry.Spawn("chocolate")));
    Storage& shelf = CarryFixture::Pile("Shelf");
    carry.SpawnOnto(shelf, "chocolate");
    EXPECT_FALSE(front.TryGettingItemFromStorage(shelf));
    // A refused transfer leaves the item where it was.
    EXPECT_EQ(shelf.ItemCount(), 1);

    // An upgrade of the capacity counts at once.
    carry.Carrier().CharacterProps().PersistData().frontCollectCapacity = 10;
    // No item was added or removed since the stack was full, so the state follows from the current
    // capacity and count.
    EXPECT_EQ(front.StackState(), StackStates::Idle);
    EXPECT_TRUE(front.TryAddItem(carry.Spawn("chocolate")));
}

TEST_F(CarryStacksTest, AWorkersMaxLabelPopsUpWhenItsArmsAreFullAndGoesAgain) {
    Engine::Object& label = ContentWorld::Find("Carrier/Max");
    for (int i = 0; i < CarryFixture::kFrontCapacity; ++i)
        carry.Front().TryAddItem(carry.Spawn("chocolate"));
    EXPECT_TRUE(label.IsActiveSelf());
    carry.run.Step(30); // Half a second.
    EXPECT_GT(label.LocalScale().x, 0.9f);
    // Two seconds have passed in all since the arms became full, and the label has hidden itself
    // although the stack is still full.
    carry.run.Step(90);
    EXPECT_FALSE(label.IsActiveSelf());
}

TEST_F(CarryStacksTest, ALooseItemGoesOnlyOntoAStackThatCollectsItsKind) {
    // Each of these three items fails for a different reason: the front stack does not collect
    // grass, the second is not pickable, and the third already counts as collected.
    ResourceItem& grass = carry.Spawn("grass");
    ResourceItem& lying = carry.Spawn("chocolate");
    lying.pickable = false;
    ResourceItem& taken = carry.Spawn("chocolate");
    taken.SetCurrentState(ResourceItem::State::Collected);

    EXPECT_FALSE(carry.Front().TryAddItem(grass));
    EXPECT_FALSE(carry.Front().TryAddItem(lying));
    EXPECT_FALSE(carry.Front().TryAddItem(taken));
    EXPECT_EQ(carry.Front().ItemCount(), 0);

    // The handler finds the stack by the item's kind, so the grass that the front refused is
    // directed to the back.
    EXPECT_EQ(carry.handler->GetTargetStack(grass), &carry.Stack(StackPlaces::WorkerBack));
    EXPECT_TRUE(carry.Stack(StackPlaces::WorkerBack).TryAddItem(grass));
    EXPECT_EQ(grass.CurrentState(), ResourceItem::State::Collected);
    // Taking an item also moves it in the hierarchy, below the carrier's back, so it travels with
    // the carrier.
    EXPECT_TRUE(grass.GetObject().IsWithin(ContentWorld::Find("Carrier/Back")));
}

TEST_F(CarryStacksTest, DropsTakeTheTopmostItemOfThePilesFirstKind) {
    BaseStack& front = carry.Front();
    ResourceItem& bottom = carry.Spawn("chocolate");
    ResourceItem& middle = carry.Spawn("milk");
    ResourceItem& top = carry.Spawn("chocolate");
    for (ResourceItem* item : {&bottom, &middle, &top})
        ASSERT_TRUE(front.TryAddItem(*item));

    Storage& counter = CarryFixture::Pile("Counter"); // Takes milk, then chocolate.
    // The pile's order of kinds decides first, so the milk leaves from the middle of the stack.
    // Then the upper chocolate goes before the lower one.
    for (const ResourceItem* expected : {&middle, &top, &bottom}) {
        ASSERT_TRUE(carry.handler->TryDropResourceItem(counter));
        // Lets one item settle on the pile before the next is dropped and the last item is
        // compared.
        carry.run.Step(CarryFixture::kFramesToSettle);
        EXPECT_EQ(counter.LastItem(), expected);
    }
    EXPECT_EQ(front.StackState(), StackStates::Empty);
    EXPECT_FALSE(carry.handler->TryDropResourceItem(counter)) << "nothing left to drop";
}

TEST_F(CarryStacksTest, PilesAreAskedOnlyWhenTheyCanTrade) {
    Storage& shelf = CarryFixture::Pile("Shelf");
    Storage& counter = CarryFixture::Pile("Counter");
    EXPECT_FALSE(carry.handler->TryCollectResourceItem(shelf)) << "an empty pile";

    // A pile that takes a kind the stack collects hands out its top item whatever its kind.
    ResourceItem& grass = carry.SpawnOnto(shelf, "grass");
    carry.SpawnOnto(shelf, "chocolate");
    ResourceItem& onTop = carry.SpawnOnto(shelf, "grass");
    EXPECT_TRUE(carry.Front().TryGettingItemFromStorage(shelf));
    // The front refuses loose grass, yet here it takes some, because the kind is matched against
    // the pile and not against the item handed out.
    EXPECT_EQ(carry.Front().ItemsOnTheStack().back(), &onTop);
    EXPECT_EQ(onTop.GetObject().Parent(), &carry.Front().StackTransform());

    counter.SetCapacity(0);
    EXPECT_FALSE(carry.handler->TryDropResourceItem(counter)) << "a full pile";
    EXPECT_EQ(carry.Front().ItemCount(), 1);
    EXPECT_EQ(shelf.ItemCount(), 2);
    // The grass left at the bottom was not touched by the trade.
    EXPECT_EQ(grass.CurrentState(), ResourceItem::State::Idle);
}

TEST_F(CarryStacksTest, FrontProductsAndGarbageAreNeverCarriedTogether) {
    Storage& shelf = CarryFixture::Pile("Shelf");
    carry.SpawnOnto(shelf, "chocolate");
    BaseStack& garbage = carry.Stack(StackPlaces::Garbage);
    // One piece of garbage is the only thing that changes between the refusal and the success
    // below, since the shelf and its chocolate stay the same.
    ASSERT_TRUE(garbage.ForceAddItem(carry.Spawn("garbage")));

    EXPECT_FALSE(carry.Front().TryGettingItemFromStorage(shelf));
    garbage.EraseStacks();
    EXPECT_TRUE(carry.Front().TryGettingItemFromStorage(shelf));
}

TEST_F(CarryStacksTest, GarbageGoesIntoTheBinOnePieceAFrameWhateverItsCapacity) {
    BaseStack& garbage = carry.Stack(StackPlaces::Garbage);
    // Forced, so the four pieces go on whatever the garbage stack's own capacity is.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(garbage.ForceAddItem(carry.Spawn("garbage")));
    Storage& bin = CarryFixture::Pile("Bin");

    ASSERT_TRUE(carry.handler->TryDropResourceItem(bin));
    EXPECT_EQ(garbage.ItemCount(), 3) << "the first piece leaves at once";
    // The first call keeps emptying the stack over the next frames, so a second request in the
    // meantime is turned down.
    EXPECT_FALSE(garbage.TryDropItemToStorage(bin)) << "one emptying at a time";
    carry.run.Step();
    EXPECT_EQ(garbage.ItemCount(), 2);
    // Two pieces are left and one leaves per frame, so three frames are enough to empty the stack
    // and end the emptying.
    carry.run.Step(3);
    EXPECT_EQ(garbage.StackState(), StackStates::Empty);
    // The base type does not show this flag here, so the cast relies on the garbage place holding
    // a GarbageStack.
    EXPECT_FALSE(static_cast<GarbageStack&>(garbage).IsTryingToDropAll());
}

TEST_F(CarryStacksTest, ErasingSendsEveryItemBackToItsPoolAndLowersTheArms) {
    BaseStack& front = carry.Front();
    ResourceItem& chocolate = carry.Spawn("chocolate");
    front.TryAddItem(chocolate);
    front.TryAddItem(carry.Spawn("milk"));

    carry.handler->ClearStacks();
    EXPECT_EQ(front.StackState(), StackStates::Empty);
    // The reference stays usable because a pooled object is switched off, not destroyed.
    EXPECT_FALSE(chocolate.GetObject().IsActive());
    // Comparing addresses shows that the next spawn hands out the same object rather than a new
    // one.
    EXPECT_EQ(&carry.Spawn("chocolate"), &chocolate) << "reused from the pool";
}

TEST(CarStackTest, ACarSwallowsWhatItIsHanded) {
    // The text is added to a list of objects, hence the leading comma. The car has a single stack,
    // at the hand, which collects milk.
    CarryFixture carry(CarryFixture::Setup{.extraObjects = R"(, { "name": "Car", "position": [0, 0, -8], "components": {
        "Character": { "characterType": "Customer" },
        "CustomerBrain": { "characterItem": "characters/carrier" },
        "StackHandler": { "stackGenerators": [{ "stackPlaces": "Hand", "characterType": "Customer",
            "stackTransform": "Car", "collectableItems": ["currencies/milk"] }] } } })"});
    BaseStack& window = ContentWorld::Find("Car").Require<StackHandler>().GetStackByType(StackPlaces::Hand);
    ResourceItem& milk = carry.Spawn("milk");
    ASSERT_TRUE(window.TryAddItem(milk));
    // The item was accepted, yet the stack counts nothing, so it does not fill up.
    EXPECT_EQ(window.ItemCount(), 0);
    // Twenty frames are a third of a second, short of the half second after which the milk is
    // gone; fifteen more pass it.
    carry.run.Step(20);
    EXPECT_TRUE(milk.GetObject().IsActive()) << "still sliding in";
    carry.run.Step(15); // Past half a second.
    EXPECT_FALSE(milk.GetObject().IsActive());
}

// A star and a key, as the lands' progress items are.
template <IProgressToken::Kind kKind>
class Token : public ResourceItem, public IProgressToken {
public:
    // The kind is a template argument, so a star and a key are two separate types, and each has to
    // be registered under its own name.
    Kind TokenKind() const override { return kKind; }
};

TEST(DiamondStackTest, StarsAndKeysAreCreditedOnceAndNeverKept) {
    CarryFixture carry(CarryFixture::Setup{.prepare = [](ContentWorld& run) {
        // Types and item files are set up in this callback, handed to the fixture's constructor,
        // so that they are there before anything is spawned below.
        run.UseGameContent();
        run.types.Add<Token<IProgressToken::Kind::Star>>("TestStar");
        run.types.Add<Token<IProgressToken::Kind::Key>>("TestKey");
        // Builds both item files from one pattern: star becomes the component TestStar with the
        // currency star, and key follows in the same way. The component names have to match the
        // two registrations above.
        for (const std::string_view kind : {"star", "key"})
            run.Write(fmt::format("items/{}.json", kind),
                      fmt::format(R"({{ "name": "Token", "components": {{ "Test{}": {{ "currency": "currencies/{}",
                          "pickable": true, "useCustomItemSize": true, "itemSize": 0.5 }} }} }})",
                                  kind == "star" ? "Star" : "Key", kind));
    }});
    IdleInventory::Instance()->Init();
    auto& diamonds = static_cast<DiamondStack&>(carry.Stack(StackPlaces::Diamond));
    std::vector<IProgressToken::Kind> collected;
    diamonds.onDiamondCollected.Subscribe(carry.handler, [&](IProgressToken::Kind kind) { collected.push_back(kind); });
    ResourceItem& star = carry.Spawn("star");
    ResourceItem& key = carry.Spawn("key");
    const Currency& starKind = *star.currency; // The star itself is gone at the end.

    ASSERT_TRUE(diamonds.TryAddItem(star));
    ASSERT_TRUE(diamonds.TryAddItem(key));
    // Both were accepted, but neither is held.
    EXPECT_EQ(diamonds.ItemCount(), 0);
    carry.run.Step(120); // Two seconds: the star's lift and flight.
    const IdleData& totals = IdleInventory::Data();
    EXPECT_EQ(totals.GetCurrencyAmountBy(starKind), 1);
    // The key can still be read here, since it is inactive in its pool, while the star's currency
    // had to be remembered beforehand.
    EXPECT_EQ(totals.GetCurrencyAmountBy(*key.currency), 1);
    EXPECT_EQ(collected, std::vector{IProgressToken::Kind::Star}) << "for the star alone, named as a star";
    EXPECT_FALSE(key.GetObject().IsActive()) << "back in its pool";
}

TEST(MoneyStackTest, ALooseBillIsCreditedOnceAndNeverKept) {
    CarryFixture carry(CarryFixture::Setup{.prepare = [](ContentWorld& run) { run.UseGameContent(); }});
    IdleInventory::Instance()->Init();
    // Adds up the amounts, so a bill announced twice would show as 6 instead of 3.
    int heard = 0;
    onMoneyEarned().Subscribe(carry.handler, [&](int amount) { heard += amount; });
    ResourceItem& bill = carry.Spawn("money");
    // A bill counts by its value, so this single item is worth 3.
    bill.value = 3;

    // Hands the bill's collider to the handler directly, in place of a contact found by physics.
    carry.handler->SearchPickableItems(bill.GetObject().Add<Engine::SphereCollider>());
    BaseStack& money = carry.Stack(StackPlaces::Money);
    EXPECT_EQ(money.ItemCount(), 0);
    // Cleared as soon as the bill is taken, while the credit is checked after it has settled.
    EXPECT_FALSE(bill.pickable);
    carry.run.Step(CarryFixture::kFramesToSettle);
    EXPECT_EQ(IdleInventory::TotalMoney(), 3);
    EXPECT_EQ(heard, 3);
    EXPECT_FALSE(bill.GetObject().IsActive()) << "back in its pool";
    EXPECT_EQ(money.StackState(), StackStates::Empty);
}

} // namespace
