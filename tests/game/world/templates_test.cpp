/*
 * Checks gate arithmetic, gate rows, camera switching and the collectible purse, mostly against
 * small scenes written inline as JSON. The arithmetic runs on a bare DoorItem; the others load a
 * ContentWorld and step it once, so that the components have started before they are found by name
 * or through their singleton. Runner plays the player in the gate and pick-up tests, which step
 * three more frames before they look at what the contact did.
 */
#include "engine/physics/collider.h"
#include "engine/rendering/virtual_camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "framework/core/saves/saves.h"
#include "game/world/templates/camera_changer.h"
#include "game/world/templates/collectibles.h"
#include "game/world/templates/gates.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game::Templates;
using Testing::ContentWorld;
using Type = CollectibleItem::Type;

TEST(GateMath, EachOperationGivesItsTotalOrChangeAndShowsItsSign) {
    struct Case {
        OperationType operation;
        float factor, value, expected;
        const char* shown;
    };
    // Add and Subtract give the new total, but Multiply and Divide give the size of the change: 10
    // * 2 - 10 is 10, 10 - 10 / 2 is 5, and 10 - 10 / 0.5 is -10, a negative loss being a gain.
    const Case cases[] = {
        {OperationType::Add, 2, 10, 12, "+2"},
        {OperationType::Subtract, 2, 10, 8, "-2"},
        {OperationType::Multiply, 2, 10, 10, "x2"},
        {OperationType::Divide, 2, 10, 5, "/2"},
        {OperationType::Divide, 0.5f, 10, -10, "/0.5"},
        {OperationType::Add, 3, 0, 0, "+3"}, // Nothing gained from nothing.
    };
    for (const Case& c : cases) {
        const DoorItem item{.operation = c.operation, .factor = c.factor};
        EXPECT_FLOAT_EQ(item.CalculateMath(c.value), c.expected) << c.shown << " of " << c.value;
        EXPECT_EQ(item.SignedFactor(), c.shown);
    }
}

// Makes a player for the triggers: the Player tag and a sphere collider. It needs a loaded world
// to live in, so the tests call it after Load.
Engine::Object& Runner(Engine::Vec3 at) {
    Engine::Object& runner = Engine::Object::Create("Runner");
    runner.SetTag("Player");
    runner.SetPosition(at);
    runner.Add<Engine::SphereCollider>();
    return runner;
}

TEST(GateRow, PassingOneGateClosesTheWholeRowAndOnlyThePlayerCounts) {
    ContentWorld run;
    run.Load(R"([
        { "name": "A", "position": [0, 0, 0], "components": { "BoxCollider": { "isTrigger": true },
          "Door": { "doorItem": { "operation": "Add", "factor": 5 }, "neighbourDoors": ["B:Door", "C:Door"] } } },
        { "name": "B", "position": [4, 0, 0], "components": { "BoxCollider": { "isTrigger": true },
          "Door": { "doorItem": { "type": "Negative", "operation": "Subtract", "factor": 3 },
                    "neighbourDoors": ["A:Door", "C:Door"] } } },
        { "name": "C", "position": [8, 0, 0], "components": { "BoxCollider": { "isTrigger": true },
          "Door": { "neighbourDoors": ["A:Door", "B:Door"] } } }
    ])");
    run.Step(1);
    auto door = [](std::string_view name) -> Door& { return ContentWorld::Find(name).Require<Door>(); };

    // The stranger has the same collider in the same place as the runner below and lacks the tag,
    // which leaves the tag as the one difference.
    Engine::Object& stranger = Engine::Object::Create("Cow");
    stranger.SetPosition({4, 0, 0});
    stranger.Add<Engine::SphereCollider>();
    run.Step(3);
    EXPECT_FALSE(door("B").IsTriggered());

    // The runner stands at B; A and C are four units away on either side and are closed through
    // B's neighbour list.
    Runner({4, 0, 0});
    run.Step(3);
    for (const char* name : {"A", "B", "C"})
        EXPECT_TRUE(door(name).IsTriggered()) << name;

    // A gate keeps the type it started with for Reset, whatever it became since.
    door("B").SetType(DoorType::Positive);
    door("B").Reset();
    EXPECT_EQ(door("B").doorItem.type, DoorType::Negative);
}

