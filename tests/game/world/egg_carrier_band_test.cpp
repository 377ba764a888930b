/*
 * Runs an egg conveyor from end to end in a small scene: eggs are given to slots that travel along
 * three tracks, a producer with two slots turns them into plommi, and the results jump onto an
 * output pile. The tests enter this chain at different points, through StartConversionProcess,
 * straight at the producer or with a feeder, and then step time to see the next stage react.
 * Counts on the band, the producer's input list and the pile show how far the items have come.
 */
#include "game/world/buildings/egg_carrier_band.h"

#include "engine/models/model_renderer.h"
#include "engine/scene/object.h"
#include "engine/splines/spline_follower.h"
#include "framework/idle/economy/idle_inventory.h"
#include "game/world/buildings/egg_slot_handler.h"
#include "tests/game/idle_references.h"
#include "tests/game/start_buildings.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;

constexpr int kFramesPerSecond = 60;
constexpr float kTileSpeed = 2;       // Metres a second, on tracks 10 metres long.
constexpr float kProduceDuration = 2; // Seconds a plommi.
constexpr int kOutputCapacity = 3;
constexpr float kIntoMachine = 0.5f; // The egg's hop into the producer.
constexpr float kFlight = 0.5f;      // A plommi's jump onto the pile.

// A band of three rows of two slots, side by side along X, whose producer has two slots and lays plommi on a pile
// that holds three. Seven eggs wait beside the band.
class EggCarrierBandTest : public testing::Test {
protected:
    EggCarrierBandTest() {
        run.UseGameContent();
        // Both files are written before the scene loads, so that the band's buildingItem can be
        // found by its id. Speed, duration and capacity come from the constants above, which the
        // waits below reuse.
        run.Write("IdleReferences.json", Testing::IdleReferences({}, R"("buildings": ["test_egg_band"])"));
        run.Write("test_egg_band.json", fmt::format(R"({{ "type": "BuildingItem", "id": "test_egg_band",
            "isAvailable": true, "isUnlocked": true, "cost": {{ "currency": "currencies/money", "amount": 10 }},
            "tileSpeed": {}, "produceDuration": {}, "outputCapacity": {} }})",
                                                    kTileSpeed, kProduceDuration, kOutputCapacity));
        std::string rows;
        // Tracks lie at Z = row - 2, that is -1, 0 and 1. The two copies of a slot become
        // Row1Slot1 and Row1Slot2, and the text ends in a comma because more children follow it in
        // the scene. Doubled braces are how fmt writes a literal brace.
        for (int row = 1; row <= 3; ++row)
            rows += fmt::format(R"(
                {{ "name": "Track{0}", "components": {{ "Spline": {{ "points": [[0, 0, {1}], [10, 0, {1}]] }} }} }},
                {{ "name": "Row{0}Slot", "components": {{
                    "SplineFollower": {{ "spline": "Band/Track{0}", "faceForward": false }},
                    "MachineSlot": {{ "machine": "Band", "splineController": "." }} }},
                  "copies": [[0, 0, 0], [0, 0, 0]] }},)",
                                row, row - 2);
        // The feeder is loaded inactive so that the other tests have no eggs on the band but their
        // own. The machine at X = 11 and the pile at 13 lie past the tracks' end at 10.
        run.Load(fmt::format(R"([
            {{ "name": "IdleInventory", "template": "managers/idle_inventory" }},
            {{ "name": "ProgressCircleHandler", "template": "ui/progress/progress_circle_handler" }},
            {{ "name": "Band", "components": {{
                "DefaultOpener": {{}},
                "EggCarrierBand": {{
                    "buildingItem": "test_egg_band", "isAvailable": true, "isUnlocked": true, "dropZone": "Band/Zone",
                    "buildingObjects": [{{ "openObjects": [] }}],
                    "outputStorage": "Band/Out", "yieldResourceItem": "items/plommi",
                    "chocolateCraftingPoint": "Band/Machine", "tileRenderer": "Band/Belt",
                    "plommiTextureRenderer": "Band/Wrapping",
                    "slots1": ["Band/Row1Slot1", "Band/Row1Slot2"], "slots2": ["Band/Row2Slot1", "Band/Row2Slot2"],
                    "slots3": ["Band/Row3Slot1", "Band/Row3Slot2"],
                    "plommiProducer": {{ "producerSlots": [{{ "craftingPoint": [0, 0, -0.5] }},
                                                           {{ "craftingPoint": [0, 0, 0.5] }}] }} }} }},
              "children": [{}
                {{ "name": "Zone", "components": {{ "BoxCollider": {{ "isTrigger": true }}, "DropZone": {{}} }} }},
                {{ "name": "Belt", "components": {{ "ModelRenderer": {{ "model": "models/items/egg" }} }} }},
                {{ "name": "Wrapping", "components": {{ "ModelRenderer": {{ "model": "models/items/plommi" }} }} }},
                {{ "name": "Machine", "position": [11, 1, 0] }},
                {{ "name": "Out", "position": [13, 0, 0], "components": {{ "TileMachineOutputStorage": {{
                    "tileMachine": "Band", "currencies": ["currencies/plommi"], "slots": ["Band/Out/Slot"] }} }},
                  "children": [{{ "name": "Slot" }}] }} ] }},
            {{ "name": "Feeder", "active": false, "position": [0, 1, 0], "components": {{ "BandFeeder": {{
                "band": "Band", "item": "items/egg", "secondsBetweenItems": 0.5, "maxItemsOnBand": 2 }} }} }},
            {{ "name": "Egg", "template": "items/egg", "position": [1, 0, 0],
              "copies": [[1, 0, 0], [1, 0, 0], [1, 0, 0], [1, 0, 0], [1, 0, 0], [1, 0, 0], [1, 0, 0]] }}
        ])",
                             rows));
        IdleInventory::Instance()->Init();
        band = &ContentWorld::Find("Band").Require<EggCarrierBand>();
        Testing::StartBuildings({band});
        for (int index = 1; index <= 7; ++index)
            eggs.push_back(&ContentWorld::Find(fmt::format("Egg{}", index)).Require<ResourceItem>());
    }

    // The cast drops a partial frame, so the tests add 0.1 seconds, six frames, where an event
    // must surely be over.
    void Seconds(float seconds) { run.Step(static_cast<int>(seconds * kFramesPerSecond)); }
    MachineSlot& Slot(int row, int index) const {
        return ContentWorld::Find(fmt::format("Band/Row{}Slot{}", row, index)).Require<MachineSlot>();
    }
    // The row, 1 to 3, of the slot that carries the egg; 0 when none does.
    int RowOf(const ResourceItem& egg) const {
        // Compares addresses, so one egg is not mistaken for another; an egg that waits beside a
        // full band gives 0.
        for (int row = 1; row <= 3; ++row)
            for (int index = 1; index <= 2; ++index)
                if (Slot(row, index).resourceItem.Get() == &egg)
                    return row;
        return 0;
    }
    int ShownCircles() const {
        const std::vector<Object*>& circles = ContentWorld::Find("ProgressCircleHandler").Children();
        return static_cast<int>(
            std::ranges::count_if(circles, [](const Object* circle) { return circle->IsActiveSelf(); }));
    }
    OutputStorage& Pile() const { return *band->outputStorage; }
    PlommiProducer& Producer() const { return band->GetPlommiProducer(); }

    ContentWorld run;
    EggCarrierBand* band = nullptr;
    std::vector<ResourceItem*> eggs;
};

