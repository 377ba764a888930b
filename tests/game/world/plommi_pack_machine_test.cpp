/*
 * Follows four plommi through a packing machine: each action moves one from the input pile into
 * the next of a pack's three places, and a full pack goes to the output as a single item. The box
 * that marks the places is itself a pack under the machine, so the helper that finds the pack
 * being filled has to tell the two apart. Each test calls Build first, which chooses the lock and
 * the operator; until then the fixture's pointers are null. Work needs both somebody on the spot
 * and an unlocked machine.
 */
#include "game/world/buildings/plommi_pack_machine.h"

#include "engine/scene/object.h"
#include "framework/idle/economy/idle_inventory.h"
#include "game/workers/stand_workers.h"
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
// Half the duration to hop into the pack, and a frame or two.
constexpr float kActionSeconds = kProduceDuration * 0.5f + 0.1f;

// A machine with four plommi waiting, its spot behind it, and, when asked for, its own operator below it; the player
// starts away from it.
class PlommiPackMachineTest : public testing::Test {
protected:
    // fmt writes a bool as true or false, which is valid JSON for isUnlocked as it stands. The
    // operator's text begins with a comma because it follows the last child in the list.
    void Build(bool isUnlocked, bool hasOperator) {
        run.UseGameContent();
        // The same id, test_packer, stands in this list, in the record and in the scene's
        // buildingItem; the three have to agree.
        run.Write("IdleReferences.json", Testing::IdleReferences({}, R"("buildings": ["test_packer"])"));
        run.Write("test_packer.json", fmt::format(R"({{ "type": "BuildingItem", "id": "test_packer",
            "isAvailable": true, "isUnlocked": {}, "cost": {{ "currency": "currencies/money", "amount": 10 }},
            "produceDuration": {}, "inputCapacity": 6, "outputCapacity": 4,
            "craftItem": {{ "resource": "items/plommi", "yieldResource": "items/plommi_pack", "amount": 1 }} }})",
                                                  isUnlocked, kProduceDuration));
        run.Load(
            fmt::format(R"([
            {{ "name": "IdleInventory", "template": "managers/idle_inventory" }},
            {{ "name": "Packer", "components": {{ "DefaultOpener": {{}}, "PlommiPackMachine": {{
                "buildingItem": "test_packer", "dropZone": "Packer/Zone", "buildingObjects": [{{ "openObjects": [] }}],
                "productionContainers": [{{ "source": "items/plommi", "exit": "items/plommi_pack" }}],
                "inputStorage": "Packer/In", "outputStorage": "Packer/Out", "craftingPoint": "Packer/Point",
                "resourcesSpawnPoint": "Packer/Point", "exitPoint": "Packer/Out", "placeHolderPlommiPack": "Packer/Box" }} }},
              "children": [
                {{ "name": "Zone", "components": {{ "BoxCollider": {{ "isTrigger": true }}, "DropZone": {{}} }} }},
                {{ "name": "In", "position": [-3, 0, 0], "template": "piles/input" }},
                {{ "name": "Out", "position": [3, 0, 0], "template": "piles/output" }},
                {{ "name": "Point", "position": [0, 1.5, 0] }},
                {{ "name": "Box", "template": "items/plommi_pack", "position": [0, 1, 0] }},
                {{ "name": "Spot", "position": [0, 0, -2], "components": {{
                    "BoxCollider": {{ "isTrigger": true, "size": [1, 2, 1] }}, "PlayerPlace": {{}} }} }}{}
              ] }},
            {{ "name": "Plommi", "template": "items/plommi", "position": [6, 0, 6],
              "copies": [[6, 0, 6], [7, 0, 6], [8, 0, 6], [9, 0, 6]] }}
        ])",
                        hasOperator ? R"(, { "name": "Operator", "template": "workers/plommi_pack_operator" })" : ""));
        IdleInventory::Instance()->Init();
        machine = &ContentWorld::Find("Packer").Require<PlommiPackMachine>();
        Testing::StartBuildings({machine});
        visitor = &ZoneVisitor::Create();
        // The names Plommi1 to Plommi4 come from the four copies in the scene. Four fill one pack
        // and leave one for the next.
        for (int index = 1; index <= 4; ++index)
            machine->inputStorage->AddItem(ContentWorld::Find(fmt::format("Plommi{}", index)).Require<ResourceItem>());
        run.Step();
    }

    // Part of a frame is cut off, so the waits carry a margin; an action's 0.6 s runs 36 frames.
    void Seconds(float seconds) { run.Step(static_cast<int>(seconds * kFramesPerSecond)); }
    // From the first place to the third, so the result can be compared with a list written in the
    // order of filling.
    std::vector<bool> ShownPlaces(const CollectablePlommiPack& pack) const {
        return {pack.plommiModel1->IsActiveSelf(), pack.plommiModel2->IsActiveSelf(),
                pack.plommiModel3->IsActiveSelf()};
    }
    // The pack being filled, not the empty box of the pattern.
    CollectablePlommiPack* PackInMachine() const {
        // The box is a direct child of the machine as well, so it is told apart by identity. A
        // finished pack lies in the output pile and has another parent, which leaves it out;
        // between two packs the answer is therefore null.
        for (CollectablePlommiPack* pack : ContentWorld::Find("Packer").GetAllInChildren<CollectablePlommiPack>())
            if (&pack->GetObject() != &ContentWorld::Find("Packer/Box") &&
                pack->GetObject().Parent() == &ContentWorld::Find("Packer"))
                return pack;
        return nullptr;
    }

    ContentWorld run;
    PlommiPackMachine* machine = nullptr;
    ZoneVisitor* visitor = nullptr;
};

