/*
 * Drives a milk band in a small scene built from JSON and checks where items land, when the band
 * moves and what its producer makes. Milk goes in through StartConversionProcess, rides a slot to
 * the end of the track, enters the producer and comes out as a bar on the output pile. The fixture
 * writes the band's record, loads the scene, starts the building and then finds slots and milk by
 * name, in that order. Time passes through run.Step, so the waits are worked out from speed,
 * distance and duration.
 */
#include "game/world/buildings/milk_carrier_band.h"

#include "engine/models/model_renderer.h"
#include "engine/scene/object.h"
#include "engine/splines/spline_follower.h"
#include "framework/idle/economy/idle_inventory.h"
#include "tests/game/idle_references.h"
#include "tests/game/start_buildings.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;

constexpr int kFramesPerSecond = 60;
constexpr float kTileSpeed = 2;       // Metres a second, on a track 10 metres long.
constexpr float kProduceDuration = 4; // Seconds a bar.
constexpr int kOutputCapacity = 2;

// A band of three slots on a straight track, whose producer lays bars on a pile that holds what the band's record
// says: two.
class MilkCarrierBandTest : public testing::Test {
protected:
    // Doubled braces are literal braces to fmt::format; the slot text has single ones because it
    // goes in as an argument and is not parsed again. The copies of Slot and Milk get numbered
    // names, Slot1 to Slot3 and Milk1 to Milk4, which the lookups at the end rely on.
    MilkCarrierBandTest() {
        run.UseGameContent();
        // The id test_band ties three texts together: this list, the record's own id and the
        // scene's buildingItem. Change one and the others must follow.
        run.Write("IdleReferences.json", Testing::IdleReferences({}, R"("buildings": ["test_band"])"));
        run.Write("test_band.json", fmt::format(R"({{ "type": "BuildingItem", "id": "test_band", "isAvailable": true,
            "isUnlocked": true, "cost": {{ "currency": "currencies/money", "amount": 10 }},
            "tileSpeed": {}, "produceDuration": {}, "outputCapacity": {} }})",
                                                kTileSpeed, kProduceDuration, kOutputCapacity));
        const std::string slot = R"({ "name": "Slot", "components": {
            "SplineFollower": { "spline": "Band/Track", "faceForward": false },
            "MachineSlot": { "machine": "Band", "splineController": "." } },
            "copies": [[0, 0, 0], [0, 0, 0], [0, 0, 0]] })";
        run.Load(fmt::format(R"([
            {{ "name": "IdleInventory", "template": "managers/idle_inventory" }},
            {{ "name": "Band", "components": {{
                "DefaultOpener": {{}},
                "MilkCarrierBand": {{
                    "buildingItem": "test_band", "dropZone": "Band/Zone", "buildingObjects": [{{ "openObjects": [] }}],
                    "outputStorage": "Band/Out", "yieldResourceItem": "items/chocolate",
                    "chocolateCraftingPoint": "Band/Machine", "tileRenderer": "Band/Belt" }} }},
              "children": [
                {{ "name": "Zone", "components": {{ "BoxCollider": {{ "isTrigger": true }}, "DropZone": {{}} }} }},
                {{ "name": "Track", "components": {{ "Spline": {{ "points": [[0, 0, 0], [10, 0, 0]] }} }} }},
                {{ "name": "Belt", "components": {{ "ModelRenderer": {{ "model": "models/items/milk" }} }} }},
                {{ "name": "Machine", "position": [10, 1, 0] }},
                {{ "name": "Out", "position": [12, 0, 0], "components": {{ "TileMachineOutputStorage": {{
                    "tileMachine": "Band", "currencies": ["currencies/chocolate"], "slots": ["Band/Out/Slot"],
                    "maxMarkerObject": "Band/Out/Max" }} }},
                  "children": [{{ "name": "Slot" }}, {{ "name": "Max", "active": false }}] }},
                {} ] }},
            {{ "name": "Milk", "template": "items/milk", "position": [3.5, 0, 0],
              "copies": [[3.5, 0, 0], [3.5, 0, 0], [3.5, 0, 0], [3.5, 0, 0]] }}
        ])",
                             slot));
        IdleInventory::Instance()->Init();
        band = &ContentWorld::Find("Band").Require<MilkCarrierBand>();
        Testing::StartBuildings({band});
        for (const char* name : {"Band/Slot1", "Band/Slot2", "Band/Slot3"})
            slots.push_back(&ContentWorld::Find(name).Require<MachineSlot>());
        for (const char* name : {"Milk1", "Milk2", "Milk3", "Milk4"})
            milk.push_back(&ContentWorld::Find(name).Require<ResourceItem>());
    }

    // The cast drops part of a frame: 0.04 s is 2.4 frames and runs 2. A wait that has to pass a
    // certain moment needs a margin on top.
    void Seconds(float seconds) { run.Step(static_cast<int>(seconds * kFramesPerSecond)); }
    SplineFollower& Follower(int slot) const { return *slots.at(slot)->splineController; }
    OutputStorage& Pile() const { return *band->outputStorage; }

    ContentWorld run;
    MilkCarrierBand* band = nullptr;
    std::vector<MachineSlot*> slots;
    std::vector<ResourceItem*> milk;
};

