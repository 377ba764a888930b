/*
 * Checks how garbage work at a café table is found, claimed, carried out and released. The fixture
 * prepares the table while the worker manager is still inactive, so each test decides when work
 * begins by calling StartWorkers. From then on the pile's claim ties the worker to the table: the
 * task search passes over a claimed pile, and the claim ends when the job is done or the worker
 * requests another task. Two of the tests change the pile and the dirt flag directly to reach
 * states in between.
 */
#include "engine/scene/object.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/stacks/stack_handler.h"
#include "game/customers/cleaning/table_dirt_handler.h"
#include "game/workers/cafe_side_worker.h"
#include "game/workers/worker_manager.h"
#include "game/world/cafe/table.h"
#include "game/world/cafe/table_garbage_storage.h"
#include "tests/game/start_buildings.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;

constexpr int kFramesPerSecond = 60;

// An open table left dirty with two pieces of garbage on it, the bin across the floor, and one café worker.
class GarbageWorkersTest : public testing::Test {
protected:
    GarbageWorkersTest() {
        run.UseGameContent();
        run.Load(R"([
            { "name": "IdleInventory", "template": "managers/idle_inventory" },
            { "name": "ProgressCircleHandler", "template": "ui/progress/progress_circle_handler" },
            { "name": "Ground", "components": { "NavFloor": { "size": [30, 30] } } },
            { "name": "Table", "template": "buildings/table", "position": [5, 0, 4],
              "components": { "Table": { "buildingItem": "customers/cleaning/showcase_items#showcase_table" } },
              "children": [{ "name": "Dirt", "template": "customers/cleaning/table_dirt" }] },
            { "name": "Bin", "template": "piles/trash", "position": [-5, 0, 4] },
            { "name": "Garbage", "template": "items/garbage", "position": [0, 0, 12], "copies": [[0, 0, 12], [1, 0, 12]] },
            { "name": "Workers", "active": false, "components": { "WorkerManager": {
                "cafeIdleSpot": "Workers/Idle",
                "workerTaskHandler": { "trashStorage": "Bin", "garbageStorages": ["Table/Objects/Garbage"] } } },
              "children": [{ "name": "Idle", "position": [0, 0, -6] }] },
            { "name": "CafeWorker", "template": "workers/cafe_worker", "position": [0, 0, -6] }
        ])");
        // Set before the table and its dirt are initialized below; a cleaning time of 1 keeps the
        // wipe well inside the 20 seconds the first test runs.
        RemoteConfigData::Configs().tableCleaningConfigs = {.isActive = true, .tableCleaningTime = 1};
        IdleInventory::Instance()->Init();
        table = &ContentWorld::Find("Table").Require<Table>();
        pile = &ContentWorld::Find("Table/Objects/Garbage").Require<TableGarbageStorage>();
        dirt = &ContentWorld::Find("Table/Dirt").Require<TableDirtHandler>();
        // The building is started first, then the pile and the dirt are each tied to this table,
        // all before the first frame runs.
        Testing::StartBuildings({table});
        pile->Initialize(*table);
        dirt->Initialize(*table);
        run.Step();
        dirt->SetDirty();
        // The two entries in the scene's copies list become Garbage1 and Garbage2.
        for (const char* name : {"Garbage1", "Garbage2"})
            pile->AddItem(ContentWorld::Find(name).Require<ResourceItem>());
        manager = &ContentWorld::Find("Workers").Require<Game::WorkerManager>();
        worker = &ContentWorld::Find("CafeWorker").Require<CafeSideWorker>();
    }

    // Runs a single frame after activation, which is enough for the worker to hold its task and
    // the pile its claim; the tests check both straight away.
    void StartWorkers() {
        ContentWorld::Find("Workers").SetActive(true);
        run.Step();
    }

    // Owns the scene; the pointers below only borrow from it and are filled in once the
    // constructor has loaded it.
    ContentWorld run;
    Table* table = nullptr;
    TableGarbageStorage* pile = nullptr;
    TableDirtHandler* dirt = nullptr;
    Game::WorkerManager* manager = nullptr;
    CafeSideWorker* worker = nullptr;
};

TEST_F(GarbageWorkersTest, AWorkerClearsAndWipesADirtyTableAndTakesTheGarbageToTheBin) {
    StartWorkers();
    EXPECT_EQ(worker->CurrentTaskName(), "Carry_garbage");
    EXPECT_EQ(pile->Claimer(), worker) << "no other worker is sent to it";

    // 20 * 60 = 1200 frames, covering the walk to the table, the wipe and the trip to the bin.
    run.Step(20 * kFramesPerSecond);
    EXPECT_EQ(pile->ItemCount(), 0);
    EXPECT_FALSE(dirt->isDirty);
    EXPECT_TRUE(worker->stackHandler->GetStackByType(StackPlaces::Garbage).IsEmpty()) << "all of it went in the bin";
    EXPECT_FALSE(pile->IsClaimed());
    EXPECT_EQ(worker->CurrentTaskName(), "None");
    EXPECT_TRUE(run.TakeErrors().empty());
}

TEST_F(GarbageWorkersTest, OnlyAnOpenUnclaimedTableWithDirtOrGarbageGivesGarbageWork) {
    StartWorkers();
    WorkerTaskHandler& handler = manager->TaskHandler();
    EXPECT_EQ(handler.SearchAvailableCafeTasks(), "None") << "claimed by the worker already on its way";

    // No frame runs from here on, so the worker cannot claim the pile again between searches.
    // Searching takes no claim itself, which is why the next search can still find the same table.
    pile->ResetClaimStatus();
    EXPECT_EQ(handler.SearchAvailableCafeTasks(), "Carry_garbage");
    while (pile->ItemCount() > 0)
        pile->TakeLastItem();
    EXPECT_EQ(handler.SearchAvailableCafeTasks(), "Carry_garbage") << "dirty with no garbage";
    dirt->isDirty = false;
    EXPECT_EQ(handler.SearchAvailableCafeTasks(), "None") << "clean and empty";
}

TEST_F(GarbageWorkersTest, AGarbageTaskLeftHalfWayReleasesItsClaimAtTheNextRequest) {
    StartWorkers();
    ASSERT_EQ(pile->Claimer(), worker);
    // The player clears the table meanwhile; whatever the worker does next, it no longer holds the table.
    while (pile->ItemCount() > 0)
        pile->TakeLastItem();
    dirt->isDirty = false;
    // Called with no frame in between, so the release and the empty search both happen inside this
    // request.
    worker->RequestWorkerTask();
    EXPECT_EQ(worker->CurrentTaskName(), "None");
    EXPECT_FALSE(pile->IsClaimed());
}

} // namespace
