/*
 * Runs a table of four through seating, eating, tipping, getting up and clearing, on simulated
 * time. The fixture sets references, loads and initialises the table before it subscribes its two
 * counters, and the tests then seat guests through the chairs' own signals and step frames. The
 * products on the table set the length of a meal and the garbage it leaves; taking the last piece
 * of garbage makes the table clean again.
 */
#include "game/world/cafe/table.h"

#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/storages/storage.h"
#include "game/lands/economy_manager.h"
#include "game/lands/table_manager.h"
#include "game/world/cafe/chair.h"
#include "game/world/cafe/table_garbage_storage.h"
#include "game/world/storages/money_storage.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;

constexpr float kFrame = 1.0f / 60;

// An open table for four from the game's own template, on its own in a land with a table manager and no sleeping.
class TableTest : public testing::Test {
protected:
    TableTest() {
        run.UseGameContent();
        run.WriteBoughtBuildings({"test_table"});
        run.Load(R"([
            { "name": "IdleInventory", "template": "managers/idle_inventory" },
            { "name": "Land", "components": { "TableManager": {} } },
            { "name": "Table", "template": "buildings/table", "components": { "Table": { "buildingItem": "test_table" } } }
        ])");
        IdleInventory::Instance()->Init();
        table = &ContentWorld::Find("Table").Require<Table>();
        manager = &ContentWorld::Find("Land").Require<TableManager>();
        table->SetReferences();
        table->LoadData();
        manager->SetReferences();
        table->Initialize();
        run.Step();
        manager->onTablesUpdated.Subscribe(&watcher, [this] { ++tableUpdates; });
        Table::onPlayerCleanedTable().Subscribe(&watcher, [this] { ++playerCleanings; });
    }

    // Seats guests from chair 0 up. Each chair is marked taken before its signal goes out, so a
    // listener that looks at the chair finds it occupied; at() throws if more guests are asked for
    // than there are chairs.
    void Seat(int chairs) {
        for (int index = 0; index < chairs; ++index) {
            Chair& chair = *table->chairs.at(static_cast<std::size_t>(index));
            chair.isAvailable = false;
            chair.onCustomerSit(chair);
        }
    }

    // Adding 0.5 rounds to the nearest frame, since the float quotient may fall just under a whole
    // number: 7.65 s gives 459 frames, not 458.
    void RunFor(float seconds) { run.Step(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
    int Tips() const { return table->moneyStorage->TotalValue(); }
    int Garbage() const { return table->garbageStorage->ItemCount(); }

    ContentWorld run;
    Table* table = nullptr;
    TableManager* manager = nullptr;
    Tracked watcher;
    int tableUpdates = 0;
    int playerCleanings = 0;
};

TEST_F(TableTest, TheWholeTableEatsOneProductAPeriodTipsForEachThenLeavesAPieceOfGarbageEach) {
    table->chocolateStorage->GenerateItem(3);
    RunFor(1);
    ASSERT_EQ(table->chocolateStorage->ItemCount(), 3);
    const Quat restRotation = table->chairs[0]->GetObject().Rotation();

    Seat(3);
    // Ten seconds is longer than the 7.25 s a full table needs for its first product, so waiting
    // alone starts nothing.
    RunFor(10);
    EXPECT_FALSE(table->IsTableStartedEating()) << "a table never eats with an empty chair";
    EXPECT_EQ(table->Occupancy(), TableOccupancy::PartiallySeated);

    Seat(4); // The fourth guest; the first three stay seated.
    // No frame is stepped since the seating: the meal starts inside the last chair's signal.
    ASSERT_TRUE(table->IsTableStartedEating());
    EXPECT_EQ(Tips(), 0);
    const int tip = EconomyManager::kMissingPrice; // This land has no price table.
    // Settling in (2.25 s) and one eating period (5 s) for each product, with room for the bills' flight.
    RunFor(7.25f + 0.4f);
    EXPECT_EQ(Tips(), tip);
    RunFor(5);
    EXPECT_EQ(Tips(), 2 * tip);
    RunFor(5);
    EXPECT_EQ(Tips(), 3 * tip);
    EXPECT_EQ(Garbage(), 0) << "the guests take their time to get up";
    EXPECT_FALSE(table->isDirty);

    // Three products end at 2.25 + 3 * 5 = 17.25 s and the clock stands at 17.65 s. Getting up
    // takes another 2.25 s, to 19.5 s, and this run reaches 19.9 s.
    RunFor(2.25f);
    EXPECT_EQ(Garbage(), 3);
    EXPECT_TRUE(table->isDirty);
    EXPECT_FALSE(table->IsTableStartedEating());
    EXPECT_EQ(table->Occupancy(), TableOccupancy::Empty);
    for (const Ref<Chair>& chair : table->chairs)
        EXPECT_TRUE(chair->isAvailable);
    RunFor(0.5f);
    const float turn = DegreesBetween(table->chairs[0]->GetObject().Rotation(), restRotation);
    EXPECT_GE(turn, Table::kMinChairTurn - 0.1f);
    EXPECT_LE(turn, Table::kMaxChairTurn + 0.1f);

    // The player clears it piece by piece; the last piece cleans the table.
    TableGarbageStorage& pile = *table->GetGarbageStorage();
    const int updatesBefore = tableUpdates;
    // The last argument tells a player's taking from a worker's: with false, the same clearing
    // leaves playerCleanings alone.
    pile.TakeLastItem(nullptr, 0, 0, true);
    pile.TakeLastItem(nullptr, 0, 0, true);
    EXPECT_TRUE(table->isDirty);
    pile.TakeLastItem(nullptr, 0, 0, true);
    EXPECT_FALSE(table->isDirty);
    EXPECT_EQ(playerCleanings, 1);
    EXPECT_EQ(tableUpdates, updatesBefore + 1);
    RunFor(0.5f);
    EXPECT_LT(DegreesBetween(table->chairs[0]->GetObject().Rotation(), restRotation), 0.1f);
}

TEST_F(TableTest, AMealWithNothingEatenLeavesTheTableCleanAndFree) {
    Seat(4);
    RunFor(2.25f + 2.25f + 0.2f);
    EXPECT_FALSE(table->IsTableStartedEating());
    EXPECT_FALSE(table->isDirty) << "with nothing to clear, a dirty table could never be cleaned";
    EXPECT_EQ(Garbage(), 0);
    Object* chair = nullptr;
    ISeatingTable* found = nullptr;
    EXPECT_TRUE(manager->GetAvailableTableAndChair(chair, found));
}

TEST_F(TableTest, AWorkerClearingTheGarbageCleansTheTableWithoutCountingForThePlayer) {
    table->chocolateStorage->GenerateItem(1);
    RunFor(1);
    Seat(4);
    // One product adds one period of 5 s, and four guests leave one piece of garbage: it is
    // counted by product, not by guest.
    RunFor(2.25f + 5 + 2.25f + 0.2f);
    ASSERT_EQ(Garbage(), 1);
    table->GetGarbageStorage()->TakeLastItem(nullptr, 0, 0, false);
    EXPECT_FALSE(table->isDirty);
    EXPECT_EQ(playerCleanings, 0);
}

} // namespace
