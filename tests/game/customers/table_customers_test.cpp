/*
 * Follows the guests of the café from the counter to a table and back to their pool, and checks
 * the rules that pace them. Some tests call static functions with plain numbers. Others use the
 * shared counter and table fixture, where a guest sells through only when there is stock and a
 * worker, and leaves its queue slot only when it has a chair. The last test loads its own scene to
 * compare two spawner types as their object is shown and hidden.
 */
#include "game/customers/table_customer.h"

#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/stacks/stack_handler.h"
#include "framework/idle/storages/storage.h"
#include "game/customers/plommi_table_customer_spawner.h"
#include "game/customers/queue_handler.h"
#include "game/customers/table_customer_spawner.h"
#include "game/lands/economy_manager.h"
#include "game/lands/table_manager.h"
#include "game/world/cafe/table.h"
#include "game/world/cafe/table_garbage_storage.h"
#include "game/world/stands/selling_stand.h"
#include "game/world/storages/money_storage.h"
#include "tests/game/customers/counter_and_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace {

using namespace Game;
using Testing::ContentWorld;
using Testing::CounterAndTableScene;
using Testing::TableCustomersTest;
using Testing::ZoneVisitor;

constexpr float kFrame = 1.0f / 60;

TEST(TableCustomerSpawnerTest, TheQueueGrowsAndThePausesShrinkWithTheOpenTables) {
    struct Row {
        int tables, slots, length, pauses;
    };
    // The lengths fit 4 plus 2 a table, 9 tables giving 22; three tables would make 10, but with
    // ten slots the answer is 8. The pauses fit 6 less half the tables rounded up: 3 tables give 6
    // - 2 = 4.
    for (const Row row : {Row{0, 10, 4, 6}, Row{1, 10, 6, 5}, Row{3, 8, 8, 4}, Row{9, 30, 22, 1}, Row{11, 30, 26, 0}}) {
        EXPECT_EQ(TableCustomerSpawner::TargetQueueLength(row.tables, row.slots), row.length) << row.tables;
        EXPECT_EQ(TableCustomerSpawner::PauseSteps(row.tables), row.pauses) << row.tables;
    }
}

// Each look keeps a pool as large as the most guests it ever had out at once, so the next guest wears a look that the
// fewest wear now; a tie is drawn.
TEST(TableCustomerSpawnerTest, TheNextGuestWearsALeastWornLook) {
    const ContentWorld run; // For the game's random numbers.
    std::set<std::size_t> drawn;
    // Looks 0 and 2 are worn twice, 1 and 3 once, so only 1 and 3 may be drawn. With 200 draws it
    // is all but certain that both turn up.
    for (int draw = 0; draw < 200; ++draw)
        drawn.insert(CustomerLooks::LeastWornLook(4, {0, 0, 1, 2, 2, 3}));
    EXPECT_EQ(drawn, (std::set<std::size_t>{1, 3}));
    EXPECT_EQ(CustomerLooks::LeastWornLook(3, {0, 1, 2, 0, 2}), 1u);
    EXPECT_EQ(CustomerLooks::LeastWornLook(1, {}), 0u);
}

TEST_F(TableCustomersTest, GuestsQueueBuyWhileTheCounterIsWorkedAndPayThenTheQueueMovesUp) {
    run.Step();
    EXPECT_EQ(Queued(), 1) << "the first guest comes at once";
    // Stops just short of the pause's end. Guests are due at about 0, 2.5 and 5 s, so the third
    // comes within the 3 s allowed below.
    run.Step(static_cast<int>(2.4f / kFrame), kFrame);
    EXPECT_EQ(Queued(), 1) << "one table: 2.5 s between guests";
    ASSERT_TRUE(RunUntil([this] { return Queued() == 3; }, 3));
    ASSERT_TRUE(RunUntil([this] { return Front().GetStateMachine().CurrentStateKey() == "OnSellingStand"; }, 15));

    // Neither stock alone nor a worker alone sells anything.
    run.Step(60, kFrame);
    EXPECT_TRUE(Front().stackHandler->Stacks().front()->IsEmpty());
    counter->chocolateStorage->GenerateItem(4);
    run.Step(60, kFrame);
    EXPECT_EQ(counter->chocolateStorage->ItemCount(), 4);

    // Held by reference because Front() means another guest once this one has left the queue.
    TableCustomer& first = Front();
    WorkTheCounter();
    ASSERT_TRUE(RunUntil([&] { return counter->chocolateStorage->ItemCount() == 3; }, 1));
    ASSERT_TRUE(RunUntil([this] { return counter->moneyOutputStorage->ItemCount() > 0; }, 1));
    // The first orders are of one item; each pays the missing price in bills of one.
    ASSERT_TRUE(RunUntil([&] { return first.DataPool().queueIndex == TableCustomerDataPool::kLeftQueueIndex; }, 1));
    ASSERT_TRUE(
        RunUntil([this] { return dynamic_cast<MoneyStorage&>(*counter->moneyOutputStorage).TotalValue() >= 5; }, 1));
    EXPECT_EQ(first.GetStateMachine().CurrentStateKey(), "OnGoToTable");
    EXPECT_NE(spawner->FindCustomerOnTargetIndex(0), nullptr) << "the guest behind moves up to the front";
    EXPECT_NE(spawner->FindCustomerOnTargetIndex(0), &first);

    // Four guests fill the table, eat, and leave for the pool.
    ASSERT_TRUE(RunUntil([this] { return table->IsTableStartedEating(); }, 40));
    EXPECT_EQ(table->SeatedCustomerCount(), 4);
    EXPECT_EQ(first.GetStateMachine().CurrentStateKey(), "OnTable");
    EXPECT_EQ(table->chocolateStorage->ItemCount(), 4) << "each guest put its bar on the table";
    EXPECT_TRUE(first.DataPool().customerBackgroundImage->IsActive()) << "a seated guest keeps its bubble for emotes";
    EXPECT_FALSE(first.DataPool().requiredChocoBackground->IsActive()) << "but not its order";
    ASSERT_TRUE(RunUntil([&] { return first.GetStateMachine().CurrentStateKey() == "OnGoToExit"; }, 60));
    EXPECT_FALSE(first.DataPool().customerBackgroundImage->IsActive());
    ASSERT_TRUE(RunUntil([&] { return !first.GetObject().IsActive(); }, 60))
        << "it walks out and goes back to the pool";
    EXPECT_TRUE(table->isDirty);
    EXPECT_EQ(table->garbageStorage->ItemCount(), 4);
}