TEST_F(PlommiPackMachineTest, EachActionFillsThePlaceInTurnAndAFullPackJumpsOutAsOneProduct) {
    Build(true, false);
    Object& box = ContentWorld::Find("Packer/Box");
    EXPECT_TRUE(box.IsActiveSelf()) << "the empty box stands in the machine";
    EXPECT_EQ(ShownPlaces(box.Require<CollectablePlommiPack>()), (std::vector<bool>{false, false, false}));
    Seconds(2);
    EXPECT_EQ(machine->inputStorage->ItemCount(), 4) << "nobody on the spot";

    visitor->MoveTo(Vec3(0, 0, -2));
    std::vector<std::vector<bool>> shown;
    CollectablePlommiPack* pack = nullptr;
    // Two rounds stop one short of a full pack, so it is still under the machine when it is looked
    // up. Each wait is 0.1 s longer than the action, and the 0.2 s gathered is too short for a
    // third.
    for (int action = 1; action <= 2; ++action) {
        Seconds(kActionSeconds);
        pack = PackInMachine();
        ASSERT_NE(pack, nullptr) << "the first plommi starts a pack";
        shown.push_back(ShownPlaces(*pack));
        EXPECT_EQ(machine->CurrentPlommiCount(), action);
    }
    EXPECT_EQ(shown, (std::vector<std::vector<bool>>{{true, false, false}, {true, true, false}}));
    // The second plommi in the pack has to lie within a centimetre of the box's second model,
    // which marks the place although it is hidden.
    EXPECT_NEAR(
        glm::length(pack->plommiModel2->Position() - box.Require<CollectablePlommiPack>().plommiModel2->Position()), 0,
        0.01f)
        << "in the place that the pattern marks";

    // The third plommi takes 0.6 s with its margin, and another 0.6 s bring the pack to the
    // output.
    Seconds(kActionSeconds + kProduceDuration * 0.5f + 0.1f);
    EXPECT_EQ(machine->CurrentPlommiCount(), 0);
    ASSERT_EQ(machine->outputStorage->ItemCount(), 1) << "three fill a pack";
    // The pack seen filling in the loop is the very object that arrives, not a new one made in its
    // place.
    EXPECT_EQ(machine->outputStorage->LastItem(), static_cast<ResourceItem*>(pack));
    EXPECT_EQ(ShownPlaces(*pack), (std::vector<bool>{true, true, true}));

    // The fourth starts the next pack in the first place again.
    Seconds(kActionSeconds);
    // Looked up afresh, because the pointer from before now leads to the finished pack in the
    // output.
    ASSERT_NE(PackInMachine(), nullptr);
    EXPECT_EQ(ShownPlaces(*PackInMachine()), (std::vector<bool>{true, false, false}));
    // Three plommi went into the first pack and one into the second, so the input pile is empty.
    EXPECT_TRUE(machine->inputHint.IsOpen()) << "asks for plommi once the last is taken";
}

TEST_F(PlommiPackMachineTest, ItsOwnOperatorTakesTheSpotAtOnceEvenWhileTheMachineIsLocked) {
    Build(false, true);
    // Build has run a single frame by now, so the operator holds the spot without any time to walk
    // there.
    EXPECT_TRUE(machine->HasWorker());
    // Inactive objects are searched too, so null means that the component is gone and not just
    // switched off.
    EXPECT_EQ(ContentWorld::Find("Packer").GetInChildren<PlommiPackMachineStandWorker>(Search::IncludeInactive),
              nullptr)
        << "its behaviour is gone once it stands there";
    Seconds(2);
    // A worker is on the spot and plommi are waiting, so the lock is what holds the machine back.
    EXPECT_EQ(machine->inputStorage->ItemCount(), 4) << "a locked machine does not work";
}

} // namespace
