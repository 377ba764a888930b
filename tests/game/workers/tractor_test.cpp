#include "game/workers/tractor/tracktor.h"

#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/ui/controls/joystick.h"
#include "framework/idle/stacks/base_stack.h"
#include "framework/idle/stacks/stack_handler.h"
#include "game/workers/fields/corn_field.h"
#include "game/workers/tractor/tracktor_cutters.h"
#include "game/workers/tractor/tracktor_movement.h"
#include "game/world/player/player.h"
#include "tests/game/workers/corn_bed.h"
#include "tests/game/workers/grass_bed.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;

constexpr int kFramesPerSecond = 60;
const Vec3 kParking{0, 0, 4};

// Open ground under a camera that looks straight along +Z, so that the stick's up is the world's +Z. The tractor is
// parked at z 4, facing +Z, and drives where z is above 0; a grass field lies 6 m ahead of it, a corn bed to the right
// of that, and the player waits to its left.
class TractorTest : public testing::Test {
protected:
    TractorTest() {
        run.UseGameContent();
        Testing::WriteGrassBed(run);
        Testing::WriteCornBed(run);
        run.Load(R"([
            { "name": "InputManager", "template": "managers/input_manager" },
            { "name": "IdleInventory", "template": "managers/idle_inventory" },
            { "name": "Joystick", "template": "ui/kit/joystick" },
            { "name": "Camera", "components": { "Camera": {} } },
            { "name": "Ground", "components": { "NavFloor": { "size": [40, 40] } } },
            { "name": "Bed", "template": "test_grass_bed", "position": [0, 0, 12] },
            { "name": "Corn", "template": "test_corn_bed", "position": [10, 0, 12] },
            { "name": "Player", "template": "characters/player", "position": [-6, 0, 4] },
            { "name": "Park", "template": "vehicles/tractor", "position": [0, 0, 4] },
            { "name": "Bar", "template": "items/chocolate", "position": [-10, 0, -10] }
        ])");
        run.Step();
        player = &ContentWorld::Find("Player").Require<Player>();
        tractor = &ContentWorld::Find("Park/Tractor").Require<Tracktor>();
        tractor->SetReferences(*player);
        tractor->Availability().Initialize();
        run.Step();
    }
    ~TractorTest() override { Engine::Joystick::Hold(0, 0); }

    void Seconds(float seconds) { run.Step(static_cast<int>(seconds * kFramesPerSecond)); }
    Vec3 Position() const { return tractor->GetObject().Position(); }
    void GetOn() {
        player->TeleportToTarget(Position());
        run.Step(2);
        ASSERT_TRUE(tractor->IsActive());
    }
    TracktorGrassCutter& Cutter() const {
        return ContentWorld::Find("Park/Tractor/Cutters/Mower").Require<TracktorGrassCutter>();
    }

    ContentWorld run;
    Player* player = nullptr;
    Tracktor* tractor = nullptr;
};

TEST_F(TractorTest, DrivingOutOfItsAreaPutsThePlayerOffAndItBacksInWaitsAndDrivesHome) {
    EXPECT_TRUE(tractor->IsInteractable()) << "available once the land is wired";
    GetOn();
    EXPECT_EQ(player->GetObject().Parent(), &ContentWorld::Find("Park/Tractor/Seat"));
    EXPECT_TRUE(player->playerRewardedBoostHandler.IsRidingTracktor());

    Engine::Joystick::Hold(0, -1); // Turns about and drives toward the boundary.
    for (int frame = 0; frame < 5 * kFramesPerSecond && tractor->IsActive(); ++frame)
        run.Step();
    Engine::Joystick::Hold(0, 0);
    ASSERT_FALSE(tractor->IsActive()) << "crossing z 0 puts the player off";
    EXPECT_LE(Position().z, 0.01f);
    EXPECT_EQ(player->GetObject().Parent(), nullptr);
    EXPECT_FALSE(player->playerRewardedBoostHandler.IsRidingTracktor());
    EXPECT_NEAR(glm::length(player->GetObject().Position() - ContentWorld::Find("Park/Tractor/Entrance").Position()), 0,
                0.3f)
        << "at its side";
    player->TeleportToTarget({-6, 0, 4}); // And walks off.

    Seconds(2);
    EXPECT_GT(Position().z, 0.4f) << "backed a metre into its area";
    const Vec3 waiting = Position();
    Seconds(3);
    EXPECT_NEAR(glm::length(Position() - waiting), 0, 0.05f) << "it waits 5 s for the player";
    Seconds(6);
    EXPECT_NEAR(glm::length(Flat(Position() - kParking)), 0, 0.05f) << "home again";
    EXPECT_LT(DegreesBetween(tractor->GetObject().Rotation(), kNoRotation), 1.0f) << "facing as it was parked";
    EXPECT_FALSE(tractor->IsReturning());
    EXPECT_TRUE(run.TakeErrors().empty());
}