TEST_F(TableCustomersTest, AGuestGoesBackToThePoolEmptyHandedWhateverTheTableRefused) {
    run.Step();
    TableCustomer& guest = Front();
    counter->chocolateStorage->GenerateItem(1);
    run.Step(60, kFrame);
    // Puts the bar straight into the guest's hand without a sale, so that it is removed while
    // still carrying.
    ASSERT_TRUE(guest.stackHandler->TryCollectResourceItem(*counter->chocolateStorage));
    spawner->RemoveCustomer(guest);
    EXPECT_FALSE(guest.GetObject().IsActive());
    EXPECT_FALSE(guest.stackHandler->IsCarryingAt(StackPlaces::Hand)) << "or it would come back holding the bar";
}

TEST_F(TableCustomersTest, WithNoFreeChairTheFrontGuestKeepsItsSlotUntilATableFreesOne) {
    table->isDirty = true; // Nobody may sit.
    counter->chocolateStorage->GenerateItem(2);
    WorkTheCounter();
    // Asks for the queue's count first, so that Front() is called only when somebody is queued.
    ASSERT_TRUE(
        RunUntil([this] { return Queued() >= 1 && Front().GetStateMachine().CurrentStateKey() == "OnGoToTable"; }, 20));
    TableCustomer& waiting = Front();
    run.Step(120, kFrame);
    EXPECT_EQ(&Front(), &waiting) << "it holds the front slot, and the queue behind it waits";
    EXPECT_EQ(waiting.DataPool().queueIndex, 0);
    const TableCustomerDataPool& bubble = waiting.DataPool();
    EXPECT_TRUE(bubble.noSeatBubble->IsActive()) << "its bubble says that no chair is free";
    EXPECT_FALSE(bubble.requiredChocoBackground->IsActive()) << "in place of the order it has been served";

    // Raises the cleaning event directly. The checks right after it run with no frame between, so
    // the guest must get its chair and give up its slot within the call.
    table->GetGarbageStorage()->onTableCleaned(true);
    EXPECT_EQ(waiting.DataPool().queueIndex, TableCustomerDataPool::kLeftQueueIndex);
    EXPECT_NE(spawner->FindCustomerOnTargetIndex(0), &waiting);
    // Half a second on its way is enough for the bubble to go.
    run.Step(30, kFrame);
    EXPECT_FALSE(bubble.customerBackgroundImage->IsActive()) << "a guest on its way to a chair puts its bubble away";
}

// The second land's spawner starts a round of guests whenever its object is shown, with no call from the counter; the
// first land's waits for the counter's call. Hiding the object ends a round midway, and showing it again starts one.
TEST(PlommiTableCustomerSpawnerTest, GuestsComeEachTimeTheSpawnerIsShown) {
    for (const std::string_view type : {"TableCustomerSpawner", "PlommiTableCustomerSpawner"}) {
        SCOPED_TRACE(type);
        ContentWorld run;
        run.UseGameContent();
        run.WriteBoughtBuildings({"test_counter", "test_table"});
        run.Load(CounterAndTableScene(type, false));
        IdleInventory::Instance()->Init();
        ContentWorld::Find("Land").Require<TableManager>().SetReferences();
        Object& guests = ContentWorld::Find("Counter/Objects/Customers");
        const QueueHandler& queue = guests.Require<QueueHandler>();
        // Only this type is expected to start on being shown; the other ends its turn after the
        // first check.
        const bool comesByItself = type == "PlommiTableCustomerSpawner";

        guests.SetActive(true);
        run.Step(2, kFrame);
        EXPECT_EQ(queue.OccupiedQueueCount(), comesByItself ? 1 : 0) << "shown with no call";
        if (!comesByItself)
            continue;
        guests.SetActive(false); // Midway through the round, as the first pause runs.
        run.Step(2, kFrame);
        guests.SetActive(true);
        run.Step(2, kFrame);
        // The guest of the first round kept its slot while the object was hidden, so this is 1 +
        // 1. Two frames are far too short for an ordinary pause to have run out.
        EXPECT_EQ(queue.OccupiedQueueCount(), 2) << "shown again, the next guest comes at once";
    }
}

} // namespace
