/*
 * Loads the band, counter and milkshake machine templates into one scene, starts them together and
 * checks that each has found its parts. It then sends one milk along the band and expects one bar
 * in the output storage at its end.
 */
#include "engine/scene/object.h"
#include "framework/idle/economy/idle_inventory.h"
#include "game/world/buildings/milk_carrier_band.h"
#include "game/world/buildings/milkshake_machine.h"
#include "game/world/stands/selling_stand.h"
#include "tests/game/start_buildings.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;

// The first land's production and selling buildings as the land will place them.
TEST(BuildingTemplatesTest, EachWiresAsALandWouldAndFindsItsParts) {
    ContentWorld run;
    run.UseGameContent();
    run.Load(R"([
        { "name": "IdleInventory", "template": "managers/idle_inventory" },
        { "name": "Band", "template": "buildings/milk_band" },
        { "name": "Counter", "template": "buildings/chocolate_counter", "position": [0, 0, 10] },
        { "name": "Shaker", "template": "buildings/milkshake_machine", "position": [10, 0, 10] },
        { "name": "Milk", "template": "items/milk", "position": [0, 1, -1] }
    ])");
    IdleInventory::Instance()->Init();
    // Fetches each component as its base class, so one list can start three different building
    // types.
    const auto building = [](const char* name) { return &ContentWorld::Find(name).Require<Building>(); };
    Testing::StartBuildings({building("Band"), building("Counter"), building("Shaker")});
    run.Step();

    auto& band = ContentWorld::Find("Band").Require<MilkCarrierBand>();
    EXPECT_EQ(band.GetSlotHandler().Slots().size(), 6u);
    EXPECT_NE(ContentWorld::Find("Counter").Require<SellingStand>().OnStandPlace(), nullptr);
    EXPECT_NE(ContentWorld::Find("Shaker").Require<MilkshakeMachine>().OnStandPlace(), nullptr);

    // Once open, milk put on at the band's start comes out of the machine at its end as a bar.
    ContentWorld::Find("Band/Objects").SetActive(true);
    // The milk goes straight onto the band, with no cow or worker involved.
    band.StartConversionProcess(ContentWorld::Find("Milk").Require<ResourceItem>());
    // Twelve seconds at 60 steps each, 720 in all, must cover both the ride along the band and the
    // conversion. A slower band or machine needs a longer wait here.
    run.Step(12 * 60);
    EXPECT_EQ(band.outputStorage->ItemCount(), 1);
    EXPECT_TRUE(run.TakeErrors().empty());
}

} // namespace
