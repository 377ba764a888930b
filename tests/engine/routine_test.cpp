/*
 * Checks when a component's coroutines run, what resumes them and what ends them. The routines of
 * Runner append lines to notes; a test starts them, moves the world on with run.Step, one
 * fixed-length frame at a time, and compares the notes with the expected order. Handles returned
 * by Start show whether a routine is still going, which the notes alone cannot tell. Later tests
 * put timed waits, polled conditions and delayed calls through the same steps.
 */
#include "engine/routines/routine.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "tests/support/test_world.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Runner : public Component {
public:
    using Component::Start;

    std::vector<std::string> notes;

    Routine Note(std::string line) {
        notes.push_back(std::move(line));
        // With no co_await in the body, this statement is what makes the method a coroutine.
        co_return;
    }

    // Waits after each numbered note, so a count of 2 gives "inner 0" inside Start, "inner 1" one
    // frame later and "inner done" the frame after that.
    Routine Frames(std::string name, int count) {
        for (int i = 0; i < count; ++i) {
            notes.push_back(name + " " + std::to_string(i));
            co_await NextFrame();
        }
        notes.push_back(name + " done");
    }

    Routine Outer() {
        notes.push_back("outer begins");
        co_await Frames("inner", 2);
        notes.push_back("outer ends");
    }

    Routine Failing() {
        // Waiting first makes the exception leave the body during a later frame, not inside the
        // call to Start.
        co_await NextFrame();
        throw std::runtime_error("failed on purpose");
    }

    Routine Catching() {
        try {
            co_await Failing();
        } catch (const std::runtime_error& error) {
            notes.push_back(std::string("caught ") + error.what());
        }
    }

    // Its handle is set once the first wait is reached.
    Routine StopsItself() {
        co_await NextFrame();
        notes.push_back("stopping");
        // Stopping does not cut the body short here: it runs on to its next co_await and is not
        // resumed from there.
        _self.Stop();
        notes.push_back("runs on to its wait");
        co_await NextFrame();
        notes.push_back("never");
    }

    Routine RestartsItself(int round) {
        notes.push_back("round " + std::to_string(round));
        co_await NextFrame();
        if (round < 2) {
            // The old handle must be stopped before the assignment below replaces it, or the stop
            // would hit the new round. The old body then runs on to the wait after the if and
            // stays there, so rounds 0 and 1 never note that they finished.
            _self.Stop();
            _self = Start(RestartsItself(round + 1));
        }
        co_await NextFrame();
        notes.push_back("finished round " + std::to_string(round));
    }

    Routine Awaits(RoutineHandle other) {
        co_await other;
        notes.push_back("other ended");
    }

    // Start runs the body up to its first wait before it returns, so _self is assigned only after
    // that part has run.
    void StartSelf(Routine routine) { _self = Start(std::move(routine)); }

private:
    RoutineHandle _self;
};

class RoutineFixture : public ::testing::Test {
protected:
    // Must be declared before runner, because members are initialised in order and the object
    // needs a world to be created in.
    Testing::TestWorld run;
    Runner& runner = Object::Create("runner").Add<Runner>();
};

TEST_F(RoutineFixture, ARoutineRunsAtOnceToItsFirstWaitAndAwaitsAnother) {
    const RoutineHandle handle = runner.Start(runner.Outer());
    EXPECT_THAT(runner.notes, ElementsAre("outer begins", "inner 0"));
    EXPECT_TRUE(handle.IsRunning());
    run.Step();
    EXPECT_THAT(runner.notes, ElementsAre("outer begins", "inner 0", "inner 1"));
    run.Step();
    EXPECT_THAT(runner.notes, ElementsAre("outer begins", "inner 0", "inner 1", "inner done", "outer ends"));
    EXPECT_FALSE(handle.IsRunning());

    // One with no wait ends inside the call.
    EXPECT_FALSE(runner.Start(runner.Note("at once")).IsRunning());
    EXPECT_EQ(runner.notes.back(), "at once");
}

TEST_F(RoutineFixture, AFailureGoesUpToTheAwaitingRoutineOrIsLoggedWithTheComponent) {
    runner.Start(runner.Catching());
    runner.Start(runner.Failing());
    // Both routines wait one frame, so this step raises both exceptions. Catching handles its own,
    // which leaves one error to be logged.
    run.Step();
    EXPECT_THAT(runner.notes, ElementsAre("caught failed on purpose"));
    const std::vector<std::string> errors = run.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], ::testing::HasSubstr("runner"));
    EXPECT_THAT(errors[0], ::testing::HasSubstr("failed on purpose"));
}

TEST_F(RoutineFixture, ARoutineCanStopOrRestartItself) {
    runner.StartSelf(runner.StopsItself());
    run.Step(3);
    EXPECT_THAT(runner.notes, ElementsAre("stopping", "runs on to its wait"));

    runner.notes.clear();
    runner.StartSelf(runner.RestartsItself(0));
    // Rounds 1 and 2 start on the first two steps; round 2 then has two waits of its own and
    // finishes on the fourth. The spare steps would expose a stopped round that was resumed.
    run.Step(6);
    EXPECT_THAT(runner.notes, ElementsAre("round 0", "round 1", "round 2", "finished round 2"));
}

