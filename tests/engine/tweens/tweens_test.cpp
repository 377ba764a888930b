/*
 * Starts tweens, sequences and delayed calls on scene objects, steps a test world at 60 frames a
 * second, and compares values in mid-flight and after the end. Mid-flight checks use a tolerance,
 * because a tween may be a frame off, while many landings are compared exactly. The cases also
 * settle who owns a tween: its target, its id or the parts of a sequence, and what a kill does to
 * callbacks and to waiting routines.
 */
#include "engine/routines/routine.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/tweens/tweens.h"
#include "tests/support/test_world.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float kNear = 0.02f;

// Makes Start public so that a test can start a routine from outside. It also serves as a target
// that is a component and not an object, and its notes show when a wait has ended.
class Host : public Component {
public:
    using Component::Start;
    std::vector<std::string> notes;

    // The tween is taken by value, so the routine keeps its own copy while suspended. A reference
    // to a temporary, as in the call with an empty Tween, could be left dangling.
    Routine AwaitTween(Tween tween) {
        co_await tween;
        notes.push_back("released");
    }
};

class TweensTest : public ::testing::Test {
protected:
    // The time scale is shared by the whole process. Resetting it here keeps a test that set it to
    // 0 from freezing the next, even when an assertion ends that test early.
    ~TweensTest() override { Time::SetScale(1); }

    // Half a step is added so that the cast rounds to the nearest: 0.625 s is 37.5 steps and runs
    // as 38.
    void RunFor(float seconds) { run.Step(static_cast<int>(seconds * 60 + 0.5f)); }

    // The angle between two rotations, in degrees.
    static float DegreesApart(Quat a, Quat b) { return glm::degrees(glm::angle(glm::conjugate(a) * b)); }

    Testing::TestWorld run;
    Object& item = Object::Create("item");
    Host& host = item.Add<Host>();
};

TEST_F(TweensTest, ATweenRunsOnAnInactiveObjectAndReadsItsStartOnceTheDelayHasPassed) {
    // Ten is where the move ends, not how far it goes. From the later start at 2, half way is 6; a
    // start read at creation would give 5.
    Tweens::Move(item, {10, 0, 0}, 1).Ease(Ease::Linear).Delay(0.5f);
    item.SetActive(false);
    RunFor(0.25f);
    item.SetPosition({2, 0, 0}); // Where a pool put it before the tween began.
    RunFor(0.25f);
    EXPECT_NEAR(item.Position().x, 2, kNear);
    RunFor(0.5f);
    EXPECT_NEAR(item.Position().x, 6, 0.15f);
    RunFor(0.5f);
    EXPECT_NEAR(item.Position().x, 10, kNear);
    EXPECT_FALSE(item.IsActive());
}

// Each way of stopping a tween: it halts where it is, calls nothing back, and lets a routine that waits on it go on.
TEST_F(TweensTest, AKilledTweenStopsWithoutItsCallbackButReleasesWhoeverWaits) {
    // All take the tween, though just the first needs it, so that the loop below can call each the
    // same way.
    const std::vector<std::pair<std::string, std::function<void(const Tween&)>>> kills = {
        {"by handle", [](const Tween& tween) { tween.Kill(); }},
        {"by target", [this](const Tween&) { Tweens::Kill(item); }},
        {"by id", [](const Tween&) { Tweens::KillId("hop"); }},
        {"all", [](const Tween&) { Tweens::KillAll(); }},
    };
    for (const auto& [name, kill] : kills) {
        SCOPED_TRACE(name);
        // The pass before left the scale where its tween was killed, so each pass sets it back.
        item.SetLocalScale(1);
        bool completed = false;
        const Tween tween = Tweens::Scale(item, 3, 1).Id("hop").OnComplete(nullptr, [&] { completed = true; });
        host.notes.clear();
        host.Start(host.AwaitTween(tween));
        // Half way through, the routine must still be waiting; otherwise its note after the kill
        // would prove nothing.
        RunFor(0.5f);
        EXPECT_THAT(host.notes, IsEmpty());

        kill(tween);
        const Vec3 stopped = item.LocalScale();
        // Long enough for the tween to have finished had it gone on, so a late move or callback
        // would show.
        RunFor(1);
        EXPECT_EQ(item.LocalScale(), stopped);
        EXPECT_FALSE(completed);
        EXPECT_FALSE(Tweens::IsTweening(item));
        EXPECT_THAT(host.notes, ElementsAre("released"));
    }

    // Waiting on no tween at all goes straight on.
    host.notes.clear();
    // No step follows before the check: Start runs the routine at once, and an empty tween does
    // not suspend it.
    host.Start(host.AwaitTween(Tween()));
    EXPECT_THAT(host.notes, ElementsAre("released"));
}

