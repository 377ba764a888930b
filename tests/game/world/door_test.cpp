/*
 * Places a carrier or a crate at a gate's trigger, lets time pass and reads the door's open flag
 * and the yaw of its left leaf. The flag follows a check the door makes at intervals, and the
 * leaves then take further time to turn, so the tests wait for the check first and for the
 * movement after it.
 */
#include "game/world/farm/door.h"

#include "engine/scene/object.h"
#include "tests/support/carry_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::CarryFixture;
using Testing::ContentWorld;

constexpr Vec3 kAway{0, 0, 0};

// Half a metre from the gate's middle at (20, 0, 0), so inside the sensor's radius of 1.
constexpr Vec3 kInFront{20, 0, 0.5f};

// A two-leaf gate whose sensor reaches a metre round its middle, away from the carrier and a crate.
class DoorTest : public testing::Test {
protected:
    // Adding 0.5 before the cast rounds to the nearest frame at 60 a second: 0.05 seconds alone
    // gives 3.
    void Wait(float seconds) { carry.run.Step(static_cast<int>(seconds * 60 + 0.5f)); }
    static float LeftYaw() { return glm::degrees(glm::eulerAngles(ContentWorld::Find("Gate/Left").LocalRotation()).y); }
    static void Put(std::string_view name, Vec3 position) { ContentWorld::Find(name).SetPosition(position); }

    CarryFixture carry{{.carrierParts = R"("SphereCollider": { "radius": 0.4 },)", .extraObjects = R"(,
        { "name": "Gate", "position": [20, 0, 0], "components": {
            "SphereCollider": { "isTrigger": true, "radius": 1 },
            "RadialDoor": { "sphereCollider": ".", "radialDoorPiece": [
                { "transform": "Gate/Left", "closeEuler": [0, 0, 0], "openEuler": [0, 90, 0] },
                { "transform": "Gate/Right", "closeEuler": [0, 0, 0], "openEuler": [0, -90, 0] }] } },
          "children": [{ "name": "Left", "position": [-1, 0, 0] }, { "name": "Right", "position": [1, 0, 0] }] },
        { "name": "Crate", "position": [-10, 0, 0], "components": { "BoxCollider": { "size": [0.8, 0.8, 0.8] } } })"}};
    // Declared after carry, because members are built in that order and the gate exists once the
    // fixture has loaded its scene.
    RadialDoor& door = ContentWorld::Find("Gate").Require<RadialDoor>();
};

TEST_F(DoorTest, OpensForACharacterInFrontAndClosesWhenItHasGone) {
    Put("Carrier", kInFront);
    Wait(Door::kCheckSeconds + 0.05f);
    EXPECT_TRUE(door.IsOpen());
    Wait(Door::kMoveSeconds);
    EXPECT_NEAR(LeftYaw(), 90, 0.5f);

    Put("Carrier", kAway);
    Wait(Door::kCheckSeconds + 0.05f);
    EXPECT_FALSE(door.IsOpen());
    Wait(Door::kMoveSeconds);
    EXPECT_NEAR(LeftYaw(), 0, 0.5f);
}

TEST_F(DoorTest, ThingsThatAreNoCharactersDoNotOpenIt) {
    Put("Crate", kInFront);
    Wait(Door::kCheckSeconds * 3);
    EXPECT_FALSE(door.IsOpen());
}

TEST_F(DoorTest, AnInactiveDoorStaysClosedWhoeverStandsThereUntilItChecksAgain) {
    Put("Carrier", kInFront);
    Wait(Door::kCheckSeconds + 0.05f);
    ASSERT_TRUE(door.IsOpen());

    door.SetInactive();
    // Three check periods with the carrier still in front, so a check that ignored the inactive
    // state would have reopened the door.
    Wait(Door::kCheckSeconds * 3);
    EXPECT_FALSE(door.IsOpen());
    EXPECT_NEAR(LeftYaw(), 0, 0.5f);

    door.SetActive();
    Wait(Door::kCheckSeconds + 0.05f);
    EXPECT_TRUE(door.IsOpen());
}

TEST_F(DoorTest, ATurnAboutHalfwayHeadsBackFromWhereTheLeavesAre) {
    Put("Carrier", kInFront);
    Wait(Door::kCheckSeconds + 0.05f);
    Wait(Door::kMoveSeconds / 4);
    const float halfway = LeftYaw();
    ASSERT_GT(halfway, 10);
    ASSERT_LT(halfway, 80);

    Put("Carrier", kAway);
    Wait(Door::kCheckSeconds);
    EXPECT_LT(LeftYaw(), 90) << "it never reached its open pose";
    Wait(Door::kMoveSeconds);
    EXPECT_NEAR(LeftYaw(), 0, 0.5f);
}

} // namespace
