// A café of one open counter and one open table, with a stand-in player, for the tests of table guests and VIPs.
#pragma once

#include "framework/idle/economy/idle_inventory.h"
#include "game/customers/queue_handler.h"
#include "game/customers/table_customer.h"
#include "game/customers/table_customer_spawner.h"
#include "game/lands/table_manager.h"
#include "game/world/cafe/table.h"
#include "game/world/stands/selling_stand.h"
#include "tests/framework/idle/zone_visitor.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Testing {

using namespace Game;

// An open counter with three queue slots and one open table for four, in a land with no price table. The counter's
// guests come from `spawner`; `guestsShown` says whether the counter's guests' object starts shown.
inline std::string CounterAndTableScene(std::string_view spawner = "TableCustomerSpawner", bool guestsShown = true) {
    std::string scene = R"([
            { "name": "IdleInventory", "template": "managers/idle_inventory" },
            { "name": "Land", "components": { "TableManager": {} } },
            { "name": "Floor", "components": { "NavFloor": { "size": [30, 30] } } },
            { "name": "Exit", "position": [8, 0, -8] },
            { "name": "VipExit", "position": [6, 0, -4] },
            { "name": "Counter", "template": "buildings/chocolate_counter", "position": [0, 0, 5], "rotation": [0, 180, 0],
              "components": { "SellingStand": { "buildingItem": "test_counter" } },
              "overrides": { "Objects/Customers": { "active": SHOWN, "components": {
                  "QueueHandler": { "queueDatas": [{ "position": [1, 0, -2.6] }, { "position": [1, 0, -3.6] },
                                                   { "position": [1, 0, -4.6] }] },
                  "SPAWNER": {
                      "customerOrderHandler": { "requestTypeAmounts": [{ "soldItemType": "Melvra",
                                                                        "requestedAmount": { "minAmount": 1, "maxAmount": 2 } }] },
                      "queueHandler": ".:QueueHandler", "sellingStand": "/Counter:SellingStand",
                      "customerInputStorage": "/Counter/Objects/Products:InputStorage",
                      "customerOutputStorage": "/Counter/Objects/Money:MoneyStorage",
                      "exitPoint": "/Exit", "vipFirstExitPoint": "/VipExit", "customerTemplates": ["customers/customer_1"] } } } } },
            { "name": "Table", "template": "buildings/table", "position": [-5, 0, 2],
              "components": { "Table": { "buildingItem": "test_table" } } }
        ])";
    scene.replace(scene.find("SHOWN"), 5, guestsShown ? "true" : "false");
    scene.replace(scene.find("SPAWNER"), 7, spawner);
    return scene;
}

// The scene above, opened. A visitor stands in for the player.
class TableCustomersTest : public testing::Test {
protected:
    // A test may open the café with more in it.
    explicit TableCustomersTest(const std::string& scene = CounterAndTableScene()) {
        run.UseGameContent();
        run.WriteBoughtBuildings({"test_counter", "test_table"});
        run.Load(scene);
        IdleInventory::Instance()->Init();
        counter = &ContentWorld::Find("Counter").Require<SellingStand>();
        table = &ContentWorld::Find("Table").Require<Table>();
        for (Building* building : {static_cast<Building*>(counter), static_cast<Building*>(table)}) {
            building->SetReferences();
            building->LoadData();
        }
        ContentWorld::Find("Land").Require<TableManager>().SetReferences();
        counter->Initialize();
        table->Initialize();
        visitor = &ZoneVisitor::Create();
        spawner = &ContentWorld::Find("Counter/Objects/Customers").Require<TableCustomerSpawner>();
    }

    bool RunUntil(const std::function<bool()>& condition, float seconds) { return run.RunUntil(condition, seconds); }

    int Queued() const { return spawner->GetQueueHandler().OccupiedQueueCount(); }
    TableCustomer& Front() const { return *spawner->FindCustomerOnTargetIndex(0); }
    void WorkTheCounter() { visitor->MoveTo(counter->OnStandPlace()->GetTransform().Position()); }

    ContentWorld run;
    SellingStand* counter = nullptr;
    Table* table = nullptr;
    TableCustomerSpawner* spawner = nullptr;
    ZoneVisitor* visitor = nullptr;
};

} // namespace Testing