TEST_F(MilkCarrierBandTest, SlotsSpreadEvenlyAndRunOnlyWhileTheBandCarriesSomething) {
    // Progress is a share of the track, so on 10 metres the slots stand at 0, 3.33 and 6.67 m.
    const std::vector<float> spread{0, 1.0f / 3, 2.0f / 3};
    for (int index = 0; index < 3; ++index)
        EXPECT_FLOAT_EQ(Follower(index).Progress(), spread[index]);
    const float scroll = ContentWorld::Find("Band/Belt").Require<ModelRenderer>().scroll;
    Seconds(1);
    EXPECT_FLOAT_EQ(Follower(0).Progress(), 0) << "an empty band stands still";
    EXPECT_EQ(ContentWorld::Find("Band/Belt").Require<ModelRenderer>().scroll, scroll) << "and so does its belt";

    // A faster band, set while it stands, runs at the new speed once an item starts it.
    band->PersistData().tileSpeed = 2 * kTileSpeed;
    band->productionBoost = 1.5f;
    band->StartConversionProcess(*milk[0]);
    EXPECT_EQ(band->ItemCount(), 1);
    // The record's speed and the boost multiply: 4 m/s times 1.5 is 6 m/s.
    EXPECT_FLOAT_EQ(Follower(1).speed, 2 * kTileSpeed * 1.5f);
    EXPECT_TRUE(band->GetSlotHandler().IsMoving());
    run.Step();
    EXPECT_NE(ContentWorld::Find("Band/Belt").Require<ModelRenderer>().scroll, scroll);
}

TEST_F(MilkCarrierBandTest, AnItemTakesTheNearestFreeSlotAndTheFirstOfEquals) {
    // Milk at 3.5 m lies nearest the slot at a third of the track.
    MachineSlot* announced = nullptr;
    // Subscribed before the item is handed over, because the announcement comes inside that call:
    // no frame runs before it is checked.
    band->OnConversionStarted.Subscribe(band, [&](MachineSlot& slot) { announced = &slot; });
    band->StartConversionProcess(*milk[0]);
    // The distances from 3.5 m are 3.5 m to the first slot, 0.17 m to the second and 3.17 m to the
    // third.
    EXPECT_EQ(announced, slots[1]);
    EXPECT_EQ(slots[1]->resourceItem.Get(), milk[0]);
    EXPECT_FALSE(slots[1]->isAvailable);
    EXPECT_EQ(milk[0]->GetObject().Parent(), &slots[1]->GetObject());

    // Midway between the two free ones: the first in order wins.
    milk[1]->GetObject().SetPosition(slots[0]->GetObject().Position() * 0.5f + slots[2]->GetObject().Position() * 0.5f);
    // The midpoint, 3.33 m, is also where slot 1 stands, so this milk lies nearest a slot that is
    // taken. Landing in slot 0 shows that taken slots are left out of the comparison, and that a
    // tie at 3.33 m goes to the lower index.
    band->StartConversionProcess(*milk[1]);
    EXPECT_EQ(slots[0]->resourceItem.Get(), milk[1]);
}

TEST_F(MilkCarrierBandTest, WithEverySlotTakenAnItemWaitsForTheNextSlotToComeRound) {
    // No frame runs between the calls, so no slot reaches the end and comes free while the four
    // are handed over.
    for (int index = 0; index < 4; ++index)
        band->StartConversionProcess(*milk[index]);
    EXPECT_EQ(band->WaitingItemCount(), 1);
    EXPECT_EQ(band->ItemCount(), 4) << "the waiting one counts, so the band keeps running";

    // The slot that set out at two thirds reaches the end first, hands its milk in and takes the waiting one.
    const ResourceItem* handedIn = slots[2]->resourceItem.Get();
    // From 6.67 m to the end is 3.33 m, or 1.67 s at 2 m/s. The extra 0.1 s carries the slot about
    // 0.2 m past the start, a progress of 0.02. Slot 1 would need 3.33 s, so one item has been
    // handed in and the count falls from 4 to 3.
    Seconds(10.0f / 3 / kTileSpeed + 0.1f);
    EXPECT_EQ(band->WaitingItemCount(), 0);
    EXPECT_EQ(slots[2]->resourceItem.Get(), milk[3]);
    EXPECT_LT(Follower(2).Progress(), 0.1f) << "back at the start";
    EXPECT_EQ(handedIn->GetObject().Parent(), &ContentWorld::Find("Band/Machine")) << "poured into the machine";
    EXPECT_EQ(band->ItemCount(), 3);
}