TEST_F(TweensTest, AnotherIdOrTargetIsLeftAloneAndCompleteCallsBack) {
    Object& other = Object::Create("other");
    const Tween mine = Tweens::LocalMove(item, {1, 0, 0}, 1).Id("mine");
    const Tween theirs = Tweens::LocalMove(other, {1, 0, 0}, 1).Id("theirs");
    Tweens::KillId("nobody");
    Tweens::Kill(other);
    EXPECT_TRUE(mine.IsRunning());
    EXPECT_FALSE(theirs.IsRunning());

    bool completed = false;
    // A callback can still be added through the handle while the tween runs.
    mine.OnComplete(&host, [&] { completed = true; });
    // Takes effect within the call: the item is at its target and the callback has run before any
    // further step.
    Tweens::Complete(item);
    EXPECT_TRUE(completed);
    EXPECT_EQ(item.LocalPosition(), Vec3(1, 0, 0));

    // A fade belongs to the component that it fades, not to its object.
    const Tween fade = Tweens::Value(host, 1, 0, 1, [](float) {});
    Tweens::Kill(item);
    EXPECT_TRUE(fade.IsRunning());
    Tweens::Kill(host);
    EXPECT_FALSE(fade.IsRunning());
}

TEST_F(TweensTest, ALocalJumpArcsOverAStraightMoveAndLands) {
    Object& parent = Object::Create("parent");
    parent.SetPosition({0, 5, 0});
    item.SetParent(&parent);
    item.SetLocalPosition(Vec3(0));
    // The arc is a parabola over the straight move. At half time it is at its full height of 2,
    // and at three quarters it is 4 * 2 * 0.75 * 0.25 = 1.5 high. The parent stands 5 up, so a
    // mix-up of local and world positions would show.
    Tweens::LocalJump(item, {4, 0, 0}, 2, 1, 1).Ease(Ease::Linear);

    RunFor(0.5f);
    EXPECT_NEAR(item.LocalPosition().x, 2, 0.1f);
    EXPECT_NEAR(item.LocalPosition().y, 2, 0.05f);
    RunFor(0.25f);
    EXPECT_NEAR(item.LocalPosition().y, 1.5f, 0.1f);
    RunFor(0.5f);
    EXPECT_EQ(item.LocalPosition(), Vec3(4, 0, 0));
}

TEST_F(TweensTest, PunchesAndShakesSwingAboutRestAndComeBackToIt) {
    item.SetLocalPosition({1, 2, 3});
    item.SetLocalRotation(FromEuler({0, 30, 0}));
    const Quat rest = item.LocalRotation();
    Tweens::PunchPosition(item, {0, 1, 0}, 0.5f);
    Tweens::ShakeRotation(item, {0, 0, 20}, 0.5f);

    float highest = 0, widestTurn = 0;
    // 40 frames outlast both half-second motions, so the loop sees their peaks and leaves the item
    // at rest.
    for (int frame = 0; frame < 40; ++frame) {
        run.Step();
        highest = std::max(highest, item.LocalPosition().y);
        widestTurn = std::max(widestTurn, DegreesApart(item.LocalRotation(), rest));
    }
    EXPECT_GT(highest, 2.5f);
    EXPECT_GT(widestTurn, 5);
    // A shake may not swing further than the angle it was given; the half degree is tolerance.
    EXPECT_LE(widestTurn, 20.5f);
    EXPECT_NEAR(glm::distance(item.LocalPosition(), Vec3(1, 2, 3)), 0, 1e-4f);
    EXPECT_NEAR(DegreesApart(item.LocalRotation(), rest), 0, 0.01f);

    // Ten swings a second keep their beat: out at a tenth of a second, back the other way at two tenths.
    Tweens::PunchPosition(item, {0, 1, 0}, 1);
    run.Step(6);
    EXPECT_NEAR(item.LocalPosition().y, 3, 0.01f);
    run.Step(6);
    // The swings fade as the punch goes on: the second one has 0.9 of the strength left, which
    // puts y at 1.1.
    EXPECT_NEAR(item.LocalPosition().y, 2 - 0.9f, 0.01f);
    // Brings the punch to its end, 72 steps into its 60, before the next one starts.
    run.Step(60);

    // A second punch that begins in the middle of the first swings about the same rest, not about where it was.
    Tweens::PunchScale(item, Vec3(0.5f), 0.4f);
    RunFor(0.1f);
    // The first punch is out of place at this moment. Were its scale taken as rest, the item would
    // end at a size other than 1.
    Tweens::PunchScale(item, Vec3(0.5f), 0.4f);
    RunFor(0.6f);
    EXPECT_NEAR(glm::distance(item.LocalScale(), Vec3(1)), 0, 1e-4f);
}

