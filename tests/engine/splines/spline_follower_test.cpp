/*
 * Rides a box along a belt of two straight runs by stepping a test world, then checks where it is,
 * which way it faces and what its listeners heard. The fixture subscribes to both events and
 * writes them into one list, so point indices and the end marker can be compared in the order they
 * came. Tests add listeners of their own beside these, which restart, pause or hand on the
 * follower from inside the event.
 */
#include "engine/scene/object.h"
#include "engine/splines/spline_follower.h"
#include "tests/support/read_fields.h"
#include "tests/support/test_world.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float kNear = 0.02f;
constexpr int kEnd = -1; // Heard for the end reached.

// A belt of two straight runs: 4 m along +Z, then 2 m along +X.
class SplineFollowerTest : public ::testing::Test {
protected:
    SplineFollowerTest() {
        Testing::ReadFields(spline, R"({ "points": [[0, 0, 0], [0, 0, 4], [2, 0, 4]], "smooth": false })");
        // The path is 6 m long, so at this speed a whole ride takes three seconds.
        follower.speed = 2;
        follower.SetSpline(spline);
        follower.onPointReached.Subscribe(&follower, [this](int index) { heard.push_back(index); });
        follower.onEndReached.Subscribe(&follower, [this] { heard.push_back(kEnd); });
    }

    // The cast cuts off the fraction, so half a step is added first to round to the nearest: 3.05
    // s gives 183 steps even if the product falls just under.
    void RunFor(float seconds) { run.Step(static_cast<int>(seconds * 60 + 0.5f)); }

    // Declared first, so the world stands before the objects below are created and outlives the
    // references to them.
    Testing::TestWorld run;
    Object& belt = Object::Create("belt");
    Spline& spline = belt.Add<Spline>();
    Object& box = Object::Create("box");
    SplineFollower& follower = box.Add<SplineFollower>();
    std::vector<int> heard;
};

TEST_F(SplineFollowerTest, AFollowerRidesAtAnEvenSpeedAndIsToldOfEachPointAndOfTheEndOnce) {
    RunFor(1);
    EXPECT_NEAR(glm::distance(box.Position(), Vec3(0, 0, 2)), 0, kNear);
    EXPECT_NEAR(glm::distance(box.Forward(), kForward), 0, 1e-4f);
    // 2.5 s in all make 5 m: the 4 m of the first run and 1 m round the corner.
    RunFor(1.5f);
    EXPECT_NEAR(glm::distance(box.Position(), Vec3(1, 0, 4)), 0, kNear);
    EXPECT_NEAR(glm::distance(box.Forward(), kRight), 0, 1e-4f);
    // The start point is not reported, so the first index heard is 1.
    EXPECT_THAT(heard, ElementsAre(1));

    RunFor(2);
    EXPECT_EQ(box.Position(), Vec3(2, 0, 4));
    EXPECT_THAT(heard, ElementsAre(1, 2, kEnd));
    EXPECT_EQ(follower.Progress(), 1);
}

TEST_F(SplineFollowerTest, TheEndListenerCanSendItRoundAgainAndALoopGoesOnByItself) {
    // This joins the fixture's listener rather than replacing it, so the end is still written
    // down. The end comes at 3 s, and the half second left carries the follower 1 m into the
    // second ride.
    follower.onEndReached.Subscribe(&follower, [this] { follower.SetProgress(0); });
    RunFor(3.5f);
    EXPECT_THAT(heard, ElementsAre(1, 2, kEnd));
    EXPECT_NEAR(follower.Distance(), 1, 0.05f);

    heard.clear();
    Object& other = Object::Create("other");
    SplineFollower& looping = other.Add<SplineFollower>();
    looping.SetSpline(spline);
    looping.speed = 6;
    looping.atEnd = SplineEnd::Loop;
    int ends = 0;
    looping.onEndReached.Subscribe(&looping, [&] { ++ends; });
    // A lap takes one second here, so 15 m are two whole laps and 3 m of a third.
    RunFor(2.5f);
    EXPECT_EQ(ends, 2);
    EXPECT_NEAR(looping.Distance(), 3, 0.1f);

    // Paused by its listener at the end, a loop waits there.
    looping.onEndReached.Subscribe(&looping, [&] { looping.Pause(); });
    // The 3 m still to go take half a second; the loop then stays paused for the rest of the run.
    RunFor(1);
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(looping.Progress(), 1);
}

// A listener of any point, the last one too, may hand the follower to another track; the old one's end is then
// never reached.
TEST_F(SplineFollowerTest, AFollowerHandedOnAtAPointStaysWhereItWasPut) {
    Object& next = Object::Create("next belt");
    next.SetPosition({0, 0, 10});
    Spline& onward = next.Add<Spline>();
    Testing::ReadFields(onward, R"({ "points": [[0, 0, 0], [0, 0, 4]], "smooth": false })");
    follower.onPointReached.Subscribe(&follower, [&](int index) {
        if (index == 2)
            follower.SetSpline(onward);
    });

    // The last point comes at 3 s, which leaves about three frames, or 0.1 m, on the new belt.
    RunFor(3.05f);
    EXPECT_THAT(heard, ElementsAre(1, 2));
    EXPECT_EQ(follower.GetSpline(), &onward);
    // A few frames on, it is just past the new belt's start.
    EXPECT_LT(follower.Distance(), 0.2f);
    EXPECT_NEAR(box.Position().z, 10, 0.2f);
}

TEST_F(SplineFollowerTest, ThePathFollowsItsObjectAndAPausedFollowerStays) {
    belt.SetPosition({10, 0, 0});
    belt.SetLocalScale(2);
    // Doubled in scale, the path is 12 m long and its first run 8 m, so half way is 6 m along Z.
    // The box is placed at once, without a step.
    follower.SetProgress(0.5f);
    EXPECT_NEAR(glm::distance(box.Position(), Vec3(10, 0, 6)), 0, kNear);

    follower.Pause();
    RunFor(1);
    EXPECT_NEAR(glm::distance(box.Position(), Vec3(10, 0, 6)), 0, kNear);
    EXPECT_THAT(heard, IsEmpty());
    follower.Play();
    // Speed counts in world metres whatever the belt's scale: one second takes the box from 6 to
    // 8.
    RunFor(1);
    EXPECT_NEAR(glm::distance(box.Position(), Vec3(10, 0, 8)), 0, kNear);
}

} // namespace
