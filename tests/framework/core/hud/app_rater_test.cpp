/*
 * Checks when AppRater asks for a store review. Remote values decide whether it asks and after how
 * long, scaled game time runs the delay, and saved data can rule the request out. The review
 * service of ShellWorld counts requests and launches separately, so a request that failed can be
 * told from one that was shown.
 */
#include "framework/core/shell/app_rater.h"

#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "tests/framework/core/hud/shell_world.h"

#include <gtest/gtest.h>

namespace {

using namespace VornikStudio;

// A rater in a persistent scene, with the remote switch and delay given.
class AppRaterTest : public testing::Test {
protected:
    AppRater& Start(bool isActive, float seconds) {
        Testing::ShellWorld::Remote().isAppRatingActive = isActive;
        Testing::ShellWorld::Remote().appRatingDuration = seconds;
        // The values are set and marked ready before the rater is added, so its first step already
        // acts on them.
        RemoteConfigData::MarkReady();
        AppRater& rater = Engine::Object::Create("AppRater").Add<AppRater>();
        shell.world.Step();
        return rater;
    }

    Testing::ShellWorld shell;
};

TEST_F(AppRaterTest, SwitchedOffRemotelyItNeverAsks) {
    const AppRater& rater = Start(false, 0);
    shell.world.Step(10);
    EXPECT_FALSE(rater.GetObject().IsActiveSelf());
    EXPECT_EQ(shell.Review().requests, 0);
}

TEST_F(AppRaterTest, AsksOnceAfterTheDelayOfPlayAndNotWhilePaused) {
    const AppRater& rater = Start(true, 1);
    // The delay is one second and Start has used up one frame of it, so the 120 paused frames
    // would be enough to fire if they counted.
    Engine::Time::SetScale(0);
    shell.world.Step(120);
    EXPECT_EQ(shell.Review().requests, 0) << "paused time is not play";
    Engine::Time::SetScale(1);
    // Sixty frames make the second; one more leaves room for rounding in the summed frame times.
    shell.world.Step(61);
    EXPECT_TRUE(rater.DidFire());
    EXPECT_EQ(shell.Review().requests, 1);
    EXPECT_EQ(shell.Review().launches, 1);
    shell.world.Step(120);
    EXPECT_EQ(shell.Review().requests, 1) << "once a run";
}

TEST_F(AppRaterTest, NoDelayAsksOnTheFirstFrameAndAFailedRequestLaunchesNothing) {
    // Set before Start because, without a delay, the request may come within the step taken there.
    shell.Review().fails = true;
    Start(true, 0);
    shell.world.Step();
    EXPECT_EQ(shell.Review().requests, 1);
    EXPECT_EQ(shell.Review().launches, 0);
}

TEST_F(AppRaterTest, StartedBeforeRemoteConfigurationArrivesItWaitsForTheRealValues) {
    // Created directly, since Start would mark the configuration ready. The rater stays active and
    // silent until Initialize delivers the values.
    const AppRater& rater = Engine::Object::Create("AppRater").Add<AppRater>();
    shell.world.Step(5);
    EXPECT_TRUE(rater.GetObject().IsActiveSelf());
    EXPECT_EQ(shell.Review().requests, 0);
    RemoteConfigData::Initialize({{"is_app_rating_active", "true"}, {"app_rating_duration", "0"}}, {});
    shell.world.Step();
    EXPECT_EQ(shell.Review().requests, 1);
}

TEST_F(AppRaterTest, APlayerSentToTheStorePageIsNotAskedAgain) {
    // Saved before the rater exists, under the key and file that it reads. didShown stays false,
    // so the visit to the store page alone must prevent the request.
    Saves::Save("AppRater", AppRaterPersistData{.didShown = false, .didOpenStorePage = true}, AppRater::DataFile);
    Start(true, 0);
    shell.world.Step(10);
    EXPECT_EQ(shell.Review().requests, 0);
}

} // namespace