TEST_F(TractorTest, ItIsBoardedOnItsWayHomeButNotAsThePlayerGetsOffOrWhileTheyClean) {
    GetOn();
    ContentWorld::Find("Park/Tractor").Require<Engine::NavAgent>(); // It has an agent of its own.
    tractor->Deactivate(false);
    player->TeleportToTarget(Position());
    player->capsuleCollider->SetEnabled(false); // Woken inside it, as the ground's edge puts a player.
    player->capsuleCollider->SetEnabled(true);
    run.Step(2);
    EXPECT_FALSE(tractor->IsActive()) << "set down touching it, as at a fence, the player stays off";
    EXPECT_TRUE(tractor->IsReturning());
    player->TeleportToTarget({-6, 0, 4});
    Seconds(Tracktor::kGetOffSeconds);

    player->playerRewardedBoostHandler.ActivateCleaner();
    player->TeleportToTarget(Position());
    run.Step(2);
    EXPECT_FALSE(tractor->IsActive()) << "the vacuum keeps the player off";
    player->playerRewardedBoostHandler.DeactivateCleaner();
    player->TeleportToTarget({-6, 0, 4});
    run.Step(2);

    player->TeleportToTarget(Position());
    run.Step(2);
    EXPECT_TRUE(tractor->IsActive());
    EXPECT_FALSE(tractor->IsReturning()) << "walking in stops its way home";
}

// How far the stick is pushed sets the speed it aims for and how fast it turns.
TEST_F(TractorTest, AHalfPushedStickAimsForHalfSpeedAndTurnsAtHalfRate) {
    GetOn();
    TracktorMovement& movement = tractor->Movement();
    for (const float push : {1.0f, 0.5f}) {
        tractor->GetObject().SetRotation(kNoRotation);
        movement.speed = 0;
        Engine::Joystick::Hold(push, 0); // Right: a quarter turn away.
        Seconds(0.1f);
        const float turned = DegreesBetween(tractor->GetObject().Rotation(), kNoRotation);
        EXPECT_NEAR(turned, 720 * push * 0.1f, 6) << "pushed " << push;
        Seconds(2);
        EXPECT_NEAR(movement.speed, movement.ForwardSpeed() * push, 0.01f) << "pushed " << push;
    }
}

TEST_F(TractorTest, ItMowsOnlyWhileRiddenWithRoomForTheCuttings) {
    const auto driveInto = [this](float z) {
        tractor->GetObject().SetPosition({0, 0, z});
        run.Step(3);
    };
    driveInto(10);
    EXPECT_FALSE(Cutter().IsCutting()) << "nobody on it";
    driveInto(4);

    GetOn();
    driveInto(10);
    EXPECT_TRUE(Cutter().IsCutting());

    // Something in the hands: the cuttings could not be picked up, so it stops.
    BaseStack& hands = *player->stackHandler->FindStack(StackPlaces::WorkerHand);
    hands.ForceAddItem(ContentWorld::Find("Bar").Require<ResourceItem>());
    run.Step(2);
    EXPECT_FALSE(Cutter().IsCutting());
}

// Its corn cutter needs no slash: driven into corn it cuts as it goes, under the same rule as the mower.
TEST_F(TractorTest, ItCutsCornWithoutSlashingOnlyWhileRidden) {
    TracktorCornCutter& cutter = ContentWorld::Find("Park/Tractor/Cutters/CornCutter").Require<TracktorCornCutter>();
    const CornProgressHandler& corn = ContentWorld::Find("Corn").Require<CornField>().GetCornProgressHandler();
    tractor->GetObject().SetPosition({10, 0, 10});
    run.Step(10);
    EXPECT_FALSE(cutter.IsCutting()) << "nobody on it";
    EXPECT_FLOAT_EQ(corn.ProgressRatio(), 0);

    tractor->GetObject().SetPosition({10, 0, 4});
    run.Step(3);
    GetOn();
    tractor->GetObject().SetPosition({10, 0, 10});
    run.Step(10);
    EXPECT_TRUE(cutter.IsCutting());
    EXPECT_GT(corn.ProgressRatio(), 0) << "cut with no slash playing";
    EXPECT_FALSE(cutter.IsSlashAnimationPlaying());
    EXPECT_TRUE(run.TakeErrors().empty());
}

// The tractor takes the place of the land's ride prizes: a ride running as it becomes available ends, and the prizes
// hear of it.
TEST_F(TractorTest, BecomingAvailableEndsARideAndTellsThePrizes) {
    int told = 0;
    TracktorAvailability::OnTracktorAvailable().Subscribe(tractor, [&told] { ++told; });
    player->playerRewardedBoostHandler.StartRideable(60, 1.5f);
    run.Step();
    ASSERT_TRUE(player->playerRewardedBoostHandler.IsOnRideable());

    tractor->Availability().MakeTracktorAvailable();
    run.Step(3);
    EXPECT_FALSE(player->playerRewardedBoostHandler.IsOnRideable());
    EXPECT_EQ(told, 1);
}

} // namespace
