/*
 * Checks how the player cuts corn: on foot the cut waits for the swing of the slash clip, while on
 * the duck it happens without one. The fixture places the player clear of the bed, and WalkIn
 * moves them into its edge for two frames. The tests then compare the cutter's state, the
 * animator's movement type and the share of corn cut.
 */
#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "game/workers/fields/corn_cutter.h"
#include "game/workers/fields/corn_field.h"
#include "game/world/player/player.h"
#include "tests/game/workers/corn_bed.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;

// A 4 by 4 m corn bed of 5 by 5 plants, and east of it the player with the game's corn blade in its hand.
class PlayerCornCutterTest : public testing::Test {
protected:
    PlayerCornCutterTest() {
        run.UseGameContent();
        // The bed's template has to be written before Load, because the scene places it by the
        // name "test_corn_bed".
        Testing::WriteCornBed(run);
        run.Load(R"([
            { "name": "IdleInventory", "template": "managers/idle_inventory" },
            { "name": "Bed", "template": "test_corn_bed", "position": [2, 0, 2] },
            { "name": "Player", "template": "characters/player", "position": [10, 0, 2],
              "children": [{ "name": "CornCutter", "template": "characters/corn_cutter",
                  "components": { "PlayerCornCutter": { "cornCutterPlaceByTypes": [
                      { "cornCutterTypes": "Default", "targetPlace": "Player/Body/Model/RightArm/Grip", "colliderRadius": 0.7 },
                      { "cornCutterTypes": "Duck", "targetPlace": "Player/Body/Model/RightArm/Grip", "colliderRadius": 0.9 },
                      { "cornCutterTypes": "Grottle", "colliderRadius": 0.7 }] } } }] }
        ])");
        run.Step();
        player = &ContentWorld::Find("Player").Require<Player>();
        cutter = &ContentWorld::Find("Player/CornCutter").Require<PlayerCornCutter>();
        grid = &ContentWorld::Find("Bed").Require<CornField>().GetCornProgressHandler();
    }

    // The animator holds the movement type as a plain integer, so the tests cast
    // AnimationMovementTypes to int to compare.
    int MovementType() const {
        return ContentWorld::Find("Player/Body/Model").Require<Animator>().GetInteger("movementType");
    }
    // Into the bed's south edge, facing the corn.
    void WalkIn() {
        // The bed spans z 0 to 4, so 0.3 is just inside, with the next row of plants 0.7 m ahead.
        // The two frames are enough for cutting to start but too few for a slash on foot to land,
        // and both tests depend on that.
        player->GetObject().SetPosition({2, 0, 0.3f});
        run.Step(2);
    }

    ContentWorld run;
    Player* player = nullptr;
    PlayerCornCutter* cutter = nullptr;
    CornProgressHandler* grid = nullptr;
};

TEST_F(PlayerCornCutterTest, InCornThePlayerSlashesAndOnlyTheSlashesCut) {
    WalkIn();
    ASSERT_TRUE(cutter->IsCutting());
    EXPECT_EQ(MovementType(), static_cast<int>(AnimationMovementTypes::CornCutting)) << "corn stands ahead";
    EXPECT_FALSE(cutter->IsSlashAnimationPlaying());
    EXPECT_FLOAT_EQ(grid->ProgressRatio(), 0) << "in the corn, but no slash yet";
    EXPECT_TRUE(ContentWorld::Find("Player/Body/Model/RightArm/Grip/Blade/Model").IsActiveSelf()) << "blade in hand";

    // Sixty frames give the slash clip time to reach its swing, and the progress that was 0 after
    // two frames must now have grown.
    run.Step(60);
    EXPECT_GT(grid->ProgressRatio(), 0) << "the slash clip has swung";

    // Back at the starting place, 6 m east of the bed, where both the cutting and its animation
    // must end.
    player->GetObject().SetPosition({10, 0, 2});
    run.Step(2);
    EXPECT_FALSE(cutter->IsCutting());
    EXPECT_EQ(MovementType(), static_cast<int>(AnimationMovementTypes::Default));
    EXPECT_TRUE(run.TakeErrors().empty());
}

TEST_F(PlayerCornCutterTest, OnTheDuckThePlayerCutsWithoutSlashing) {
    // The ride starts before the player enters the corn, so the cutter is already in its duck
    // state at the first contact.
    player->playerRewardedBoostHandler.StartRideable(30, 1);
    WalkIn();
    ASSERT_FALSE(cutter->IsSlashAnimationPlaying());
    // The same two frames that cut nothing on foot already cut corn here, which shows that the
    // ride does not wait for a clip.
    EXPECT_GT(grid->ProgressRatio(), 0);
}

} // namespace
