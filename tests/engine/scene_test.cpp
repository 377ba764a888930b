/*
 * Checks the order in which components get their callbacks, and how objects, scenes, time, posted
 * actions and events behave around it. Each Probe writes lines such as "a.create" into the
 * fixture's journal; a test changes the scene, moves the world on with run.Step and compares what
 * Take returns. Take also empties the journal, so every comparison covers just what happened since
 * the one before. Expected lists are exact: an extra, missing or misplaced callback fails the
 * test.
 */
#include "engine/scene/lifecycle.h"
#include "engine/scene/random.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "tests/engine/probe.h"
#include "tests/support/test_world.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::Journal;
using Testing::Probe;

class SceneTest : public ::testing::Test {
protected:
    Probe& AddProbe(Object& object, std::string name, int order = 0) {
        return object.Add<Probe>(journal, std::move(name), order);
    }

    Journal Take() { return std::exchange(journal, {}); }

    // Declared before run and so destroyed after it, which lets probes still write here while the
    // world is torn down.
    Journal journal;
    Testing::TestWorld run;
};

TEST_F(SceneTest, AnInactiveObjectIsCreatedAtItsFirstActivationInsideThatCall) {
    Object& active = Object::Create("active");
    AddProbe(active, "a");
    EXPECT_THAT(Take(), ElementsAre("a.create", "a.enable"));

    Object& hidden = Object::Create("hidden");
    hidden.SetActive(false);
    Probe& disabled = AddProbe(hidden, "d");
    // Disabled before the object's first activation, so that activation creates it without
    // enabling it: "d.create" comes with no "d.enable".
    disabled.SetEnabled(false);
    AddProbe(hidden, "h");
    EXPECT_THAT(Take(), IsEmpty());

    hidden.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("d.create", "h.create", "h.enable"));
    disabled.SetEnabled(true);
    EXPECT_THAT(Take(), ElementsAre("d.enable"));

    // Ticks go in the order of first enabling.
    run.Step();
    EXPECT_THAT(Take(), ElementsAre("a.start", "h.start", "d.start", "a.update", "h.update", "d.update", "a.late",
                                    "h.late", "d.late"));
    // Hiding and showing again repeats neither create nor start. Disable and enable follow the
    // order in which the components were added, d before h, but updates keep the order of first
    // enabling, h before d.
    hidden.SetActive(false);
    hidden.SetActive(true);
    run.Step();
    EXPECT_THAT(Take(), ElementsAre("d.disable", "h.disable", "d.enable", "h.enable", "a.update", "h.update",
                                    "d.update", "a.late", "h.late", "d.late"));
}

TEST_F(SceneTest, HidingAParentDisablesItsActiveChildrenAndShowingItBringsBackOnlyThose) {
    Object& parent = Object::Create("parent");
    Object& shown = Object::Create("shown", &parent);
    Object& hidden = Object::Create("hidden", &parent);
    AddProbe(shown, "s");
    hidden.SetActive(false);
    AddProbe(hidden, "h");
    Take();

    parent.SetActive(false);
    EXPECT_FALSE(shown.IsActive());
    // The object's own flag stays set while its parent is hidden. That is how the parent's return
    // can tell this child from the one hidden by itself.
    EXPECT_TRUE(shown.IsActiveSelf());
    EXPECT_THAT(Take(), ElementsAre("s.disable"));

    parent.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("s.enable"));
    EXPECT_FALSE(hidden.IsActive());
}

TEST_F(SceneTest, ExecutionOrderRulesCreationStartsAndEveryFrame) {
    // Dormant objects get no callbacks until they are woken together, as a loaded scene's are.
    Scene& scene = Shared<Scenes>().Active();
    Object& first = scene.AddDormant("first", nullptr);
    Object& second = scene.AddDormant("second", nullptr);
    AddProbe(first, "late", 5);
    AddProbe(first, "plain");
    AddProbe(second, "early", -1);
    EXPECT_THAT(Take(), IsEmpty());

    const std::vector<Object*> roots = scene.Roots();
    // Waking both roots in one call lets the order value sort across objects: "early" at -1 goes
    // first though it sits on the second object, and "plain" at 0 passes "late" at 5, which was
    // added before it. Each probe is enabled right after its own creation, before the next is
    // created.
    Shared<Lifecycle>().Wake(roots);
    EXPECT_THAT(Take(), ElementsAre("early.create", "early.enable", "plain.create", "plain.enable", "late.create",
                                    "late.enable"));
    run.Step();
    EXPECT_THAT(Take(), ElementsAre("early.start", "plain.start", "late.start", "early.update", "plain.update",
                                    "late.update", "early.late", "plain.late", "late.late"));
}

