/*
 * Runs two hens under one of two flock components and checks when they appear and start to walk.
 * Build takes the component as a JSON fragment: kPen is opened by a call, while kSavedFlock takes
 * its availability from the saves. The tests then step time and read the hens' paths, positions
 * and active flags, along with the fence and gate. Anything the flock should find in the saves has
 * to be stored before Build.
 */
#include "game/world/farm/chickens/chicken_flocks.h"

#include "engine/navigation/nav_agent.h"
#include "engine/scene/object.h"
#include "framework/core/saves/saves.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;

// Two hens on open ground, with a fence before a gate, and the same hens as a saved flock. The player stands far off.
class ChickenFlocksTest : public testing::Test {
protected:
    // The flock text is placed inside the components braces, so it must be a bare "Name": { ... }
    // pair. Doubled braces in the format string come out as single ones.
    void Build(std::string_view flock) {
        run.UseGameContent();
        run.Load(fmt::format(R"([
            {{ "name": "Ground", "components": {{ "NavFloor": {{ "size": [30, 30] }} }} }},
            {{ "name": "Player", "position": [12, 0, 12] }},
            {{ "name": "Hen", "components": {{ "ModelRenderer": {{ "model": "models/animals/chicken" }}, "Animator": {{}},
                                             "NavAgent": {{ "speed": 1 }} }}, "copies": [[0, 0, 0], [1, 0, 0]] }},
            {{ "name": "Fence", "position": [0, 0, 3] }},
            {{ "name": "Gate", "active": false, "position": [0, 0, 3] }},
            {{ "name": "Flock", "components": {{ {} }} }}
        ])",
                             flock));
        run.Step();
    }

    // The copies are numbered from 1, so the valid indices are 1 and 2.
    static Object& Hen(int index) { return ContentWorld::Find(fmt::format("Hen{}", index)); }
    // The added half rounds to the nearest step instead of cutting down: 2.8 s is 168 steps even
    // if the product comes out just below 168.
    void Wait(float seconds) { run.Step(static_cast<int>(seconds * 60 + 0.5f)); }

    ContentWorld run;
};

constexpr std::string_view kPen = R"("ChickenSystem": { "chickens": ["Hen1", "Hen2"], "chickenAgents": ["Hen1", "Hen2"],
    "placeHolderFences": "Fence", "doorTransform": "Gate", "playerTransform": "Player" })";

TEST_F(ChickenFlocksTest, APenOpenedAtOnceHasNoFenceItsGateInPlaceAndItsHensGoAboutAfterThreeSeconds) {
    Build(kPen);
    auto& pen = ContentWorld::Find("Flock").Require<ChickenSystem>();
    // False opens the pen without a tween, so the fence and gate can be checked with no step in
    // between.
    pen.ActivateChickens(false);
    EXPECT_FALSE(ContentWorld::Find("Fence").IsActiveSelf());
    EXPECT_TRUE(ContentWorld::Find("Gate").IsActiveSelf());
    EXPECT_NEAR(ContentWorld::Find("Gate").Position().z, 3, 1e-4f);

    // The two waits bracket the three seconds: nothing may move at 2.8 s, and at least one hen has
    // a path at 3.2 s.
    Wait(2.8f);
    EXPECT_FALSE(Hen(1).Require<NavAgent>().HasPath()) << "not yet";
    Wait(0.4f);
    EXPECT_TRUE(Hen(1).Require<NavAgent>().HasPath() || Hen(2).Require<NavAgent>().HasPath());
    // The second hen starts at x = 1, which is 2.4 m from the centre, so she passes the 1.5 m
    // limit only by having walked. At speed 1 she has time for that.
    Wait(3);
    // The spot's left is -X: the hens wander within 1.3 m of (-1.4, 0, 0).
    for (const int hen : {1, 2})
        EXPECT_LT(glm::distance(Hen(hen).Position(), Vec3(-1.4f, 0, 0)), 1.5f) << hen;
    EXPECT_TRUE(run.TakeErrors().empty());
}

TEST_F(ChickenFlocksTest, APenOpenedWithATweenSinksItsFenceAndRaisesItsGate) {
    Build(kPen);
    ContentWorld::Find("Flock").Require<ChickenSystem>().ActivateChickens(true);
    Object& gate = ContentWorld::Find("Gate");
    // Read before any step, so the gate must already have been put below ground by the call
    // itself.
    EXPECT_LT(gate.Position().y, -1) << "coming up from below";
    Wait(0.6f);
    EXPECT_NEAR(gate.Position().y, 0, 1e-3f);
    EXPECT_FALSE(ContentWorld::Find("Fence").IsActiveSelf());
}

constexpr std::string_view kSavedFlock = R"("LevelChickens": { "chickens": ["Hen1", "Hen2"],
    "chickenAgents": ["Hen1", "Hen2"], "saveID": "test_flock" })";

TEST_F(ChickenFlocksTest, ASavedFlockStaysHiddenUntilItIsMadeAvailableAndThenIsStored) {
    Build(kSavedFlock);
    // Nothing is stored under test_flock yet, so the flock loads as unavailable.
    EXPECT_FALSE(Hen(1).IsActiveSelf());
    ContentWorld::Find("Flock").Require<LevelChickens>().MakeAvailable();
    EXPECT_TRUE(Hen(1).IsActiveSelf());
    EXPECT_TRUE(Saves::Load<bool>("test_flock", false));
    // Six steps are far short of the pen's three-second delay, so a flock that waited like the pen
    // would fail here.
    Wait(0.1f);
    EXPECT_TRUE(Hen(2).Require<NavAgent>().HasPath()) << "new spots at once";
}

TEST_F(ChickenFlocksTest, AFlockStoredAsAvailableShowsAtOnce) {
    // Stored before Build, since the flock has to find the value when it loads.
    Saves::Save("test_flock", true);
    Build(kSavedFlock);
    EXPECT_TRUE(Hen(1).IsActiveSelf());
    EXPECT_TRUE(ContentWorld::Find("Flock").Require<LevelChickens>().IsActive());
}

} // namespace