TEST(CameraChanger, TheChosenCameraRisesWithItsColliderOnAndTheOthersSink) {
    ContentWorld run;
    run.Load(R"([
        { "name": "Follow", "components": { "VirtualCamera": {}, "BoxCollider": { "isTrigger": true } } },
        { "name": "Zone", "components": { "VirtualCamera": {}, "BoxCollider": { "isTrigger": true } } },
        { "name": "Target" },
        { "name": "Cameras", "components": { "CameraChanger": { "higherPriority": 20, "lowerPriority": 2, "cameras": [
            { "type": "Follower", "cam": "Follow:VirtualCamera" }, { "type": "ZoneAvailable", "cam": "Zone:VirtualCamera" }] } } }
    ])");
    run.Step(1);
    auto camera = [](std::string_view name) -> Engine::VirtualCamera& {
        return ContentWorld::Find(name).Require<Engine::VirtualCamera>();
    };
    auto collider = [](std::string_view name) {
        return ContentWorld::Find(name).Require<Engine::Collider>().IsEnabled();
    };
    // The follower is chosen as the changer starts.
    EXPECT_EQ(camera("Follow").priority, 20);
    EXPECT_EQ(camera("Zone").priority, 2);
    EXPECT_FALSE(collider("Zone"));

    Engine::Object& target = ContentWorld::Find("Target");
    // One call moves both cameras: Zone goes from 2 to 20 and Follow from 20 to 2, each collider
    // following its camera.
    CameraChanger::Instance()->ChangeCam(CameraChanger::CamType::ZoneAvailable, &target);
    EXPECT_EQ(camera("Zone").priority, 20);
    EXPECT_EQ(camera("Zone").follow.Get(), &target);
    EXPECT_TRUE(collider("Zone"));
    EXPECT_EQ(camera("Follow").priority, 2);
    EXPECT_FALSE(collider("Follow"));
    EXPECT_EQ(camera("Follow").follow.Get(), nullptr);
}

class CollectibleManagerTest : public ::testing::Test {
protected:
    CollectibleManagerTest() {
        run.UseGameContent(); // For the save folder's settings.
        run.Write("events/changed.json", R"({ "type": "VoidEvent" })");
        // The scene is kept for its own Find, which gives null for an absent object where
        // ContentWorld::Find throws.
        scene = &run.Load(R"([
            { "name": "Purse", "components": { "CollectibleManager": { "onCurrencyChange": "events/changed" } } },
            { "name": "Coin", "position": [20, 0, 0], "components": { "SphereCollider": { "isTrigger": true },
              "Collectible": { "type": "CollectibleType1", "valueOfCollectible": 3 } } }
        ])");
        run.Step(1);
    }

    CollectibleManager& Manager() { return *CollectibleManager::Instance(); }

    ContentWorld run;
    Engine::Scene* scene = nullptr;
};

TEST_F(CollectibleManagerTest, StartsWithAZeroEntryPerKindAndNeverGoesBelowZero) {
    ASSERT_EQ(Manager().currencies.size(), 1u);
    EXPECT_EQ(Manager().currencies[0], (CurrencyItem{Type::CollectibleType1, 0}));

    Manager().AddAmount(7, Type::CollectibleType1);
    Manager().RemoveAmount(3, Type::CollectibleType1);
    EXPECT_EQ(Manager().GetCollectibleType1Amount(), 4);
    // Just 4 are held, so taking 10 stops at 0 instead of -6.
    Manager().RemoveAmount(10, Type::CollectibleType1);
    EXPECT_EQ(Manager().GetCollectibleType1Amount(), 0);

    // An entry of None is kept but never the largest or smallest.
    Manager().AddAmount(99, Type::None);
    Manager().AddAmount(2, Type::CollectibleType1);
    // The 2 is the one entry left to compare, so it is both the largest and the smallest while 99
    // is held for None.
    EXPECT_EQ(Manager().MaxCurrencyItem()->amount, 2);
    EXPECT_EQ(Manager().MinCurrencyItem()->amount, 2);
}

TEST_F(CollectibleManagerTest, SavesAndLoadsItsPurseAndKeepsItWhenNothingIsStored) {
    Manager().AddAmount(5, Type::CollectibleType1);
    Manager().LoadData(); // Nothing stored yet.
    EXPECT_EQ(Manager().GetCollectibleType1Amount(), 5);
    Manager().SaveData();
    // Emptying the purse first means that the 5 read afterwards can come from the save alone.
    Manager().RemoveAmount(5, Type::CollectibleType1);
    Manager().LoadData();
    EXPECT_EQ(Manager().GetCollectibleType1Amount(), 5);
}

TEST_F(CollectibleManagerTest, APickUpCountsItsValueForThePlayerAndIsGone) {
    // The coin lies at x 20, where the runner is put; its value of 3 goes into a purse that starts
    // at 0.
    Runner({20, 0, 0});
    run.Step(3);
    EXPECT_EQ(Manager().GetCollectibleType1Amount(), 3);
    EXPECT_EQ(scene->Find("Coin"), nullptr);
}

} // namespace