TEST_F(SceneTest, ComponentsEnabledDuringAFrameStartBeforeTheirFirstUpdate) {
    Object& spawner = Object::Create("spawner");
    Probe& probe = AddProbe(spawner, "spawner");
    probe.onUpdate = [&] {
        // Limits the spawning to the first step. The child is created and enabled inside that
        // update, yet gets no update or late call until the next frame, where its start comes
        // ahead of every update.
        if (Time::Frame() == 1)
            AddProbe(Object::Create("child", &spawner), "child");
    };
    Take();
    run.Step(2);
    EXPECT_THAT(Take(), ElementsAre("spawner.start", "spawner.update", "child.create", "child.enable", "spawner.late",
                                    "child.start", "spawner.update", "child.update", "spawner.late", "child.late"));
}

TEST_F(SceneTest, ASceneThatIsNotLoadedGivesNoCallbacksUntilAnObjectMovesOut) {
    Scene apart("apart");
    Object& root = apart.AddDormant("root", nullptr);
    Object& child = apart.AddDormant("child", &root);
    AddProbe(child, "c");
    // Switching the flag off and on must not count as a first activation while the scene is not
    // loaded.
    child.SetActive(false);
    child.SetActive(true);
    EXPECT_FALSE(child.IsActive());
    EXPECT_THAT(Take(), IsEmpty());

    // Moving the root takes its child along, and the child's overdue create and enable happen
    // inside this call.
    root.MoveToScene(Shared<Scenes>().Active());
    EXPECT_EQ(apart.ObjectCount(), 0u);
    EXPECT_TRUE(child.IsActive());
    EXPECT_THAT(Take(), ElementsAre("c.create", "c.enable"));
}

TEST_F(SceneTest, QueuedLoadsHappenAtTheEndOfAFrameAndAFailedOneIsLoggedAndLeavesNothing) {
    Scenes& scenes = Shared<Scenes>();
    const RoutineHandle load = scenes.Load("missing");
    const RoutineHandle unload = scenes.Unload("missing");
    EXPECT_TRUE(load.IsRunning());
    // The queue deals with one request per frame: this step fails the load, the next fails the
    // unload. Each failure is logged, and its handle is seen to have ended by the step after.
    run.Step();
    EXPECT_EQ(run.TakeErrors().size(), 1u);
    EXPECT_EQ(scenes.Find("missing"), nullptr);
    EXPECT_TRUE(unload.IsRunning());
    run.Step();
    EXPECT_FALSE(load.IsRunning());
    EXPECT_THAT(run.TakeErrors(), ElementsAre(::testing::HasSubstr("not loaded")));
    run.Step();
    EXPECT_FALSE(unload.IsRunning());
    EXPECT_EQ(scenes.All().size(), 1u);
}