TEST_F(EggCarrierBandTest, RowsStartSpreadALittleApartAndFollowOneAnother) {
    for (int row = 1; row <= 3; ++row) {
        for (int index = 1; index <= 2; ++index) {
            const SplineFollower& follower = *Slot(row, index).splineController;
            // Two slots share a track evenly: the first starts at progress 0, the second at 0.5.
            // Jitter moves the progress forwards alone, while the side offset may go either way,
            // hence the absolute value.
            const float even = static_cast<float>(index - 1) / 2;
            EXPECT_GE(follower.Progress(), even);
            EXPECT_LE(follower.Progress(), even + EggSlotHandler::kMaxProgressJitter);
            EXPECT_LE(std::abs(follower.sideOffset), EggSlotHandler::kMaxSideJitter);
        }
    }
    EXPECT_EQ(band->GetSlotHandler().Slots().size(), 6u) << "the rows, end to end";

    std::vector<int> rows;
    for (int index = 0; index < 4; ++index) {
        band->StartConversionProcess(*eggs[index]);
        rows.push_back(RowOf(*eggs[index]));
    }
    EXPECT_EQ(rows, (std::vector<int>{2, 3, 1, 2})) << "the first egg goes to the second row";
    // The egg lies at X = 1; the row's first slot is near X = 0 and its second near X = 5.
    EXPECT_EQ(eggs[0]->GetObject().Parent(), &Slot(2, 1).GetObject()) << "nearer the egg, at the band's start";
}

