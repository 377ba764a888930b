/*
 * Runs the game's drive-through and follows its cars from the spawner through the lane to the
 * window and out again. The fixture starts the inventory, the economy and the building in that
 * order, then leaves a player well away from the window. Cars gather by themselves as frames pass;
 * sales also need milkshakes in the storage and the player at the window, which Stock and Serve
 * provide. Results are read from the spawner's list of cars, the stand's storage and the pile of
 * money.
 */
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/items/resource_item.h"
#include "game/customers/cars/car_customer.h"
#include "game/customers/cars/car_spawner.h"
#include "game/customers/queue_handler.h"
#include "game/lands/economy_manager.h"
#include "game/world/items/sellable_item.h"
#include "game/world/stands/selling_stand.h"
#include "game/world/storages/money_storage.h"
#include "tests/framework/idle/zone_visitor.h"
#include "tests/game/start_buildings.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;
using Testing::ZoneVisitor;

constexpr int kMilkshakePrice = 8; // The first level's price in the game settings.
constexpr int kFramesASecond = 60;

// The game's drive-through, open, at the origin: its window's spot lies 1.6 m behind the booth.
class DriveThrough : public testing::Test {
protected:
    DriveThrough() {
        run.UseGameContent();
        // One milkshake and eleven copies lie in a row 30 m off, twelve in all, which bounds what
        // Stock can put on the stand.
        run.Load(R"([
            { "name": "IdleInventory", "template": "managers/idle_inventory" },
            { "name": "Economy", "components": { "EconomyManager": {} } },
            { "name": "DriveThrough", "template": "buildings/drive_through", "components": { "SellingStand": {
                "buildingItem": "buildings/drive_through_items#showcase_drive_through" } } },
            { "name": "Shake", "template": "items/milkshake", "position": [0, 0, 30], "copies": [
                [1, 0, 30], [2, 0, 30], [3, 0, 30], [4, 0, 30], [5, 0, 30], [6, 0, 30], [7, 0, 30], [8, 0, 30],
                [9, 0, 30], [10, 0, 30], [11, 0, 30]] }
        ])");
        // The inventory is ready before the economy initializes, and both before the building
        // starts.
        IdleInventory::Instance()->Init();
        ContentWorld::Find("Economy").Require<EconomyManager>().Initialize();
        stand = &ContentWorld::Find("DriveThrough").Require<SellingStand>();
        Testing::StartBuildings({stand});
        spawner = &ContentWorld::Find("DriveThrough/Objects/Cars").Require<CarSpawner>();
        visitor = &ZoneVisitor::Create();
        run.Step();
    }

    void Stock(int milkshakes) {
        std::vector<CollectableMilkshake*> shakes = FindAll<CollectableMilkshake>();
        // Takes shakes from the front of the list found, and at() throws when more are asked for
        // than exist. Each test stocks once.
        for (int shake = 0; shake < milkshakes; ++shake)
            stand->chocolateStorage->AddItem(*shakes.at(shake));
    }
    void Serve() { visitor->MoveTo(Vec3(0, 0, -1.6f)); }
    void Seconds(float seconds) { run.Step(static_cast<int>(seconds * kFramesASecond)); }
    // Indexes the cars in circulation, not the places in the lane. A car on its way out keeps its
    // entry, so after the front car leaves, Car(1) has queue index 0.
    CarCustomer& Car(int index) const { return *spawner->activeCustomers.at(index); }
    // Sums the pile lying at the stand, which is separate from the inventory's total.
    int Paid() const { return ContentWorld::Find("DriveThrough/Objects/Money").Require<MoneyStorage>().TotalValue(); }

    ContentWorld run;
    SellingStand* stand = nullptr;
    CarSpawner* spawner = nullptr;
    ZoneVisitor* visitor = nullptr;
};

