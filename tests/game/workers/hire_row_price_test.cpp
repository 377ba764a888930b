/*
 * Checks the price a hire row shows while a worker of its kind still waits behind a partly paid
 * hire zone, and again once that zone is unlocked. The fixture loads the manager, the zone and the
 * row switched off, stores the zone's earlier payment, and then wakes the zone and the manager.
 * The test reads the row before and after the unlock by showing it afresh each time.
 */
#include "engine/content/content.h"
#include "framework/core/saves/extra_data_handler.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/economy/zone_records.h"
#include "framework/idle/upgrades/character_hire_view.h"
#include "game/workers/worker_manager.h"
#include "game/world/zones/hire_zone.h"
#include "tests/game/workers/cafe_worker_references.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;

const std::string_view kReferences = Testing::kCafeWorkerReferences;

// A café worker waiting behind its hire zone, which costs as much as the first hire, and a hire row for its kind.
class HireRowPriceTest : public testing::Test {
protected:
    HireRowPriceTest() {
        run.UseGameContent();
        run.Write("IdleReferences.json", kReferences);
        // Workers, Hire and Row start inactive so that the saved payment can be stored before they
        // wake. The manager finds the waiting worker by the path "Hire/CafeWorker", and the row
        // and the manager name the same character item, so renaming either breaks the link the
        // test is about.
        run.Load(R"([
            { "name": "IdleInventory", "template": "managers/idle_inventory" },
            { "name": "Ground", "components": { "NavFloor": { "size": [30, 30] } } },
            { "name": "Counter", "position": [6, 0, 0], "components": { "InputStorage": {
                "currencies": ["currencies/chocolate"], "capacity": 12 } } },
            { "name": "Workers", "active": false, "components": { "WorkerManager": {
                "targetCharacterItems": ["economy/melvra#cafe_worker"],
                "cafeIdleSpot": "Workers/Idle", "cafeWorkerSpawnPoint": "Workers/Door",
                "workersOnScene": ["Hire/CafeWorker"],
                "workerTaskHandler": { "sellingStandStorage": "Counter" } } },
              "children": [{ "name": "Idle", "position": [0, 0, -8] }, { "name": "Door", "position": [-8, 0, -8] }] },
            { "name": "Hire", "template": "zones/hire", "active": false, "position": [0, 0, -4],
              "components": { "WorkerHireMeGenericDropZone": { "isAvailable": true,
                  "zoneData": "workers/hire_zones#cafe_worker", "spawnPosition": [-10, 0, -4] } },
              "children": [{ "name": "CafeWorker", "template": "workers/cafe_worker_hire", "position": [0, 0, 1.6] }] },
            { "name": "Row", "active": false, "components": { "CharacterHireView": {
                "item": { "idleItem": "economy/melvra#cafe_worker" } } } }
        ])");
        IdleInventory::Instance()->Init();
        // The player has paid 40 of the zone's 120 on an earlier visit.
        Shared<ExtraDataHandler>().SaveExtraData("cafe_worker_hire", MoneyDropZoneData{true, false, 40});
        // By now the payment of 40 is stored. The step afterwards lets both woken objects run a
        // frame before the manager is looked up.
        ContentWorld::Find("Hire").SetActive(true);
        ContentWorld::Find("Workers").SetActive(true);
        run.Step();
        manager = &ContentWorld::Find("Workers").Require<Game::WorkerManager>();
    }

    // Switches the row off and on at each call, so the numbers are worked out from the present
    // state of the zone. A price read without this could date from before the unlock.
    static const IdleViewNumbers& Row() {
        Engine::Object& row = ContentWorld::Find("Row");
        row.SetActive(false);
        row.SetActive(true); // A row loads as it shows.
        return *row.Require<CharacterHireView>().View();
    }

    ContentWorld run;
    Game::WorkerManager* manager = nullptr;
};

TEST_F(HireRowPriceTest, AFirstHireCostsWhatTheWaitingWorkersZoneStillLacks) {
    // Reads the stored 40 into the zone, so the row asks for the rest: 120 - 40 = 80.
    ContentWorld::Find("Hire").Require<WorkerHireMeGenericDropZone>().LoadExtraData();
    EXPECT_EQ(Row().Price, 80) << "40 of the 120 lie in the zone already";

    // Unlocking hires the waiting worker, so what the zone lacked no longer sets the price. The
    // row moves on to the next hire at 360, with nothing taken off for the 40.
    ContentWorld::Find("Hire").Require<WorkerHireMeGenericDropZone>().UnlockZone();
    EXPECT_EQ(Row().Price, 360) << "once hired there, the next hire has its own price";
    EXPECT_TRUE(run.TakeErrors().empty());
}

} // namespace