TEST_F(TweensTest, AFullTurnBackGoesRoundOnceAndAnAddedTurnAddsToWhereItWas) {
    // A full turn ends where it began, so the shortest way would be no motion at all. Beyond360
    // keeps the angle as given and turns through all of it.
    Tweens::LocalRotate(item, {0, -360, 0}, 1, Turn::Beyond360).Ease(Ease::Linear);
    RunFor(0.25f);
    // This check tells the direction: turning the other way would be at +90 here, half a turn off.
    // The next one, at 180, looks the same both ways.
    EXPECT_NEAR(DegreesApart(item.LocalRotation(), FromEuler({0, -90, 0})), 0, 2);
    RunFor(0.25f);
    EXPECT_NEAR(DegreesApart(item.LocalRotation(), kNoRotation), 180, 2);
    RunFor(0.6f);
    EXPECT_NEAR(DegreesApart(item.LocalRotation(), kNoRotation), 0, 0.01f);

    item.SetLocalRotation(FromEuler({0, 45, 0}));
    // Added to the 45 degrees it stands at, the turn ends at 135 rather than at 90.
    Tweens::LocalRotate(item, {0, 90, 0}, 0.5f, Turn::Add);
    RunFor(0.6f);
    EXPECT_NEAR(DegreesApart(item.LocalRotation(), FromEuler({0, 135, 0})), 0, 0.01f);
}

