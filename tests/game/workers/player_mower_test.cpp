/*
 * Checks that the mower model follows the cutter type set on the player, both during mowing and
 * away from the grass. The fixture puts the player east of a small field with two mower models,
 * one per type. The single test walks in, changes type while cutting, walks out, changes back
 * while idle and walks in again, checking at each stage which model is active.
 */
#include "engine/scene/object.h"
#include "game/workers/fields/grass_cutter.h"
#include "game/world/player/player.h"
#include "tests/game/workers/grass_bed.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;

constexpr int kFramesPerSecond = 60;

// A 4 by 4 m field, and east of it a player whose mower has a second look for the duck ride.
class PlayerMowerTest : public testing::Test {
protected:
    PlayerMowerTest() {
        run.UseGameContent();
        Testing::WriteGrassBed(run);
        // DuckMower starts inactive at scale 0, so the later check for a scale near 1 proves that
        // the swap grew it. The "./" paths are read from the cutter, so the model names must match
        // its children.
        run.Load(R"([
            { "name": "IdleInventory", "template": "managers/idle_inventory" },
            { "name": "Bed", "template": "test_grass_bed", "position": [2, 0, 2] },
            { "name": "Player", "template": "characters/player", "position": [10, 0, 2],
              "children": [{ "name": "GrassCutter", "template": "characters/grass_cutter",
                  "components": { "PlayerGrassCutter": {
                      "grassCutterPlaceByTypes": [{ "cutterTypes": "Default", "colliderRadius": 0.6, "brushSize": 0.7 },
                                                  { "cutterTypes": "Duck", "colliderRadius": 0.9, "brushSize": 1 }],
                      "feedbackHandler": { "modelTransforms": [
                          { "movementTypes": "Default", "modelTransform": "./Mower", "sawBladeTransform": ["./Mower/Blade"] },
                          { "movementTypes": "Duck", "modelTransform": "./DuckMower" }] } } },
                  "children": [{ "name": "DuckMower", "active": false, "scale": 0 }] }] }
        ])");
        run.Step();
        player = &ContentWorld::Find("Player").Require<Player>();
        cutter = &ContentWorld::Find("Player/GrassCutter").Require<PlayerGrassCutter>();
    }

    // The cast drops part frames: 1 second gives 60 steps, and 0.51 gives 30.6, so 30.
    void Seconds(float seconds) { run.Step(static_cast<int>(seconds * kFramesPerSecond)); }
    static Object& Mower() { return ContentWorld::Find("Player/GrassCutter/Mower"); }
    static Object& DuckMower() { return ContentWorld::Find("Player/GrassCutter/DuckMower"); }
    // Reads through the current model's pointer, so a model must already be chosen when this is
    // called.
    CutterTypes Look() const { return cutter->Feedbacks().CurrentGrassCutterModel()->movementTypes; }

    ContentWorld run;
    Player* player = nullptr;
    PlayerGrassCutter* cutter = nullptr;
};

TEST_F(PlayerMowerTest, MountingTheDuckMidCutSwapsTheMowersAndKeepsCuttingWhileIdleItSwapsUnseen) {
    player->GetObject().SetPosition({2, 0, 2});
    Seconds(1);
    ASSERT_TRUE(cutter->IsCutting());
    EXPECT_EQ(Look(), CutterTypes::Default);
    EXPECT_TRUE(Mower().IsActiveSelf());

    // The type is set on the player and must reach the cutter from there. The player stays in the
    // grass, and the second that follows leaves time for one model to grow and the other to
    // shrink.
    player->SetCutterPlaces(CutterTypes::Duck);
    Seconds(1);
    EXPECT_EQ(Look(), CutterTypes::Duck);
    EXPECT_TRUE(cutter->IsCutting()) << "the swap does not stop the mowing";
    EXPECT_TRUE(DuckMower().IsActiveSelf());
    EXPECT_NEAR(DuckMower().LocalScale().x, 1, 1e-3f) << "grown in";
    EXPECT_FALSE(Mower().IsActiveSelf()) << "shrunk away";

    player->GetObject().SetPosition({10, 0, 2});
    Seconds(1);
    ASSERT_FALSE(cutter->IsCutting());
    // No frame runs between this call and the checks below, so an idle swap must take effect at
    // once. The look changes to Default while both models stay hidden.
    player->SetCutterPlaces(CutterTypes::Default);
    EXPECT_EQ(Look(), CutterTypes::Default);
    EXPECT_FALSE(DuckMower().IsActiveSelf());
    EXPECT_FALSE(Mower().IsActiveSelf()) << "nothing shows until the player walks into grass again";

    // Walking back in brings out the mower chosen while idle, not the duck's that was last seen
    // cutting.
    player->GetObject().SetPosition({2, 0, 2});
    Seconds(1);
    EXPECT_TRUE(Mower().IsActiveSelf());
    EXPECT_FALSE(DuckMower().IsActiveSelf());
    EXPECT_TRUE(run.TakeErrors().empty());
}

} // namespace