TEST_F(RoutineFixture, RoutinesEndWhenTheObjectIsDeactivatedNotWhenTheComponentIsDisabled) {
    const RoutineHandle frames = runner.Start(runner.Frames("f", 10));
    const RoutineHandle waiter = runner.Start(runner.Awaits(frames));
    runner.SetEnabled(false);
    run.Step();
    EXPECT_TRUE(frames.IsRunning());
    runner.GetObject().SetActive(false);
    // Both end inside SetActive. The waiter is stopped too, not resumed, so "other ended" is
    // missing from the notes below.
    EXPECT_FALSE(frames.IsRunning());
    EXPECT_FALSE(waiter.IsRunning());
    // Nothing of the body runs here, not even the part before a first wait, and activating the
    // object again does not make up for it.
    runner.Start(runner.Note("never, on an inactive object"));
    runner.GetObject().SetActive(true);
    run.Step(3);
    EXPECT_THAT(runner.notes, ElementsAre("f 0", "f 1"));

    // A routine that awaits another's handle goes on when that one ends, stopped or not.
    Runner& other = Object::Create("other").Add<Runner>();
    const RoutineHandle long_one = other.Start(other.Frames("g", 100));
    runner.Start(runner.Awaits(long_one));
    run.Step();
    other.GetObject().Destroy();
    run.Step(2);
    EXPECT_EQ(runner.notes.back(), "other ended");

    // A method of another instance ends when that instance goes, even on a component that stays.
    Runner& lender = Object::Create("lender").Add<Runner>();
    const RoutineHandle borrowed = runner.Start(lender.Frames("h", 100));
    // The body uses the lender's notes through its this pointer, so it must not be resumed once
    // the lender is gone, although runner started it.
    lender.Destroy();
    run.Step(2);
    EXPECT_FALSE(borrowed.IsRunning());
}

class Waiter : public Component {
public:
    using Component::Start;

    // The type is qualified because the method's name hides it inside the class. The variable
    // behind endedAt must still exist when the wait ends.
    Routine Wait(Engine::Wait wait, double& endedAt) {
        co_await wait;
        endedAt = Time::RealNow();
    }
};

TEST_F(RoutineFixture, WaitsAreScaledOrNotAndAtTimeScaleZeroOnlyTheScaledOnesHold) {
    constexpr double kNever = -1;
    struct Case {
        const char* name;
        Engine::Wait (*make)(float);
        float seconds;
        float scale;
        // Zero marks a wait that must still hold after all 20 steps.
        int frames; // After which it has ended.
    };
    // Six frames make 0.1 s. At half speed scaled time needs twice as many, 12, while a real wait
    // takes 6 even at scale zero. A wait of zero seconds still costs one frame.
    const Case cases[] = {
        {"scaled", Seconds, 0.1f, 1, 6},         {"scaled at half speed", Seconds, 0.1f, 0.5f, 12},
        {"scaled at zero", Seconds, 0.1f, 0, 0}, {"real at zero", RealSeconds, 0.1f, 0, 6},
        {"zero seconds", Seconds, 0, 1, 1},
    };
    for (const Case& c : cases) {
        Time::SetScale(c.scale);
        Waiter& waiter = Object::Create(c.name).Add<Waiter>();
        double endedAt = kNever;
        const double startedAt = Time::RealNow();
        waiter.Start(waiter.Wait(c.make(c.seconds), endedAt));
        EXPECT_EQ(endedAt, kNever) << c.name;
        run.Step(20);
        const double expected = c.frames ? startedAt + c.frames * Testing::TestWorld::kFrameSeconds : kNever;
        EXPECT_NEAR(endedAt, expected, 1e-4) << c.name;
        waiter.GetObject().Destroy();
    }
    Time::SetScale(1);
}

TEST_F(RoutineFixture, UntilGoesStraightOnIfItHoldsAndIsAskedOnceAFrame) {
    class Asker : public Component {
    public:
        using Component::Start;
        int asked = 0;
        bool ended = false;
        Routine Ask(int untilAsked) {
            // The condition counts its own calls. Ask(1) holds on the first, inside Start; Ask(4)
            // is asked once there and once in each of three steps.
            co_await Until([this, untilAsked] { return ++asked >= untilAsked; });
            ended = true;
        }
    };
    Asker& asker = runner.GetObject().Add<Asker>();
    asker.Start(asker.Ask(1));
    EXPECT_TRUE(asker.ended);

    asker.asked = 0;
    asker.ended = false;
    asker.Start(asker.Ask(4));
    run.Step(2);
    EXPECT_EQ(asker.asked, 3);
    EXPECT_FALSE(asker.ended);
    run.Step();
    EXPECT_TRUE(asker.ended);
}

TEST_F(RoutineFixture, DelayedCallsNeverRunInsideTheCallAndEndWithTheirComponent) {
    int calls = 0;
    runner.After(0, [&] { ++calls; });
    Runner& doomed = Object::Create("doomed").Add<Runner>();
    // Due after three frames, but its component is destroyed after one. Adding 100 would make a
    // stray call stand out from the single expected one.
    doomed.After(0.05f, [&] { calls += 100; });
    EXPECT_EQ(calls, 0);
    run.Step();
    EXPECT_EQ(calls, 1);
    doomed.Destroy();
    run.Step(5);
    EXPECT_EQ(calls, 1);
}

} // namespace