TEST_F(SceneTest, SearchesGoDepthFirstInAStableOrderAndCanIncludeInactiveObjects) {
    Object& root = Object::Create("root");
    Object& left = Object::Create("left", &root);
    Object& hidden = Object::Create("hidden", &left);
    Object& right = Object::Create("right", &root);
    Object& other = Object::Create("other");
    // Probes are added in the reverse of tree order, so a search that followed creation would give
    // a different list.
    AddProbe(other, "5");
    AddProbe(right, "4");
    AddProbe(hidden, "3");
    AddProbe(left, "2");
    AddProbe(root, "1");
    hidden.SetActive(false);

    const auto names = [](const std::vector<Probe*>& found) {
        std::vector<std::string> paths;
        for (const Probe* probe : found)
            paths.push_back(probe->GetObject().Path());
        return paths;
    };
    EXPECT_THAT(names(FindAll<Probe>()), ElementsAre("root", "root/left", "root/right", "other"));
    EXPECT_THAT(names(FindAll<Probe>(Search::IncludeInactive)),
                ElementsAre("root", "root/left", "root/left/hidden", "root/right", "other"));
    // The search begins with the object itself, so the root's own probe is found before those of
    // its children.
    EXPECT_EQ(root.GetInChildren<Probe>(Search::IncludeInactive), root.Get<Probe>());
    EXPECT_EQ(FindObject("root/left/hidden"), &hidden);
    EXPECT_EQ(root.Find("left/hidden"), &hidden);
    EXPECT_EQ(root.Find("left/nobody"), nullptr);

    // Moves right ahead of left, and the search order follows the siblings.
    right.SetSiblingIndex(0);
    EXPECT_THAT(names(FindAll<Probe>()), ElementsAre("root", "root/right", "root/left", "other"));
    hidden.SetTag("marked");
    EXPECT_EQ(FindWithTag("marked"), nullptr); // Inactive.
    hidden.SetActive(true);
    EXPECT_EQ(FindWithTag("marked"), &hidden);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseUnlessToldToKeepTheLocalOne) {
    Object& parent = Object::Create("parent");
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalRotation(FromEuler({0, 90, 0}));
    parent.SetLocalScale(2);
    Object& child = Object::Create("child");
    child.SetLocalPosition({1, 2, 3});
    child.SetLocalRotation(FromEuler({0, 30, 0}));

    // Keeping the world pose means new local values: under a parent of scale 2, the child needs a
    // local scale of 0.5 to stay at world scale 1.
    child.SetParent(&parent);
    EXPECT_NEAR(glm::distance(child.Position(), Vec3(1, 2, 3)), 0, 1e-5f);
    EXPECT_NEAR(DegreesBetween(child.Rotation(), FromEuler({0, 30, 0})), 0, 1e-3f);
    EXPECT_NEAR(glm::distance(child.WorldScale(), Vec3(1)), 0, 1e-6f);
    EXPECT_NEAR(glm::distance(child.ToWorld(child.ToLocal({4, 5, 6})), Vec3(4, 5, 6)), 0, 1e-5f);

    // A parent's move carries its children; a zero scale squashes them without breaking the arithmetic.
    const std::uint32_t version = child.PoseVersion();
    // The parent goes from x = 10 to x = 20, so the child's world x goes from 1 to 11.
    parent.SetLocalPosition({20, 0, 0});
    EXPECT_NE(child.PoseVersion(), version);
    EXPECT_NEAR(glm::distance(child.Position(), Vec3(11, 2, 3)), 0, 1e-5f);
    parent.SetLocalScale(0);
    // With a parent scale of zero no local position can reach the requested point, so the child
    // lands on the parent at (20, 0, 0). The stored local position must stay finite, as zero times
    // infinity would give NaN.
    child.SetPosition({5, 5, 5});
    EXPECT_EQ(child.Position(), Vec3(20, 0, 0));

    // Without a parent, local and world position are the same, so keeping the local pose makes the
    // two equal.
    child.SetParent(nullptr, Keep::LocalPose);
    EXPECT_EQ(child.Parent(), nullptr);
    EXPECT_EQ(child.Position(), child.LocalPosition());
    EXPECT_THROW(parent.SetParent(&parent), std::invalid_argument);
}

