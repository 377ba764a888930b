#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/scene/object.h"
#include "engine/scene/pool.h"
#include "engine/ui/controls/joystick.h"
#include "framework/idle/characters/character_animation_handler.h"
#include "framework/idle/characters/player_brain.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/economy/items.h"
#include "framework/idle/economy/records.h"
#include "framework/idle/items/resource_item.h"
#include "framework/idle/stacks/stack_handler.h"
#include "tests/support/content_world.h"
#include "tests/support/stand_in_player.h"

#include <gtest/gtest.h>

namespace {

using namespace VornikStudio;
using Engine::Vec3;
using Testing::ContentWorld;
using Testing::StandInPlayer;

constexpr int kOneSecond = 60; // Frames.

// The player on open ground, steered by the joystick under a camera that looks straight along +Z, so that the stick's
// right is the world's +X.
class PlayerBrainTest : public testing::Test {
protected:
    explicit PlayerBrainTest(bool isDirectMovement = false) {
        run.UseGameContent();
        // The scene names this component type, so it has to be registered before Load.
        run.types.Add<StandInPlayer>(StandInPlayer::kTypeName);
        // One inventory for the run, as in a land, that keeps the walker's record.
        run.Write("IdleReferences.json", R"({ "type": "IdleReferences", "moneyCurrency": "currencies/money",
            "ticketCurrency": "currencies/ticket", "diamondCurrency": "currencies/diamond", "keyCurrency": "currencies/key",
            "currencies": ["currencies/money", "currencies/ticket", "currencies/diamond", "currencies/key"],
            "characters": ["characters/walker_item"] })");
        // The base speed of 6 metres a second is what the expected distances below are worked out
        // from.
        run.Write("characters/walker_item.json",
                  R"({ "type": "PlayerItem", "id": "walker", "movementSpeed": 6, "frontCollectCapacity": 2 })");
        // The scene goes through fmt, so literal braces are doubled; the one single pair receives
        // isDirectMovement as true or false.
        run.Load(fmt::format(R"([
            {{ "name": "InputManager", "template": "managers/input_manager" }},
            {{ "name": "IdleInventory", "template": "managers/idle_inventory" }},
            {{ "name": "Joystick", "template": "ui/kit/joystick" }},
            {{ "name": "Camera", "components": {{ "Camera": {{}} }} }},
            {{ "name": "Ground", "components": {{ "NavFloor": {{ "size": [40, 40] }} }} }},
            {{ "name": "Player", "components": {{
                "StandInPlayer": {{ "characterType": "Player" }},
                "PlayerBrain": {{ "characterItem": "characters/walker_item", "isDirectMovement": {} }},
                "NavAgent": {{ "angularSpeed": 0, "avoidance": "None" }},
                "WorkerStackHandler": {{ "stackGenerators": [
                    {{ "stackPlaces": "WorkerHand", "stackTransform": "Player", "collectableItems": ["currencies/milk"] }},
                    {{ "stackPlaces": "Garbage", "stackTransform": "Player", "collectableItems": [] }} ] }} }},
              "children": [{{ "name": "Body",
                "components": {{ "CharacterModelHandler": {{ "characterModelTypesList": [{{ "characterAnimationHandler": "./Model" }}] }} }},
                "children": [{{ "name": "Model", "components": {{ "ModelRenderer": {{ "model": "models/people/player" }},
                    "Animator": {{}}, "CharacterAnimationHandler": {{}} }} }}] }}] }}
        ])",
                             isDirectMovement));
        player = &ContentWorld::Find("Player").Require<StandInPlayer>();
        brain = &player->GetObject().Require<PlayerBrain>();
    }

    // The stick's position is static and outlives the fixture, so it is put back to the centre for
    // the next test.
    ~PlayerBrainTest() override { Engine::Joystick::Hold(0, 0); }

    float MovementValue() const { return player->CurrentAnimation()->MovementValue(); }
    Vec3 Position() const { return player->GetObject().Position(); }

    // Metres walked along +X in a second with the stick there.
    float WalkASecond(float x) {
        // Measures from the present position, so calls can follow one another without resetting
        // the player.
        const float start = Position().x;
        Engine::Joystick::Hold(x, 0);
        run.Step(kOneSecond);
        return Position().x - start;
    }

    ContentWorld run;
    StandInPlayer* player = nullptr;
    PlayerBrain* brain = nullptr;
};

TEST_F(PlayerBrainTest, AHalfPushedStickWalksSlowerAndAGentleOneCountsAsStanding) {
    // Half a push of a speed of 6 covers 3 metres in a second.
    EXPECT_NEAR(WalkASecond(0.5f), 3, 0.1f);
    // The push counts twice, once in the speed of 3 and once as a factor: 0.5 * 3 / 5 = 0.3.
    EXPECT_NEAR(MovementValue(), 0.5f * 3 / 5, 1e-3f);
    EXPECT_FALSE(player->IsCharacterStopped());

    EXPECT_NEAR(WalkASecond(0.4f), 2.4f, 0.1f);
    EXPECT_NEAR(MovementValue(), 0.4f * 2.4f / 5, 1e-3f);
    // The character counts as stopped at a push of 0.4 but not at 0.5, although it moves in both
    // cases.
    EXPECT_TRUE(player->IsCharacterStopped()) << "zones may fill although it walks";

    Engine::Joystick::Hold(0, 0);
    run.Step();
    EXPECT_EQ(MovementValue(), 0);
}

