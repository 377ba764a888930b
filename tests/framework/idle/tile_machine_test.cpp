/*
 * Runs a two-slot band fed from an input storage, and checks when it pulls a sheaf, which slot
 * receives it, and how a slot passes its item to the output. Sheaves are added to the input by
 * hand and time is advanced in frames, with checks just before and just after a pull is due. The
 * end of a slot's path is signalled by calling the slot directly. The band's item count goes up
 * with pulls, and the test itself lowers it.
 */
#include "framework/idle/buildings/tile_machine.h"

#include "engine/scene/object.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace VornikStudio;

constexpr int kFramesPerSecond = 60;

// A band of two slots between a pile of sheaves and a crate. What it would be bought with is never used here.
class TileMachineTest : public testing::Test {
protected:
    // The building item, currencies and milk item are written before the load, as the scene refers
    // to them by path. Each slot names the band as its machine and uses the follower on its own
    // object.
    TileMachineTest() {
        run.Write("band.json", R"({ "type": "BuildingItem", "id": "band" })");
        run.Write("currencies/grass.json", R"({ "type": "Currency", "id": "grass" })");
        run.Write("currencies/milk.json", R"({ "type": "Currency", "id": "milk" })");
        run.Write("items/milk.json",
                  R"({ "name": "Milk", "components": { "ResourceItem": { "currency": "currencies/milk" } } })");
        run.Load(R"([
            { "name": "Band", "components": { "TileMachine": {
                "inputStorage": "Band/In", "outputStorage": "Band/Out", "yieldResourceItem": "items/milk",
                "slots": ["Band/Slot1", "Band/Slot2"],
                "buildingItem": "band", "dropZone": "Band/Zone", "buildingObjects": [{ "openObjects": [] }] } },
              "children": [
                { "name": "Zone", "components": { "BoxCollider": { "isTrigger": true }, "DropZone": {} } },
                { "name": "In", "components": { "InputStorage": { "currencies": ["currencies/grass"], "capacity": 5 } } },
                { "name": "Out", "components": { "OutputStorage": { "capacity": 3, "slots": ["Band/Out/Slot"] } },
                  "children": [{ "name": "Slot" }] },
                { "name": "Slot1", "components": { "SplineFollower": {}, "MachineSlot": { "machine": "Band", "splineController": "." } } },
                { "name": "Slot2", "components": { "SplineFollower": {}, "MachineSlot": { "machine": "Band", "splineController": "." } } }
              ] },
            { "name": "Sheaf", "position": [4, 0, 0], "components": {
                "ResourceItem": { "currency": "currencies/grass", "useCustomItemSize": true, "itemSize": [0.4, 0.2, 0.4] } },
              "copies": [[4, 0, 0], [4, 0, 1], [4, 0, 2]] }
        ])");
        band = &Testing::ContentWorld::Find("Band").Require<TileMachine>();
        // Taken from the band's own reference, so the tests fill the very storage that it pulls
        // from.
        input = band->inputStorage.Get();
        for (const char* name : {"Sheaf1", "Sheaf2", "Sheaf3"})
            sheaves.push_back(&Testing::ContentWorld::Find(name).Require<ResourceItem>());
        slot1 = &Testing::ContentWorld::Find("Band/Slot1").Require<MachineSlot>();
        slot2 = &Testing::ContentWorld::Find("Band/Slot2").Require<MachineSlot>();
    }

    // The cast drops any part of a frame. 0.7 gives 42 frames and 0.1 gives 6, which together make
    // the 48 of 0.8.
    void Seconds(float seconds) { run.Step(static_cast<int>(seconds * kFramesPerSecond)); }

    Testing::ContentWorld run;
    // This and the pointers below refer to objects of the loaded scene and do not own them.
    TileMachine* band = nullptr;
    InputStorage* input = nullptr;
    MachineSlot* slot1 = nullptr;
    MachineSlot* slot2 = nullptr;
    std::vector<ResourceItem*> sheaves;
};

TEST_F(TileMachineTest, PullsTheTopItemOntoTheNextSlotAndStartsCountingAgainWhenItsInputRunsDry) {
    input->AddItem(*sheaves[0]);
    input->AddItem(*sheaves[1]);
    // The pull falls between frames 42 and 48, so the checks on either side of that span pin down
    // the interval.
    Seconds(0.7f);
    EXPECT_EQ(input->ItemCount(), 2) << "no pull before the interval has passed";
    Seconds(0.1f);
    EXPECT_EQ(input->ItemCount(), 1);
    // The sheaf added last is on top and goes first, which leaves the other for the second slot.
    EXPECT_EQ(sheaves[1]->GetObject().Parent(), &slot1->GetObject());
    EXPECT_EQ(slot1->resourceItem.Get(), sheaves[1]);
    Seconds(0.8f);
    EXPECT_EQ(sheaves[0]->GetObject().Parent(), &slot2->GetObject());
    EXPECT_EQ(band->ItemCount(), 2);

    // Both sheaves are on the band, so the input is empty for two seconds, longer than two
    // intervals. Had the count gone on, the new sheaf would be pulled at once.
    Seconds(2);
    input->AddItem(*sheaves[2]);
    Seconds(0.7f);
    EXPECT_EQ(input->ItemCount(), 1) << "the time spent empty does not count";
    Seconds(0.1f);
    EXPECT_EQ(sheaves[2]->GetObject().Parent(), &slot1->GetObject()) << "the slots are used in turn";
}

TEST_F(TileMachineTest, ASlotAtTheEndHandsItsItemOverAndIsFreeAgain) {
    input->AddItem(*sheaves[0]);
    // One second is more than one interval and less than two, and there is a single sheaf, so just
    // the first slot is loaded.
    Seconds(1);
    slot1->OnEndReached();
    // Checked without another frame, so the hand-over is complete when the call returns.
    EXPECT_EQ(sheaves[0]->GetObject().Parent(), &Testing::ContentWorld::Find("Band/Out/Slot"));
    EXPECT_EQ(slot1->resourceItem.Get(), nullptr);
    EXPECT_TRUE(slot1->isAvailable);

    band->DecreaseItemCount();
    // One pull raised the count to one, and this one decrease brings it back.
    EXPECT_EQ(band->ItemCount(), 0);
    slot2->OnEndReached(); // Carries nothing: nothing happens.
    EXPECT_TRUE(slot2->isAvailable);
}

} // namespace