TEST_F(DriveThrough, EightCarsComeOneToThreeSecondsApartAndQueueInTurn) {
    EXPECT_EQ(spawner->activeCustomers.size(), 1u) << "the first at once, for a stand that starts open";
    // 0.9 s is below the shortest gap of one second. With the next 2.2 s it makes 3.1 s, past the
    // longest gap of three, so a second car must have come.
    Seconds(0.9f);
    EXPECT_EQ(spawner->activeCustomers.size(), 1u);
    Seconds(2.2f);
    EXPECT_GE(spawner->activeCustomers.size(), 2u);
    // Seven gaps of at most three seconds take 21 s, which leaves the last car time to drive up.
    Seconds(30);
    ASSERT_EQ(spawner->activeCustomers.size(), 8u);
    const QueueHandler& lane = ContentWorld::Find("DriveThrough/Objects/Cars").Require<QueueHandler>();
    EXPECT_TRUE(lane.IsQueueFull());
    for (int car = 0; car < 8; ++car) {
        EXPECT_EQ(Car(car).carDataPool.queueIndex, car);
        // Squared metres: each car stands within 0.4 m of its slot.
        EXPECT_LT(SquaredDistance(Car(car).GetObject().Position(), Car(car).carDataPool.queueData.position), 0.16f);
    }
    EXPECT_EQ(Car(0).currentState, "OnSellingStand") << "nobody serves, so the front car waits at the window";
}

TEST_F(DriveThrough, TheFrontCarBuysWhileServedPaysForEachAndTheLaneMovesUpAsItLeaves) {
    Seconds(8); // The first car has the whole lane to drive up.
    Stock(6);
    CarCustomer& front = Car(0);
    // Sales are measured as a difference from this count, so the test need not assume how many the
    // storage holds.
    const int pileBefore = stand->chocolateStorage->ItemCount();
    EXPECT_EQ(front.currentState, "OnSellingStand");
    Seconds(3);
    EXPECT_EQ(stand->chocolateStorage->ItemCount(), pileBefore) << "nothing is sold with nobody at the window";

    Serve();
    // Runs frame by frame until the front car changes state, for at most 300 frames, so a car that
    // never leaves ends in the assertion below instead of a hang.
    for (int frame = 0; frame < 5 * kFramesASecond && front.currentState == "OnSellingStand"; ++frame) {
        EXPECT_EQ(Car(1).carDataPool.queueIndex, 1) << "the cars behind wait while the front one buys";
        run.Step();
    }
    ASSERT_EQ(front.currentState, "OnGoToExit");
    const int bought = pileBefore - stand->chocolateStorage->ItemCount();
    EXPECT_GE(bought, 1);
    EXPECT_LE(bought, 3);
    EXPECT_EQ(Car(1).carDataPool.queueIndex, 0) << "they move up as soon as it drives off";
    // Gives the payment time to land on the pile. A car that bought two leaves 2 * 8 = 16.
    Seconds(1);
    EXPECT_EQ(Paid(), bought * kMilkshakePrice);
}

TEST_F(DriveThrough, ACarAtTheEndOfTheWayOutIsReplacedAtTheEndOfTheLane) {
    // At up to three shakes a car, eleven serve at least four cars, enough for some to drive the
    // whole way out.
    Stock(11);
    Serve();
    Seconds(40);
    EXPECT_EQ(spawner->activeCustomers.size(), 8u) << "never more than eight in circulation";
    EXPECT_GT(Paid(), 0);
    // No car may be found within 0.4 m of the last point, because a car that reaches it is taken
    // out of the list.
    const std::vector<Vec3> route = spawner->ExitRoute();
    for (const Ref<CarCustomer>& car : spawner->activeCustomers)
        EXPECT_GT(SquaredDistance(car->GetObject().Position(), route.back()), 0.16f) << "gone once at the last point";
}

TEST_F(DriveThrough, AClosingStandTakesItsCarsAwayAndFreesTheirSlots) {
    Seconds(4);
    // A copy, because closing the stand empties the spawner's own list and the cars must still be
    // checked afterwards.
    std::vector<Ref<CarCustomer>> cars = spawner->activeCustomers;
    ASSERT_FALSE(cars.empty()) << "no car came to be taken away";
    ContentWorld::Find("DriveThrough").SetActive(false);
    EXPECT_TRUE(spawner->activeCustomers.empty());
    // Passes for a car that was destroyed as well as for one that is only switched off.
    for (const Ref<CarCustomer>& car : cars)
        EXPECT_FALSE(car && car->GetObject().IsActive());

    // Opened again, the lane fills from the front, not from where the old cars were.
    ContentWorld::Find("DriveThrough").SetActive(true);
    // Spawning is started by hand after reopening, and one frame later the first car is there.
    spawner->StartSpawn();
    run.Step();
    ASSERT_EQ(spawner->activeCustomers.size(), 1u);
    EXPECT_EQ(Car(0).carDataPool.queueIndex, 0);
    // An empty record would hold the zero position, whose length is 0.
    EXPECT_GT(glm::length(Car(0).carDataPool.queueData.position), 1) << "a real slot, not an empty record";
}

} // namespace
