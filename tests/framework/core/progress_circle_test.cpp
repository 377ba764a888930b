/*
 * Drives a single ProgressCircle through its life: activation, filling, completion or early close,
 * shrinking away and reuse. The fixture builds the scene objects and ticks the circle directly,
 * without stepping the world, so that a test decides exactly how much time has passed. What the
 * circle does is read from its state, its fill amount and the scale and active flag of the root
 * object.
 */
#include "framework/core/progress/progress_circle.h"

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

namespace {

using namespace VornikStudio;

constexpr float kFrame = Testing::TestWorld::kFrameSeconds;
constexpr int kFramesToVanish = 30; // More than a closing circle needs to shrink away.

// A circle as the handler builds it: the fill image is child 0, the needle child 2.
class ProgressCircleTest : public testing::Test {
protected:
    ProgressCircleTest() {
        Engine::Object& root = Engine::Object::Create("Circle");
        fill = &Engine::Object::Create("Fill", &root).Add<Engine::Image>();
        Engine::Object::Create("Background", &root);
        Engine::Object& needle = Engine::Object::Create("Needle", &root);
        // Created in the body because the circle needs the scene objects, which do not exist when
        // the members are initialized.
        circle.emplace(*fill, nullptr, needle);
    }

    // The circle is given the fill and not the root, so the root is reached as the parent of the
    // fill.
    Engine::Object& Root() const { return *fill->GetObject().Parent(); }

    void TickFrames(int frames) {
        for (int i = 0; i < frames; ++i)
            circle->Tick(kFrame);
    }

    Testing::TestWorld world;
    Engine::Image* fill = nullptr;
    std::optional<ProgressCircle> circle;
};

TEST_F(ProgressCircleTest, CompletesOnceAndIsFreeAgainOnceItHasShrunk) {
    EXPECT_FALSE(Root().IsActiveSelf());
    circle->Activate({1, 2, 3}, 0.5f, true);
    EXPECT_TRUE(Root().IsActiveSelf());
    EXPECT_TRUE(circle->IsDependent());

    int completions = 0;
    circle->OnProgressCompleted.Subscribe(&Root(), [&] {
        ++completions;
        // Unsubscribes while the event is being raised, so the event must bear its listeners
        // changing under it.
        circle->OnProgressCompleted.Unsubscribe(&Root());
    });
    // Thirty frames cover the 0.5 s here, but not the 1 s of the next test.
    TickFrames(30);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(fill->fillAmount, 1);
    // A finished circle must not look free before it has vanished, or it could be lent again while
    // still in view.
    EXPECT_EQ(circle->State(), ProgressState::Ticking) << "busy while it shrinks";

    TickFrames(kFramesToVanish);
    EXPECT_EQ(circle->State(), ProgressState::Inactive);
    EXPECT_FALSE(Root().IsActiveSelf());
    EXPECT_EQ(completions, 1);
}

TEST_F(ProgressCircleTest, ClosedHalfwayItNeverCompletesAndDropsItsListeners) {
    circle->Activate({}, 1, false);
    int completions = 0;
    circle->OnProgressCompleted.Subscribe(&Root(), [&] { ++completions; });
    TickFrames(30);
    circle->Close();
    TickFrames(kFramesToVanish);
    EXPECT_EQ(circle->State(), ProgressState::Inactive);
    // Listeners go with the closing, so the one from this use cannot hear the next. That is why
    // completions is still 0 at the end, after the circle was activated again.
    EXPECT_FALSE(circle->OnProgressCompleted.HasSubscribers());

    // Reused, it grows back from the size at which it vanished.
    const float closedScale = Root().LocalScale().x;
    circle->Activate({}, 1, false);
    // Activating must not touch the scale, hence the exact comparison; growth comes only with
    // ticks.
    EXPECT_EQ(Root().LocalScale().x, closedScale);
    EXPECT_LT(closedScale, 1);
    circle->Tick(0); // A paused frame changes nothing.
    EXPECT_EQ(Root().LocalScale().x, closedScale);
    EXPECT_EQ(fill->fillAmount, 0);
    TickFrames(10);
    EXPECT_GT(Root().LocalScale().x, closedScale);
    EXPECT_EQ(completions, 0);
}

TEST_F(ProgressCircleTest, ZeroDurationCompletesOnTheFirstTick) {
    // A duration of 0 leaves nothing to divide the elapsed time by, yet the first tick must give a
    // full circle and one completion.
    circle->Activate({}, 0, false);
    int completions = 0;
    circle->OnProgressCompleted.Subscribe(&Root(), [&] { ++completions; });
    circle->Tick(kFrame);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(fill->fillAmount, 1);
}

} // namespace
