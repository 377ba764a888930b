/*
 * Plays the splash logo's timed events and checks how they drive its looping tween: it rests until
 * the half-way event, runs until the finish event, and the end of the intro is announced once.
 */
#include "engine/scene/object.h"
#include "engine/tweens/tween_player.h"
#include "game/lands/logo_intro.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game::VornikIntro;

TEST(LogoIntro, TheSlideWakesTheLogoAndTheEndStopsItAndIsAnnounced) {
    Testing::ContentWorld run;
    run.Load(R"([
        { "name": "Splash", "components": { "LogoHandler": { "logoAnimator": "Logo:TweenPlayer" } } },
        { "name": "Logo", "components": {
            "TweenPlayer": { "motion": "PunchScale", "to": [0.1, 0.1, 0.1], "loops": -1 },
            "LogoAnimationEvents": { "animator": ".:TweenPlayer", "events": [[0.5, "SlideHalfWay"], [1, "LogoFinished"]] } } }
    ])");
    LogoHandler& handler = Testing::ContentWorld::Find("Splash").Require<LogoHandler>();
    const Engine::TweenPlayer& idle = Testing::ContentWorld::Find("Logo").Require<Engine::TweenPlayer>();
    int finishes = 0;
    handler.onIntroFinish.Subscribe(&handler, [&] { ++finishes; });

    // The events are due at 0.5 and 1 second: 6 frames stop short of the first, 36 have passed it,
    // and 96 have passed both.
    run.Step(6); // A tenth of a second.
    EXPECT_FALSE(idle.IsEnabled());
    run.Step(30);
    EXPECT_TRUE(idle.IsEnabled());
    EXPECT_EQ(finishes, 0);
    run.Step(60);
    EXPECT_FALSE(idle.IsEnabled());
    EXPECT_EQ(finishes, 1);
}

} // namespace