TEST_F(SceneTest, ParentlessObjectsJoinTheActiveSceneAndKeptOnesMoveToThePersistentOne) {
    Scenes& scenes = Shared<Scenes>();
    Object& loose = Object::Create("loose");
    EXPECT_EQ(&loose.GetScene(), &scenes.Active());

    Object& parent = Object::Create("parent");
    Object& child = Object::Create("child", &parent);
    AddProbe(child, "c");
    Take();
    // The child leaves its parent, which stays behind in the active scene. The move causes no
    // disable or enable, and the object count covers both scenes.
    child.KeepAcrossLoads();
    EXPECT_EQ(&child.GetScene(), &scenes.Persistent());
    EXPECT_EQ(child.Parent(), nullptr);
    EXPECT_TRUE(child.IsActive());
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_EQ(ObjectCount(), 3u);
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndTakesTheChildren) {
    Object& parent = Object::Create("parent");
    Object& child = Object::Create("child", &parent);
    Object& never = Object::Create("never", &parent);
    never.SetActive(false);
    AddProbe(parent, "p");
    AddProbe(child, "c");
    AddProbe(never, "n");
    Probe& alone = AddProbe(Object::Create("other"), "alone");
    // Gets the start callbacks out of the way, so the list below holds one ordinary frame followed
    // by the destruction.
    run.Step();
    Take();

    const Ref<Object> kept = child;
    parent.Destroy();
    // A repeated request has no further effect: each disable and destroy is expected once.
    parent.Destroy();
    alone.Destroy();
    EXPECT_TRUE(kept);
    EXPECT_TRUE(child.IsActive());
    run.Step();
    // The frame runs in full for everything marked. The single component goes before the object
    // tree although it was asked for last, and in the tree all disables come before the first
    // destroy. The probe "n" was never created, so it gets no destroy either.
    EXPECT_THAT(Take(),
                ElementsAre("p.update", "c.update", "alone.update", "p.late", "c.late", "alone.late", "alone.disable",
                            "alone.destroy", "p.disable", "c.disable", "p.destroy", "c.destroy"));
    // The reference turns empty once its object is gone, and using it then throws instead of
    // reaching freed memory.
    EXPECT_FALSE(kept);
    EXPECT_THROW(kept->Name(), std::logic_error);
    EXPECT_EQ(ObjectCount(), 1u);
    EXPECT_TRUE(FindObject("other")->Components().empty());
}

TEST_F(SceneTest, AThrowingCallbackIsLoggedWithItsObjectAndTheFrameGoesOn) {
    Object& object = Object::Create("thrower");
    Probe& thrower = AddProbe(object, "t");
    AddProbe(Object::Create("next"), "n");
    thrower.onUpdate = [] { throw std::runtime_error("broken on purpose"); };
    run.Step();
    // The exception ends just the one callback: the next object still updates, and the thrower
    // still gets its late call in the same frame.
    EXPECT_THAT(Take(), ElementsAre("t.create", "t.enable", "n.create", "n.enable", "t.start", "n.start", "t.update",
                                    "n.update", "t.late", "n.late"));
    const std::vector<std::string> errors = run.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], ::testing::HasSubstr("thrower"));
    EXPECT_THAT(errors[0], ::testing::HasSubstr("Probe"));
    EXPECT_THAT(errors[0], ::testing::HasSubstr("broken on purpose"));
}

class Stepper : public Component {
public:
    std::vector<float> deltas;
    int updates = 0;

private:
    // Records the delta as seen from inside a physics step, where it must be the fixed step and
    // not the frame's length.
    void OnPhysicsStep() override { deltas.push_back(Time::Delta()); }
    void OnUpdate() override { ++updates; }
};

TEST_F(SceneTest, PhysicsStepsAreFixedAndFollowTheTimeScale) {
    Stepper& stepper = Object::Create("stepper").Add<Stepper>();
    run.Step(6); // 0.1 s
    // Steps and frames are counted apart: 0.1 s holds five physics steps but six updates.
    EXPECT_EQ(stepper.deltas, std::vector<float>(5, Time::kPhysicsStep));
    EXPECT_EQ(stepper.updates, 6);

    // At scale zero physics stops at five steps while updates go on from 6 to 12. The scaled delta
    // is zero, but the real one keeps the frame's length.
    Time::SetScale(0);
    run.Step(6);
    EXPECT_EQ(stepper.deltas.size(), 5u);
    EXPECT_EQ(stepper.updates, 12);
    EXPECT_EQ(Time::Delta(), 0);
    EXPECT_FLOAT_EQ(Time::RealDelta(), Testing::TestWorld::kFrameSeconds);
    EXPECT_EQ(Time::Frame(), 12);
}

