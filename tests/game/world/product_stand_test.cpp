/*
 * Drives an open product stand through simulated frames and counts how often a customer standing
 * at it is served. The fixture initialises the inventory, starts the building and lays the bars in
 * the input grid; the test then occupies chosen places with a counting customer and steps the
 * world. Its numbers rest on the stand visiting one place every 18 frames, with an empty place
 * still using up its visit.
 */
#include "game/world/stands/product_stand.h"

#include "engine/scene/object.h"
#include "framework/idle/economy/idle_inventory.h"
#include "tests/game/start_buildings.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;

constexpr int kFramesPerVisit = 18; // 0.3 s.

struct Shopper : IStandCustomer {
    void GetItemFromProductStand() override { ++served; }
    int served = 0;
};

// An open shelf of three customer places, with three cookies on it.
class ProductStandTest : public testing::Test {
protected:
    ProductStandTest() {
        run.UseGameContent();
        run.WriteBoughtBuildings({"test_shelf"});
        run.Load(R"([
            { "name": "IdleInventory", "template": "managers/idle_inventory" },
            { "name": "Shelf", "components": { "DefaultOpener": {}, "ProductStand": {
                "buildingItem": "test_shelf", "dropZone": "Shelf/Zone", "buildingObjects": [{ "openObjects": [] }],
                "inputGridStorage": "Shelf/Grid",
                "customerStandPlaces": [{ "placeTransform": "Shelf" }, { "placeTransform": "Shelf" }, { "placeTransform": "Shelf" }] } },
              "children": [
                { "name": "Zone", "components": { "BoxCollider": { "isTrigger": true }, "DropZone": {} } },
                { "name": "Grid", "components": { "InputGridStorage": { "currencies": ["currencies/chocolate"], "capacity": 6 } } }
              ] },
            { "name": "Bar", "template": "items/chocolate", "copies": [[4, 0, 0], [5, 0, 0], [6, 0, 0]] }
        ])");
        IdleInventory::Instance()->Init();
        shelf = &ContentWorld::Find("Shelf").Require<ProductStand>();
        Testing::StartBuildings({shelf});
        for (const char* name : {"Bar1", "Bar2", "Bar3"})
            shelf->inputGridStorage->AddItem(ContentWorld::Find(name).Require<ResourceItem>());
    }

    ContentWorld run;
    ProductStand* shelf = nullptr;
};

TEST_F(ProductStandTest, VisitsOnePlaceInTurnAndKeepsItsTurnWhileTheShelfIsEmpty) {
    Shopper shopper;
    CustomerStandPlace* first = shelf->TryGetEmptyStandPlace();
    ASSERT_EQ(first, &shelf->CustomerStandPlaces()[0]);
    // Asking for an empty place does not take it: the count below is 1, for place 2 alone.
    shelf->CustomerStandPlaces()[2].SetOccupied(shopper);
    EXPECT_EQ(shelf->PeopleCountOnStandPlace(), 1);

    // Three visits make one round of the places. The two spare frames keep the check off the exact
    // frame of a visit: 56 frames hold one round, 110 hold two.
    run.Step(3 * kFramesPerVisit + 2);
    EXPECT_EQ(shopper.served, 1) << "places 0 and 1 are empty";
    run.Step(3 * kFramesPerVisit);
    EXPECT_EQ(shopper.served, 2) << "once every three visits";

    // The shopper counts its servings and takes nothing, so the bars are cleared off by hand.
    while (shelf->inputGridStorage->ItemCount() > 0)
        shelf->inputGridStorage->TakeLastItem();
    // Ten visits would reach place 2 three times, so a count still at 2 shows that an empty shelf
    // serves nobody.
    run.Step(10 * kFramesPerVisit);
    EXPECT_EQ(shopper.served, 2);
    shelf->inputGridStorage->AddItem(ContentWorld::Find("Bar1").Require<ResourceItem>());
    run.Step(3 * kFramesPerVisit);
    EXPECT_EQ(shopper.served, 3) << "serving goes on from the same place";

    for (CustomerStandPlace& place : shelf->CustomerStandPlaces())
        place.SetOccupied(shopper);
    EXPECT_EQ(shelf->TryGetEmptyStandPlace(), nullptr);
    EXPECT_FALSE(shelf->IsAnyStandPlaceAvailable());
}

} // namespace
