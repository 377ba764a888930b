/*
 * Puts a milkshake machine, its two piles and an operator's spot into a small scene and follows
 * two chocolate bars through it. Nothing is made until the visitor stands on the spot; then each
 * action takes a bar from the input and adds a cup to a pair held under the machine, and the full
 * pair leaves for the output as one item. The checks depend on timing, so the waits are sums of
 * the stages of an action.
 */
#include "game/world/buildings/milkshake_machine.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "framework/idle/economy/idle_inventory.h"
#include "game/world/items/sellable_item.h"
#include "tests/framework/idle/zone_visitor.h"
#include "tests/game/idle_references.h"
#include "tests/game/start_buildings.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;
using Testing::ZoneVisitor;

constexpr int kFramesPerSecond = 60;
constexpr float kProduceDuration = 1;
// Half the duration to pour a bar in, then the cup's hop, and a frame or two.
constexpr float kActionSeconds = kProduceDuration * 0.5f + 0.7f + 0.1f;
// The bar is in at 0.5 s and the hop lasts until about 1.2 s, so 0.8 s falls within the hop.
constexpr float kMidHop = kProduceDuration * 0.5f + 0.3f;

// An open machine with two bars waiting, its spot behind it; the player starts away from it.
class MilkshakeMachineTest : public testing::Test {
protected:
    // The record passes through fmt::format and needs doubled braces, while the scene is a plain
    // raw string with single ones. The inventory is initialised and the building started before
    // bars are laid on its pile.
    MilkshakeMachineTest() {
        run.UseGameContent();
        run.Write("IdleReferences.json", Testing::IdleReferences({}, R"("buildings": ["test_shaker"])"));
        run.Write("test_shaker.json", fmt::format(R"({{ "type": "BuildingItem", "id": "test_shaker",
            "isAvailable": true, "isUnlocked": true, "cost": {{ "currency": "currencies/money", "amount": 10 }},
            "produceDuration": {}, "inputCapacity": 6, "outputCapacity": 4,
            "craftItem": {{ "resource": "items/chocolate", "yieldResource": "items/milkshake", "amount": 1 }} }})",
                                                  kProduceDuration));
        run.Load(R"([
            { "name": "IdleInventory", "template": "managers/idle_inventory" },
            { "name": "Shaker", "components": { "DefaultOpener": {}, "MilkshakeMachine": {
                "buildingItem": "test_shaker", "dropZone": "Shaker/Zone", "buildingObjects": [{ "openObjects": [] }],
                "productionContainers": [{ "source": "items/chocolate", "exit": "items/milkshake" }],
                "inputStorage": "Shaker/In", "outputStorage": "Shaker/Out", "craftingPoint": "Shaker/Point",
                "resourcesSpawnPoint": "Shaker/Point", "exitPoint": "Shaker/Out", "placeHolderMilkshake": "Shaker/Pattern" } },
              "children": [
                { "name": "Zone", "components": { "BoxCollider": { "isTrigger": true }, "DropZone": {} } },
                { "name": "In", "position": [-3, 0, 0], "template": "piles/input" },
                { "name": "Out", "position": [3, 0, 0], "template": "piles/output" },
                { "name": "Point", "position": [0, 1.5, 0] },
                { "name": "Pattern", "template": "items/milkshake", "position": [0, 1, 0] },
                { "name": "Spot", "position": [0, 0, -2], "components": {
                    "BoxCollider": { "isTrigger": true, "size": [1, 2, 1] }, "PlayerPlace": {} } }
              ] },
            { "name": "Bar", "template": "items/chocolate", "position": [6, 0, 6], "copies": [[6, 0, 6], [7, 0, 6]] }
        ])");
        IdleInventory::Instance()->Init();
        machine = &ContentWorld::Find("Shaker").Require<MilkshakeMachine>();
        Testing::StartBuildings({machine});
        visitor = &ZoneVisitor::Create();
        // The bars are laid on the input pile directly, with nobody carrying them. Bar1 and Bar2
        // are the numbered copies of Bar, just enough for one pair.
        for (const char* name : {"Bar1", "Bar2"})
            machine->inputStorage->AddItem(ContentWorld::Find(name).Require<ResourceItem>());
        run.Step();
    }

    // A fraction of a frame is cut off; 0.8 s runs 48 frames.
    void Seconds(float seconds) { run.Step(static_cast<int>(seconds * kFramesPerSecond)); }

    ContentWorld run;
    MilkshakeMachine* machine = nullptr;
    ZoneVisitor* visitor = nullptr;
};

TEST_F(MilkshakeMachineTest, TwoActionsOfTheOperatorMakeOnePairAndNothingHappensWithoutOne) {
    EXPECT_FALSE(ContentWorld::Find("Shaker/Pattern").IsActiveSelf()) << "the pattern is never seen";
    Seconds(2);
    EXPECT_EQ(machine->inputStorage->ItemCount(), 2) << "nobody on the spot";

    std::vector<bool> hints;
    // Subscribed before the visitor arrives, so the list holds the changes made while the machine
    // works. The single true expected at the end means that the hint opened once and did not close
    // again.
    machine->inputHint.onChanged.Subscribe(machine, [&](bool isOpen) { hints.push_back(isOpen); });
    visitor->MoveTo(Vec3(0, 0, -2));
    Seconds(kMidHop);
    EXPECT_EQ(machine->inputStorage->ItemCount(), 1);
    EXPECT_EQ(machine->CurrentMilkshakeCount(), 1) << "the first bar starts a pair";
    // With the pattern inactive and the output pile still empty, the pair being filled is the one
    // active CollectableMilkshake under the machine.
    auto* pair = ContentWorld::Find("Shaker").GetInChildren<CollectableMilkshake>();
    ASSERT_NE(pair, nullptr);
    EXPECT_TRUE(pair->milkshakeModel1->IsActiveSelf());
    EXPECT_FALSE(pair->milkshakeModel2->IsActiveSelf());

    // What is left of the first action is 0.5 s, the second takes 1.3 s, and 0.6 s more bring the
    // pair to the output: 2.4 s here, 3.2 s since the visitor was moved.
    Seconds(kActionSeconds - kMidHop + kActionSeconds + kProduceDuration * 0.5f + 0.1f);
    EXPECT_EQ(machine->inputStorage->ItemCount(), 0);
    EXPECT_EQ(machine->CurrentMilkshakeCount(), 0);
    ASSERT_EQ(machine->outputStorage->ItemCount(), 1) << "the pair jumps out as one product";
    // The object that held the first cup must be the one that arrives, so a pair is filled and
    // moved, not replaced by a finished product.
    EXPECT_EQ(machine->outputStorage->LastItem(), static_cast<ResourceItem*>(pair));
    EXPECT_TRUE(pair->milkshakeModel2->IsActiveSelf());
    EXPECT_EQ(hints, (std::vector<bool>{true})) << "open once the last bar is taken";
}

} // namespace