// With the row in turn full an egg takes a slot of another row, and only waits when every row is full.
TEST_F(EggCarrierBandTest, AFullRowPassesItsEggToAnotherAndAFullBandHoldsItTillASlotFrees) {
    // Marking both slots taken fills row 2 without using up eggs.
    Slot(2, 1).isAvailable = false;
    Slot(2, 2).isAvailable = false;
    band->StartConversionProcess(*eggs[0]); // Row 2 is in turn, and full.
    EXPECT_EQ(RowOf(*eggs[0]), 3);
    EXPECT_EQ(band->WaitingItemCount(), 0);

    // With row 2 free again five slots are open, since egg 0 holds one in row 3, and eggs 1 to 5
    // fill them exactly.
    Slot(2, 1).isAvailable = true;
    Slot(2, 2).isAvailable = true;
    for (int index = 1; index < 6; ++index)
        band->StartConversionProcess(*eggs[index]);
    for (int index = 0; index < 6; ++index)
        EXPECT_NE(RowOf(*eggs[index]), 0) << "egg " << index << " rides";
    band->StartConversionProcess(*eggs[6]);
    EXPECT_EQ(band->WaitingItemCount(), 1) << "all six slots carry an egg";
    EXPECT_EQ(band->ItemCount(), 7);

    // The slots that set out halfway reach the end first; one takes the waiting egg.
    Seconds(10.0f * 0.5f / kTileSpeed + 0.1f);
    // Half of a 10 metre track at 2 metres a second takes 2.5 seconds, so by 2.6 a slot has handed
    // over its egg and is free.
    EXPECT_EQ(band->WaitingItemCount(), 0);
    EXPECT_NE(RowOf(*eggs[6]), 0);
}

TEST_F(EggCarrierBandTest, TwoProducerSlotsMakeTwoAtOnceUnderOneCircleAndAFinishedOneWaitsForRoom) {
    Object& belt = ContentWorld::Find("Band/Belt");
    Object& wrapping = ContentWorld::Find("Band/Wrapping");
    Seconds(0.5f);
    EXPECT_EQ(belt.Require<ModelRenderer>().scroll, 0) << "an empty band's belt stands still";

    for (int index = 0; index < 3; ++index) {
        // The producer takes each egg off the band's count, so the count is raised first; three up
        // and three down leave the 0 checked below.
        band->SetItemCount(band->ItemCount() + 1); // As if each had ridden the band.
        Producer().InteractWithTarget(*eggs[index]);
    }
    run.Step();
    EXPECT_EQ(band->ItemCount(), 0);
    EXPECT_EQ(belt.Require<ModelRenderer>().scroll, 0);
    // The list stays empty during the hop; afterwards two eggs are in work and the third is left
    // on it.
    EXPECT_TRUE(Producer().InputResources().empty()) << "still hopping in";
    Seconds(kIntoMachine);
    EXPECT_EQ(Producer().InputResources().size(), 1u) << "two slots took one each";
    EXPECT_EQ(ShownCircles(), 1) << "only the second slot shows its work";
    EXPECT_EQ(eggs[2]->GetObject().LocalScale(), Vec3(0)) << "waiting out of sight";

    // 2 seconds of work, 0.5 of jump and 0.1 to spare: the first two have landed, and the third
    // has been in work since a slot came free.
    Seconds(kProduceDuration + kFlight + 0.1f);
    EXPECT_EQ(Pile().ItemCount(), 2) << "made side by side";
    EXPECT_TRUE(Producer().InputResources().empty()) << "the first slot to come free took the third";

    // Two made and one added reach the capacity of 3, so the third plommi finds no room when it is
    // done.
    band->AddProduct(1); // Fills the pile while the third is made.
    Seconds(kProduceDuration);
    ResourceItem* third = nullptr;
    // The finished item already hangs under the pile's object but is switched off, so the search
    // has to include inactive children and then pick the one that is off.
    for (ResourceItem* item : ContentWorld::Find("Band/Out").GetAllInChildren<ResourceItem>(Search::IncludeInactive))
        if (!item->GetObject().IsActiveSelf())
            third = item;
    ASSERT_NE(third, nullptr) << "hidden while the pile is full";
    EXPECT_EQ(Pile().ItemCount(), kOutputCapacity);

    // Taking one leaves 2, which makes room; the hidden plommi must come out by itself, and the
    // count is 3 again after its jump.
    Pile().TakeLastItem();
    Seconds(kFlight + 0.1f);
    EXPECT_EQ(Pile().ItemCount(), kOutputCapacity);
    EXPECT_TRUE(third->GetObject().IsActiveSelf());

    // The belt and the wrapping scroll while eggs ride, the wrapping at half the pace.
    band->StartConversionProcess(*eggs[3]);
    Seconds(0.5f);
    const float scroll = belt.Require<ModelRenderer>().scroll;
    EXPECT_LT(scroll, 0);
    EXPECT_FLOAT_EQ(wrapping.Require<ModelRenderer>().scroll, scroll * 0.5f);
}

// What a scene places to run the band without hens: an egg every so often, while the band has room for its fill.
TEST_F(EggCarrierBandTest, AFeederPutsEggsOnTheBandUpToItsFill) {
    ContentWorld::Find("Feeder").SetActive(true);
    // The feeder's interval is 0.5 seconds, so 0.6 has room for one egg and not yet for a second.
    Seconds(0.6f);
    EXPECT_EQ(band->ItemCount(), 1);
    // At 2.6 seconds a feeder without a limit would be well past two eggs; maxItemsOnBand holds it
    // there.
    Seconds(2);
    EXPECT_EQ(band->ItemCount(), 2) << "no more while two ride";
    EXPECT_EQ(band->WaitingItemCount(), 0);
}

} // namespace