TEST_F(SceneTest, PostedActionsRunAtTheStartOfTheNextFrameUnlessTheirOwnerIsGone) {
    AddProbe(Object::Create("probe"), "p");
    Take();
    Tracked owner;
    // Held by pointer so that the owner can be destroyed after its action is posted and before the
    // frame that would run it.
    auto gone = std::make_unique<Tracked>();
    const auto note = [this](const char* line) { return [this, line] { journal.push_back(line); }; };
    run.world.Post(&owner, note("first"));
    run.world.Post(gone.get(), note("never"));
    run.world.Post(nullptr, note("second"));
    // Posted while posted actions are being run, the inner one waits for the following frame, so
    // "next frame" comes after the first "p.late".
    run.world.Post(&owner, [&] { run.world.Post(&owner, note("next frame")); });
    gone.reset();
    EXPECT_THAT(Take(), IsEmpty());
    run.Step(2);
    EXPECT_THAT(Take(),
                ElementsAre("first", "second", "p.start", "p.update", "p.late", "next frame", "p.update", "p.late"));
}

TEST_F(SceneTest, TheApplicationsNewsReachesLiveComponentsAndQuitComesOnce) {
    AddProbe(Object::Create("live"), "l");
    Object& hidden = Object::Create("hidden");
    AddProbe(hidden, "h");
    hidden.SetActive(false);
    Take();
    run.world.Quit();
    run.world.Quit();
    // Quitting sends blur and pause ahead of quit. The second call adds nothing, and the inactive
    // object hears none of it.
    EXPECT_THAT(Take(), ElementsAre("l.blur", "l.pause", "l.quit"));
    EXPECT_TRUE(run.world.IsQuitting());
}

TEST_F(SceneTest, TheSameSeedRepeatsTheRandomNumbersAndAnIntegerRangeExcludesItsMaximum) {
    const auto draw = [] {
        std::vector<int> values;
        for (int i = 0; i < 200; ++i)
            values.push_back(Random::Range(0, 3));
        return values;
    };
    Random::Seed(7);
    const std::vector<int> first = draw();
    Random::Seed(7);
    EXPECT_EQ(draw(), first);
    // The range 0 to 3 gives 0, 1 or 2. Finding a 2 among the draws shows that the upper end is
    // cut off by no more than one.
    EXPECT_EQ(std::ranges::count(first, 3), 0);
    EXPECT_GT(std::ranges::count(first, 2), 0);
    // An empty range returns its minimum.
    EXPECT_EQ(Random::Range(4, 4), 4);
    for (int i = 0; i < 100; ++i) {
        const float value = Random::Value();
        EXPECT_TRUE(value >= 0 && value < 1) << value;
        EXPECT_LE(glm::length(Random::InsideUnitSphere()), 1);
    }
}

TEST(EventTest, HandlersRunInOrderAndChangesDuringARaiseTakeEffectAsPromised) {
    struct Owner : Tracked {};
    Owner first, second, third;
    Event<int> event;
    std::vector<std::string> calls;
    event.Subscribe(&first, [&](int value) {
        calls.push_back("first " + std::to_string(value));
        // A handler added during a raise waits for the next one. The first raise adds one, which
        // the second raise calls; the one added in the second raise is not called, so "added"
        // appears once.
        event.Subscribe(&first, [&] { calls.push_back("added"); });
        // Takes effect within the current raise: third has not been reached yet and is skipped.
        event.Unsubscribe(&third);
    });
    const SubscriptionId secondId = event.Subscribe(&second, [&] { calls.push_back("second"); });
    event.Subscribe(&third, [&] { calls.push_back("third"); });
    event(1);
    EXPECT_THAT(calls, ElementsAre("first 1", "second"));

    calls.clear();
    event.Unsubscribe(secondId);
    {
        Owner gone;
        // The subscription ends with its owner at the closing brace, without a call to
        // Unsubscribe.
        event.Subscribe(&gone, [&] { calls.push_back("gone"); });
    }
    event(2);
    EXPECT_THAT(calls, ElementsAre("first 2", "added"));
}

} // namespace
