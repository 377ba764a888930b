/*
 * Fills a small output pile with sheaves and checks their heights, the pile's state and what it
 * refuses or gives back. Adding starts a routine in which the item flies for a quarter of a
 * second, so tests run frames before they look at landed items. One test looks during the flight
 * on purpose, because booked room and landed items are counted differently.
 */
#include "framework/idle/storages/storage.h"

#include "engine/scene/object.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace VornikStudio;

constexpr int kLandingFrames = 30; // Longer than the quarter second an item flies.

// A pile of three that books room for items still in the air, and a few sheaves of two heights.
class StorageTest : public testing::Test {
protected:
    // The pile is initialized after the load and before any test adds to it. The copies of Thin
    // are found as Thin1 to Thin3, each 0.2 high, and Thick is 0.3 high.
    StorageTest() {
        run.Write("currencies/grass.json", R"({ "type": "Currency", "id": "grass" })");
        run.Load(R"([
            { "name": "Pile", "components": { "OutputStorage": { "currencies": ["currencies/grass"], "capacity": 3,
                "isUsingPotentialItems": true, "slots": ["Pile/Slot"] } }, "children": [{ "name": "Slot" }] },
            { "name": "Thin", "position": [4, 0, 0], "components": {
                "ResourceItem": { "currency": "currencies/grass", "useCustomItemSize": true, "itemSize": [0.4, 0.2, 0.4] } },
              "copies": [[4, 0, 0], [4, 0, 1], [4, 0, 2]] },
            { "name": "Thick", "position": [4, 0, 3], "components": {
                "ResourceItem": { "currency": "currencies/grass", "useCustomItemSize": true, "itemSize": [0.4, 0.3, 0.4] } } }
        ])");
        pile = &Testing::ContentWorld::Find("Pile").Require<OutputStorage>();
        pile->Initialize();
        for (const char* name : {"Thin1", "Thin2", "Thin3", "Thick"})
            items[name] = &Testing::ContentWorld::Find(name).Require<ResourceItem>();
    }

    // Found by name before they move into the pile, where their paths change.
    ResourceItem& Item(const std::string& name) { return *items.at(name); }

    // Returns while the item is still on its way: the pile runs the routine over the coming
    // frames.
    void Add(ResourceItem& item) { pile->Start(pile->AddItem(item, 0.25f, ProduceMethod::JumpOut)); }

    Testing::ContentWorld run;
    OutputStorage* pile = nullptr;
    std::map<std::string, ResourceItem*> items;
};

TEST_F(StorageTest, ItemsStackByTheirOwnHeights) {
    Add(Item("Thin1"));
    Add(Item("Thick"));
    run.Step(kLandingFrames);

    ASSERT_EQ(pile->ItemCount(), 2);
    // Half of 0.2 is 0.1 for the first centre, and 0.2 plus half of 0.3 is 0.35 for the second.
    EXPECT_NEAR(Item("Thin1").GetObject().LocalPosition().y, 0.1f, 1e-4f);
    EXPECT_NEAR(Item("Thick").GetObject().LocalPosition().y, 0.35f, 1e-4f);
    EXPECT_EQ(pile->CurrentState(), Storage::State::Idle);
}

TEST_F(StorageTest, ItemsInFlightCountTowardFullAndAFullPileRefusesMore) {
    Add(Item("Thin1"));
    Add(Item("Thin2"));
    run.Step(kLandingFrames);
    Add(Item("Thin3"));
    // A single frame starts the flight without finishing it. Two landed and one booked make three,
    // the capacity, while the item count stays at two.
    run.Step();
    EXPECT_TRUE(pile->IsFull()) << "the third is still in the air";
    EXPECT_EQ(pile->ItemCount(), 2);

    // Offered while the last place is only booked, so it is the booking that turns it away.
    Add(Item("Thick"));
    run.Step(kLandingFrames);
    EXPECT_EQ(pile->ItemCount(), 3);
    EXPECT_EQ(pile->CurrentState(), Storage::State::Full);
    EXPECT_EQ(Item("Thick").GetObject().Parent(), nullptr) << "a refused item stays where it was";

    ResourceItem* taken = pile->TakeLastItem();
    EXPECT_EQ(taken, &Item("Thin3"));
    // One free place is enough to leave Full, and the state goes to Idle because two items remain.
    EXPECT_EQ(pile->CurrentState(), Storage::State::Idle);
    EXPECT_FALSE(pile->IsFull());
}

TEST_F(StorageTest, APileEmptiedByTakesSaysSoAndPeeksAtNothing) {
    Add(Item("Thin1"));
    run.Step(kLandingFrames);
    // Peeking leaves the item in place, as the take that follows returns the same one.
    EXPECT_EQ(pile->PeekLastItem(), &Item("Thin1"));
    EXPECT_EQ(pile->TakeLastItem(), &Item("Thin1"));
    EXPECT_EQ(pile->CurrentState(), Storage::State::Empty);
    EXPECT_EQ(pile->PeekLastItem(), nullptr);
    EXPECT_EQ(pile->TakeLastItem(), nullptr);
}

} // namespace