TEST_F(PlayerBrainTest, UpgradesAndEffectsMultiplyTheSpeed) {
    // As a bought level does: the inventory's record changes, and the brain hears of it.
    IdleInventory::Instance()->Init();
    player->Initialize();
    CharacterItem& item = brain->GetCharacterItem();
    IdleInventory::GetCharacterData(item)->movementSpeed = 7;
    brain->OnCharacterLevelUpgrade(item);
    // The gain over the item's speed gives a factor of 1.1, which multiplies the new speed of 7.
    EXPECT_NEAR(WalkASecond(1), 7.7f, 0.15f) << "(7 - 6) / 10 + 1 times 7";

    brain->AddSpeedMultiplier(SpeedEffectTypes::RewardedBoost, 1.5f);
    brain->AddSpeedMultiplier(SpeedEffectTypes::GrassCutSlowdown, 0.8f);
    // This effect was not added, so removing it must leave the product at 1.5 * 0.8 = 1.2.
    brain->RemoveSpeedMultiplier(SpeedEffectTypes::VacuumSpeedup);
    EXPECT_FLOAT_EQ(brain->GetSpeedMultiplier(), 1.2f);
    EXPECT_NEAR(WalkASecond(1), 7.7f * 1.2f, 0.2f);
}

TEST_F(PlayerBrainTest, ItTurnsRoundInAQuarterOfASecondAndKeepsWalkingMeanwhile) {
    // Half a second facing +Z first makes the next push a full half turn.
    Engine::Joystick::Hold(0, 1);
    run.Step(kOneSecond / 2);
    Engine::Joystick::Hold(0, -1);
    const float start = Position().z;
    int frames = 0;
    // The 60-frame limit ends the loop if the player never comes round, and the check below then
    // fails instead of hanging.
    while (Engine::DegreesBetween(player->GetObject().Rotation(), Engine::Facing({0, 0, -1})) > 0.01f && frames < 60) {
        run.Step();
        ++frames;
    }
    // 180 degrees at 720 a second takes 0.25 seconds, which is 15 frames.
    EXPECT_NEAR(frames, kOneSecond / 4, 1) << "at 720 degrees a second, give or take the frame the stick is read";
    EXPECT_LT(Position().z, start);
}

TEST_F(PlayerBrainTest, AnUpgradeOfAnotherKindOfCharacterChangesNothing) {
    const float speed = WalkASecond(1);
    PlayerItem other;
    other.id = "someone_else";
    // The player's own record is changed as well, so the speed would rise if the brain reacted to
    // an item with a different id.
    player->CharacterProps().PersistData().movementSpeed = 9;
    brain->OnCharacterLevelUpgrade(other);
    EXPECT_NEAR(WalkASecond(1), speed, 0.05f);
}

TEST_F(PlayerBrainTest, AWallJumpLandsOnTheFarSideUnlessItIsBlocked) {
    // The plane stands at x = 2 with its normal pointing back at the player, who is on the near
    // side.
    const JumpPlane wall{.point = {2, 0, 0}, .normal = {-1, 0, 0}};
    // A blocker above zero makes the jump refuse; it goes back to 0 before the real attempt.
    brain->JumpHandler().jumpBlocker = 1;
    EXPECT_FALSE(brain->JumpHandler().CalculateJump(wall, 4));
    brain->JumpHandler().jumpBlocker = 0;

    ASSERT_TRUE(brain->JumpHandler().CalculateJump(wall, 4));
    // Movement is locked for the length of the jump and released on landing, as checked further
    // down.
    EXPECT_FALSE(brain->canMove);
    // Two frames let the animator enter the jump state before it is read.
    run.Step(2);
    EXPECT_EQ(player->CurrentAnimation()->GetAnimator().CurrentState(), Engine::Animator::Hash("Jump"));
    // Two seconds leave time for the jump to finish.
    run.Step(kOneSecond * 2);
    EXPECT_FALSE(brain->JumpHandler().IsJumping());
    EXPECT_TRUE(brain->canMove);
    EXPECT_GT(Position().x, 2) << "over the wall";

    // Back again, with something in its arms.
    const Engine::Template<ResourceItem> milk(Engine::LoadAsset<Engine::ObjectTemplate>("items/milk"));
    ASSERT_TRUE(player->stackHandler->GetStackByType(StackPlaces::WorkerHand).ForceAddItem(Engine::Pool::Spawn(milk)));
    // The player now stands beyond the wall, so the normal is reversed to face it again.
    ASSERT_TRUE(brain->JumpHandler().CalculateJump({.point = {2, 0, 0}, .normal = {1, 0, 0}}, 4));
    run.Step(2);
    // The item in the hand stack is what selects this state instead of the plain jump.
    EXPECT_EQ(player->CurrentAnimation()->GetAnimator().CurrentState(), Engine::Animator::Hash("JumpWithStack"));
    run.Step(kOneSecond * 2);
    EXPECT_LT(Position().x, 2);
}

class DirectPlayerBrainTest : public PlayerBrainTest {
protected:
    // The flag has to go through the base constructor, because the scene is loaded there.
    DirectPlayerBrainTest() : PlayerBrainTest(true) {}
};

TEST_F(DirectPlayerBrainTest, AnyPushOfTheStickIsFullSpeed) {
    EXPECT_NEAR(WalkASecond(0.02f), 6, 0.1f);
    // The push of 0.02 is not a factor here, so the value is simply the speed of 6 over 5.
    EXPECT_NEAR(MovementValue(), 6.0f / 5, 1e-3f);
}

} // namespace