TEST_F(MilkCarrierBandTest, TheLastItemHandedInStopsTheBandAndTheProducerMakesOneBarPerMilk) {
    band->productionBoost = 5; // A bar every 0.8 s.
    // The Ref tests false once the milk is gone, which the check near the end needs; a plain
    // pointer could not tell.
    const Ref<ResourceItem> used = milk[0];
    band->StartConversionProcess(*milk[0]);
    // At 10 m/s the 6.67 m take 0.67 s, so at the next checks only about 0.05 s of the bar's 0.8 s
    // has passed.
    Seconds(10.0f * 2 / 3 / (kTileSpeed * 5) + 0.05f); // From a third of the way to the end.
    EXPECT_EQ(band->ItemCount(), 0);
    EXPECT_FALSE(band->GetSlotHandler().IsMoving());
    // Slot 0 carried nothing, the milk rode in slot 1: the stop reaches the empty slots as well.
    EXPECT_FALSE(Follower(0).IsEnabled());
    EXPECT_EQ(band->GetChocolateProducer().CurrentState(), Building::State::Working) << "started in the same frame";
    EXPECT_TRUE(band->GetChocolateProducer().InputResources().empty()) << "the milk is in the machine";

    Seconds(0.7f);
    // Bars still on their way are added to those lying, so one that set out too early would be
    // caught too. About 0.75 s of the 0.8 s are over.
    EXPECT_EQ(Pile().ItemCount() + std::ssize(Pile().PotentialItems()), 0) << "not before the boosted time";
    Seconds(0.7f);
    EXPECT_EQ(Pile().ItemCount(), 1);
    EXPECT_FALSE(used) << "the milk is used up";
    EXPECT_EQ(band->GetChocolateProducer().CurrentState(), Building::State::Finished);
}

TEST_F(MilkCarrierBandTest, MilkWaitsWhileThePileIsFullAndIsMadeOnceABarIsTaken) {
    // AddProduct brings out bars without any milk, so the pile can be filled before the producer
    // is tried.
    band->AddProduct(3);
    Seconds(0.1f);
    EXPECT_EQ(std::ssize(Pile().PotentialItems()) + Pile().ItemCount(), 1) << "the first at once, one a second";
    // After 3.1 s bars have been due at 0, 1 and 2 s, one more than the pile holds.
    Seconds(3);
    EXPECT_EQ(Pile().ItemCount(), kOutputCapacity) << "the third finds the pile full";
    Object& max = ContentWorld::Find("Band/Out/Max");
    EXPECT_TRUE(max.IsActiveSelf()) << "the full pile shows its marker";
    EXPECT_NEAR(max.LocalScale().x, 0.23f, 0.01f);
    EXPECT_NEAR(max.Position().y, Pile().LastItem()->GetObject().Position().y + 0.5f, 0.01f);
    for (const Ref<ResourceItem>& bar : Pile().Items())
        EXPECT_LT(DegreesBetween(bar->GetObject().Rotation(), kNoRotation), 0.1f) << "bars land upright";

    ChocolateProducer& producer = band->GetChocolateProducer();
    // The milk goes straight to the producer, without a ride on the band. Eight seconds would do
    // for two bars, so milk still in the input shows that a full pile holds back the start of the
    // work, not just the delivery.
    producer.InteractWithTarget(*milk[0]);
    Seconds(2 * kProduceDuration);
    EXPECT_EQ(producer.InputResources().size(), 1u);
    EXPECT_NE(producer.CurrentState(), Building::State::Working);

    // This frees one of the two places, and a single frame is then enough for the producer to
    // start and take its milk in.
    Pile().TakeLastItem();
    run.Step();
    EXPECT_EQ(producer.CurrentState(), Building::State::Working);
    EXPECT_TRUE(producer.InputResources().empty());
    // The bar now being made needs 4 s, so it cannot have filled the pile again when the marker is
    // checked.
    Seconds(0.7f);
    EXPECT_FALSE(max.IsActiveSelf()) << "and drops it once there is room";
}

} // namespace