TEST(EaseTest, TheCurvesStartAndEndInPlaceAndOvershootWhereTheyShould) {
    for (const Ease ease : {Ease::Linear, Ease::OutQuad, Ease::InBack, Ease::OutBack, Ease::InOutBack, Ease::InOutCirc,
                            Ease::OutElastic, Ease::OutBounce}) {
        // Compared exactly, because a curve that ends a little off 1 would leave a tween beside
        // its target.
        EXPECT_EQ(Eased(ease, 0), 0) << NameOf(ease);
        EXPECT_EQ(Eased(ease, 1), 1) << NameOf(ease);
    }
    // The Back curves draw back below 0 before setting out or swing past 1 before settling; the
    // InOut one does both.
    EXPECT_LT(Eased(Ease::InBack, 0.3f), 0);
    EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
    EXPECT_LT(Eased(Ease::InOutBack, 0.15f), 0);
    EXPECT_GT(Eased(Ease::InOutBack, 0.85f), 1);
    // The first half is a quarter circle at half size: (1 - sqrt(1 - 0.5 * 0.5)) / 2, about 0.067.
    // The second half mirrors it, giving about 0.933 at three quarters.
    EXPECT_NEAR(Eased(Ease::InOutCirc, 0.25f), (1 - std::sqrt(0.75f)) / 2, 1e-5f);
    EXPECT_NEAR(Eased(Ease::InOutCirc, 0.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(Eased(Ease::InOutCirc, 0.75f), 1 - (1 - std::sqrt(0.75f)) / 2, 1e-5f);
    // One minus the square of what is left: 1 - 0.5 * 0.5.
    EXPECT_NEAR(Eased(Ease::OutQuad, 0.5f), 0.75f, 1e-5f);
    EXPECT_NEAR(Eased(Ease::InSine, 0.5f), 1 - std::cos(glm::half_pi<float>() / 2), 1e-5f);
}

TEST_F(TweensTest, YoyoEndlessAndIncrementalLoops) {
    Object& yoyo = Object::Create("yoyo");
    Object& endless = Object::Create("endless");
    Object& steps = Object::Create("steps");
    int yoyoDone = 0;
    // Loops count single passes, so two yoyo passes are one way out and one back, and the callback
    // comes once after both.
    Tweens::LocalMove(yoyo, {1, 0, 0}, 0.5f).Ease(Ease::Linear).Loops(2, Loop::Yoyo).OnComplete(nullptr, [&] {
        ++yoyoDone;
    });
    const Tween forEver = Tweens::LocalMove(endless, {1, 0, 0}, 0.5f).Ease(Ease::Linear).Loops(-1, Loop::Yoyo);
    // Each pass starts where the last one ended: three passes of 1 reach 3, and half way through
    // the second x is 1.5.
    Tweens::LocalMove(steps, {1, 0, 0}, 0.5f).Ease(Ease::Linear).Loops(3, Loop::Incremental);

    RunFor(0.5f);
    EXPECT_NEAR(yoyo.LocalPosition().x, 1, kNear);
    RunFor(0.25f);
    EXPECT_NEAR(yoyo.LocalPosition().x, 0.5f, 0.05f);
    EXPECT_NEAR(steps.LocalPosition().x, 1.5f, 0.05f);
    RunFor(1);
    EXPECT_EQ(yoyo.LocalPosition(), Vec3(0));
    EXPECT_EQ(yoyoDone, 1);
    EXPECT_NEAR(steps.LocalPosition().x, 3, 1e-5f);

    // 11.75 s in all are 23 and a half passes, so the endless one is half way back.
    RunFor(10);
    EXPECT_TRUE(forEver.IsRunning());
    EXPECT_NEAR(endless.LocalPosition().x, 0.5f, 0.05f);
    forEver.Complete(); // There is no end to jump to.
    // Completing a tween without an end stops it all the same.
    EXPECT_FALSE(forEver.IsRunning());
}

TEST_F(TweensTest, ValuesFadeAndFillFromWhatTheyReadAtTheStart) {
    float alpha = 1, fill = 0.2f;
    Tweens::Value(host, 1, 0, 0.5f, [&](float value) { alpha = value; }).Ease(Ease::Linear);
    // The start is a function here, called only once the delay is over. It therefore finds the 0.6
    // set below and not the 0.2 held when the tween was made.
    Tweens::Value(
        host, [&] { return fill; }, 1, 0.5f, [&](float value) { fill = value; })
        .Delay(0.5f);
    fill = 0.6f;
    RunFor(0.25f);
    EXPECT_NEAR(alpha, 0.5f, 0.05f);
    RunFor(0.25f);
    EXPECT_EQ(alpha, 0);
    EXPECT_NEAR(fill, 0.6f, 0.02f);
    RunFor(0.6f);
    EXPECT_EQ(fill, 1);
}

TEST_F(TweensTest, ASequencePlaysItsPartsInOrderAndDiesWithAnyOfTheirTargets) {
    Object& other = Object::Create("other");
    std::vector<std::string> heard;
    // Join runs its part beside the one appended before it. The move and the scale fill 0 to 0.5
    // s, the callback follows, the pause lasts to 0.75 s and the last move to 1.25 s.
    const TweenSequence sequence = Tweens::Sequence(item)
                                       .Append(Tweens::LocalMove(item, {1, 0, 0}, 0.5f))
                                       .Join(Tweens::Scale(other, 2, 0.5f))
                                       .AppendCallback(nullptr, [&] { heard.push_back("halfway"); })
                                       .AppendInterval(0.25f)
                                       .Append(Tweens::LocalMove(item, {1, 1, 0}, 0.5f));
    sequence.OnComplete(nullptr, [&] { heard.push_back("done"); });
    // Falls inside the pause, when the first parts have landed and the next has not begun, so
    // exact values can be expected.
    RunFor(0.55f);
    EXPECT_THAT(heard, ElementsAre("halfway"));
    EXPECT_EQ(item.LocalPosition(), Vec3(1, 0, 0));
    EXPECT_EQ(other.LocalScale(), Vec3(2));
    RunFor(0.8f);
    EXPECT_THAT(heard, ElementsAre("halfway", "done"));
    EXPECT_EQ(item.LocalPosition(), Vec3(1, 1, 0));

    // Killing what one part moves kills the whole sequence, as does killing its own target.
    const TweenSequence wave =
        Tweens::Sequence(host).Append(Tweens::Scale(other, 1, 1)).Append(Tweens::Scale(item, 1, 1));
    RunFor(0.1f);
    // The first part moves other and is under way; the part for item has not begun, yet it must go
    // as well.
    Tweens::Kill(other);
    EXPECT_FALSE(wave.IsRunning());
    EXPECT_FALSE(Tweens::IsTweening(host));
    EXPECT_FALSE(Tweens::IsTweening(item));

    // An item taken while it flies: destroying it ends the sequence, with no callback.
    heard.clear();
    // The sequence belongs to item but moves just other, so destroying item tests the sequence's
    // own target apart from its parts'.
    const TweenSequence flight = Tweens::Sequence(item).Append(Tweens::LocalMove(other, Vec3(5), 1));
    flight.OnComplete(nullptr, [&] { heard.push_back("landed"); });
    RunFor(0.25f);
    item.Destroy();
    RunFor(1);
    EXPECT_FALSE(flight.IsRunning());
    EXPECT_THAT(heard, IsEmpty());
    // Other is left on its way, neither finished nor put back.
    EXPECT_LT(other.LocalPosition().x, 5);
}

TEST_F(TweensTest, ALoopingSequenceReplaysItsPartsAndCallbacksEachLap) {
    int hops = 0, done = 0;
    Tweens::Sequence(item)
        .Append(Tweens::LocalMove(item, {1, 0, 0}, 0.25f).Ease(Ease::Linear))
        .AppendCallback(nullptr, [&] { ++hops; })
        .Append(Tweens::Scale(item, 2, 0.25f))
        .Loops(3)
        .OnComplete(nullptr, [&] { ++done; });
    // A lap takes half a second, so this is one lap and half of the next move. The scale is back
    // at 1 because each lap starts from the values the first one started from.
    RunFor(0.625f);
    EXPECT_EQ(hops, 1);
    EXPECT_NEAR(item.LocalPosition().x, 0.5f, 0.05f);
    EXPECT_EQ(item.LocalScale(), Vec3(1)) << "the second lap starts from the first's start";
    RunFor(1);
    EXPECT_EQ(hops, 3);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(item.LocalPosition(), Vec3(1, 0, 0));
    EXPECT_EQ(item.LocalScale(), Vec3(2));

    // A yoyo sequence plays its parts backward on the way back and ends where it began.
    Object& other = Object::Create("other");
    // Two laps of half a second: up to 2 and back to 0.
    Tweens::Sequence(other).Append(Tweens::LocalMove(other, {0, 2, 0}, 0.5f)).Loops(2, Loop::Yoyo);
    RunFor(0.5f);
    EXPECT_EQ(other.LocalPosition(), Vec3(0, 2, 0));
    RunFor(0.6f);
    EXPECT_EQ(other.LocalPosition(), Vec3(0));
}

// What an item does when it is handed on: its old flight is killed and a new one begins from the same callback.
TEST_F(TweensTest, ACallbackMayKillItsOwnTargetsTweensAndStartNewOnes) {
    // The kill must come before the new move, which would otherwise die with the rest. It also
    // stops the scale tween at about a fifth of its second, which is why the scale stays under
    // 1.5.
    Tweens::LocalMove(item, {1, 0, 0}, 0.2f).OnComplete(nullptr, [this] {
        Tweens::Kill(item);
        Tweens::LocalMove(item, {1, 1, 0}, 0.2f);
    });
    Tweens::Scale(item, 2, 1);
    RunFor(0.5f);
    EXPECT_EQ(item.LocalPosition(), Vec3(1, 1, 0));
    EXPECT_LT(item.LocalScale().x, 1.5f);
    EXPECT_FALSE(Tweens::IsTweening(item));
}

TEST_F(TweensTest, DelayedCallsAndTweensOnUnscaledTimeRunWhenTheGameIsPaused) {
    std::vector<std::string> heard;
    Tweens::Delay(host, 0.2f, [&] { heard.push_back("scaled"); });
    Tweens::Delay(host, 0.2f, [&] { heard.push_back("unscaled"); }).Unscaled();
    Tweens::Scale(item, 2, 0.5f).Unscaled();
    // Set after the tweens were made, so the scale is seen to act while they run and not just at
    // their creation.
    Time::SetScale(0);
    RunFor(0.6f);
    EXPECT_THAT(heard, ElementsAre("unscaled"));
    EXPECT_EQ(item.LocalScale(), Vec3(2));

    // A delayed call outlasts its owner's deactivation, but not its destruction.
    Time::SetScale(1);
    Object& owner = Object::Create("owner");
    Host& ownerHost = owner.Add<Host>();
    Tweens::Delay(ownerHost, 0.2f, [&] { heard.push_back("after hiding"); });
    owner.SetActive(false);
    // The delayed call held up by the pause also goes on from here. It was made first and is heard
    // before the one of the hidden owner.
    RunFor(0.3f);
    Tweens::Delay(ownerHost, 0.2f, [&] { heard.push_back("after destruction"); });
    owner.Destroy();
    RunFor(0.3f);
    EXPECT_THAT(heard, ElementsAre("unscaled", "scaled", "after hiding"));
}

} // namespace
