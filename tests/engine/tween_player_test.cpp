/*
 * Sets up tween players from JSON fields, as a scene would, and checks the motion they give an
 * item as the world steps. Each test adds its players to one shared item, starts them by a call or
 * by enabling the item, and then samples its position or scale at chosen times.
 */
#include "engine/scene/object.h"
#include "engine/tweens/tween_player.h"
#include "tests/support/read_fields.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;

constexpr float kNear = 0.02f;
constexpr float kMidway = 0.15f; // A tween's first step may come a frame late.

class TweenPlayerTest : public ::testing::Test {
protected:
    // Adds another player with each call, so one item can carry several. The component is there
    // before its fields are read, which is why tests of playOnEnable switch the item off and on
    // afterwards.
    TweenPlayer& Player(std::string_view json) {
        TweenPlayer& player = item.Add<TweenPlayer>();
        Testing::ReadFields(player, json);
        return player;
    }

    // Rounds to the nearest whole step, since the cast alone would drop the fraction: 0.25 s gives
    // 15 steps.
    void RunFor(float seconds) { run.Step(static_cast<int>(seconds * 60 + 0.5f)); }

    Testing::TestWorld run;
    Object& item = Object::Create("item");
};

TEST_F(TweenPlayerTest, ARelativeMoveWaitsForPlayAndGoesOnFromWhereItStoppedEachTime) {
    item.SetLocalPosition({1, 0, 0});
    TweenPlayer& player = Player(R"({ "to": [0, 2, 0], "relative": true, "seconds": 0.5, "ease": "Linear" })");
    RunFor(1);
    EXPECT_EQ(item.LocalPosition(), Vec3(1, 0, 0));

    player.Play();
    RunFor(0.25f);
    EXPECT_NEAR(item.LocalPosition().y, 1, kMidway);
    EXPECT_TRUE(player.IsPlaying());
    // With the quarter second before, this runs past the tween's half second, so it has ended by
    // itself.
    RunFor(0.5f);
    EXPECT_NEAR(item.LocalPosition().y, 2, kNear);
    EXPECT_FALSE(player.IsPlaying());

    // A relative move reads its start anew at each play: from 2 it goes up by 2 again, to 4, not
    // back to the first target.
    player.Play();
    RunFor(1);
    EXPECT_NEAR(item.LocalPosition().y, 4, kNear);
    EXPECT_NEAR(item.LocalPosition().x, 1, kNear);
}

TEST_F(TweenPlayerTest, AnEndlessYoyoStartsOnEnableAndCanBeKilled) {
    TweenPlayer& player = Player(R"({ "motion": "Scale", "to": 2, "seconds": 0.5, "ease": "Linear", "loops": -1,
                                      "loop": "Yoyo", "playOnEnable": true })");
    item.SetActive(false);
    item.SetActive(true);
    RunFor(0.5f);
    EXPECT_NEAR(item.LocalScale().x, 2, kMidway);
    RunFor(0.5f);
    EXPECT_NEAR(item.LocalScale().x, 1, kMidway);
    // 6.25 s in all are twelve and a half passes. After an even number of passes the scale is
    // growing again from 1, so half a pass more puts it at 1.5.
    RunFor(5.25f);
    EXPECT_NEAR(item.LocalScale().x, 1.5f, kMidway);

    player.Kill();
    const Vec3 stopped = item.LocalScale();
    RunFor(0.5f);
    EXPECT_EQ(item.LocalScale(), stopped);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(TweenPlayerTest, AJumpArcsAndLandsBeforeTheDelayedPunchSquashesAndReturnsToRest) {
    // The jump's target is where the item already is, so all the height seen comes from the arc.
    Player(R"({ "motion": "LocalJump", "to": [0, 0, 0], "height": 1, "seconds": 1, "ease": "Linear",
                "playOnEnable": true })");
    Player(R"({ "motion": "PunchScale", "to": [0.5, -0.5, 0.5], "seconds": 0.4, "delay": 1, "playOnEnable": true })");
    item.SetActive(false);
    item.SetActive(true);

    float highest = 0;
    float widestBeforeLanding = 1;
    float widest = 1;
    // 90 frames are 1.5 s, enough for the jump's 1 s and the punch's 0.4 s after its delay.
    for (int frame = 0; frame < 90; ++frame) {
        run.Step();
        highest = std::max(highest, item.LocalPosition().y);
        // The punch is due at about frame 60. Splitting at 55 leaves a few frames of margin, and
        // the first part must show no change of scale at all.
        float& widestSoFar = frame < 55 ? widestBeforeLanding : widest;
        widestSoFar = std::max(widestSoFar, item.LocalScale().x);
    }
    EXPECT_NEAR(highest, 1, 0.05f);
    EXPECT_NEAR(item.LocalPosition().y, 0, kNear);
    EXPECT_EQ(widestBeforeLanding, 1);
    EXPECT_GT(widest, 1.2f);
    EXPECT_EQ(item.LocalScale(), Vec3(1));
}

TEST_F(TweenPlayerTest, ImpossibleSettingsAreMistakes) {
    for (const char* json : {R"({ "seconds": 0 })", R"({ "loops": 0 })", R"({ "loops": -2 })", R"({ "jumps": 0 })",
                             R"({ "delay": -1 })", R"({ "motion": "Wobble" })"}) {
        // Names the failing settings in the output, as the cases share one expectation.
        SCOPED_TRACE(json);
        EXPECT_ANY_THROW(Player(json));
    }
}

} // namespace
