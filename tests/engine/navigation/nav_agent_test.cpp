#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_areas.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "tests/support/read_fields.h"
#include "tests/support/test_world.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace Engine;

constexpr float kNear = 0.05f;

// A square of ground 20 m across round the origin, with a step up to a deck 1 m high on its +X side.
class NavigationTest : public ::testing::Test {
protected:
    NavigationTest() {
        Area<NavFloor>("ground", Vec3(0), {20, 20});
        Area<NavFloor>("deck", {15, 1, 0}, {10, 6});
    }

    template <class Kind>
    Object& Area(std::string name, Vec3 at, Vec2 size) {
        Object& object = Object::Create(std::move(name));
        object.SetPosition(at);
        Testing::ReadFields(object.Add<Kind>(), fmt::format(R"({{ "size": [{}, {}] }})", size.x, size.y));
        return object;
    }

    NavAgent& Agent(std::string name, Vec3 at) {
        Object& object = Object::Create(std::move(name));
        object.SetPosition(at);
        NavAgent& agent = object.Add<NavAgent>();
        run.Step();
        return agent;
    }

    // Steps until the agent stops, and tells whether it ever stood inside `avoid`.
    bool WalkOut(NavAgent& agent, float seconds, const Bounds& avoid = {}) {
        bool crossed = false;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            run.Step();
            const Vec3 at = agent.GetObject().Position();
            crossed |= !avoid.IsEmpty() && at.x > avoid.min.x && at.x < avoid.max.x && at.z > avoid.min.z &&
                       at.z < avoid.max.z;
        }
        return crossed;
    }

    Testing::TestWorld run;
};

// Puts its agent on the ground as its scene wakes, early, as a land places its player while it is wired.
class EarlyPlacer : public Component {
public:
    int ExecutionOrder() const override { return -20; }
    void OnCreate() override { isPlaced = GetObject().Require<NavAgent>().Warp(target); }

    Vec3 target{0};
    bool isPlaced = false;
};

TEST_F(NavigationTest, TheGroundOfAWakingSceneIsThereForWhatPlacesAgentsAsItWakes) {
    Object& scene = Object::Create("scene");
    scene.SetActive(false);
    EarlyPlacer& placer = Object::Create("player", &scene).Add<EarlyPlacer>();
    placer.GetObject().Add<NavAgent>();
    placer.target = {40, 0, 2};
    Area<NavFloor>("yard", {40, 0, 0}, {10, 10}).SetParent(&scene);

    scene.SetActive(true);
    EXPECT_TRUE(placer.isPlaced);
    EXPECT_NEAR(glm::distance(placer.GetObject().Position(), placer.target), 0, kNear);
}

TEST_F(NavigationTest, AnAgentWalksRoundAnObstacleAndAFreshPathIsNeverAlreadyWalked) {
    Area<NavObstacle>("wall", {0, 0, 0}, {8, 1});
    NavAgent& agent = Agent("walker", {0, 0, -4});
    ASSERT_TRUE(agent.SetDestination({0, 0, 4}));
    EXPECT_GT(agent.RemainingDistance(), 8);
    EXPECT_GT(agent.Destination().z, 3.9f);

    EXPECT_FALSE(WalkOut(agent, 6, {{-4, 0, -0.5f}, {4, 0, 0.5f}}));
    EXPECT_NEAR(glm::distance(agent.GetObject().Position(), Vec3(0, 0, 4)), 0, kNear);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.RemainingDistance(), 0);
}

TEST_F(NavigationTest, AnObstacleThatAppearsOnTheWayCutsTheMeshAndTheAgentGoesRound) {
    NavAgent& agent = Agent("walker", {0, 0, -6});
    agent.SetDestination({0, 0, 6});
    run.Step(30);
    Object& gate = Area<NavObstacle>("gate", {0, 0, 0}, {10, 1});
    EXPECT_FALSE(WalkOut(agent, 8, {{-5, 0, -0.5f}, {5, 0, 0.5f}}));
    EXPECT_NEAR(agent.GetObject().Position().z, 6, kNear);

    // Opening it again lets the straight way through.
    gate.SetActive(false);
    agent.SetDestination({0, 0, -6});
    run.Step();
    EXPECT_NEAR(agent.RemainingDistance(), 12, 0.1f);

    // A building that scales in carves its outline once it has settled.
    agent.Warp({0, 0, 6});
    Object& shed = Area<NavObstacle>("shed", {0, 0, 0}, {6, 2});
    shed.SetLocalScale(0);
    Tweens::Scale(shed, 1, 0.5f);
    run.Step(45);
    agent.SetDestination({0, 0, -6});
    EXPECT_GT(agent.RemainingDistance(), 12.5f);
}

TEST_F(NavigationTest, AnOffMeshDestinationLeadsToTheNearestReachablePoint) {
    Area<NavFloor>("island", {40, 0, 0}, {4, 4});
    NavAgent& agent = Agent("walker", Vec3(0));
    agent.SetDestination({0, 0, 30});
    EXPECT_NEAR(agent.Destination().z, 10 - RadiusOf(AgentSize::Normal), kNear);
    EXPECT_GT(agent.RemainingDistance(), 9);

    // The island is on the mesh but cannot be reached; the path ends on the deck's edge toward it.
    agent.SetDestination({40, 0, 0});
    EXPECT_NEAR(agent.Destination().x, 20 - RadiusOf(AgentSize::Normal), kNear);
    EXPECT_NEAR(agent.Destination().y, 1, kNear);
}

TEST_F(NavigationTest, SamplingFindsTheNearestPointWithinTheRadiusForEachAgentSize) {
    const auto normal = Navigation::Sample({0, 0, 11}, 2);
    ASSERT_TRUE(normal);
    EXPECT_NEAR(normal->z, 10 - RadiusOf(AgentSize::Normal), kNear);
    const auto wide = Navigation::Sample({0, 0, 11}, 2, AgentSize::Wide);
    ASSERT_TRUE(wide);
    EXPECT_NEAR(wide->z, 10 - RadiusOf(AgentSize::Wide), kNear);
    EXPECT_FALSE(Navigation::Sample({0, 0, 13}, 2));

    const auto onDeck = Navigation::Sample({15, 0, 0}, 2);
    ASSERT_TRUE(onDeck);
    EXPECT_NEAR(onDeck->y, 1, kNear);
}

TEST_F(NavigationTest, MovingByAnOffsetSlidesAlongEdgesAndTakesTheFloorsHeight) {
    NavAgent& agent = Agent("player", {0, 0, 9});
    agent.Move({0.5f, 0, 3});
    EXPECT_NEAR(agent.GetObject().Position().z, 10 - RadiusOf(AgentSize::Normal), kNear);
    EXPECT_NEAR(agent.GetObject().Position().x, 0.5f, kNear);

    agent.Warp({9, 0, 0});
    for (int i = 0; i < 20; ++i)
        agent.Move({0.2f, 0, 0});
    EXPECT_NEAR(agent.GetObject().Position().x, 13, kNear);
    EXPECT_NEAR(agent.GetObject().Position().y, 1, kNear);
}

TEST_F(NavigationTest, AnAgentCanBeWarpedStoppedWrittenToParentedAndSwitchedOff) {
    NavAgent& agent = Agent("walker", Vec3(0));
    Object& object = agent.GetObject();
    agent.SetDestination({0, 0, 8});
    run.Step(30);
    agent.isStopped = true;
    const Vec3 stoppedAt = object.Position();
    run.Step(30);
    EXPECT_EQ(object.Position(), stoppedAt);
    agent.isStopped = false;
    run.Step(30);
    EXPECT_GT(object.Position().z, stoppedAt.z + 0.5f);

    // Warping drops the path; writing the position keeps it and carries on from there.
    agent.SetDestination({0, 0, 8});
    object.SetPosition({-5, 0, 8});
    run.Step();
    EXPECT_TRUE(agent.HasPath());
    EXPECT_LT(object.Position().x, -4.9f);
    EXPECT_TRUE(agent.Warp({5, 0, 5}));
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(object.Position(), Vec3(5, 0, 5));

    // Under a moving parent it goes along, and is kept on the mesh.
    Object& ride = Object::Create("ride");
    object.SetParent(&ride);
    ride.SetPosition({0, 0, 2});
    run.Step();
    EXPECT_NEAR(glm::distance(object.Position(), Vec3(5, 0, 7)), 0, kNear);

    // Switched off it sits in the air off the mesh; switched on it snaps back.
    object.SetParent(nullptr);
    agent.SetEnabled(false);
    object.SetPosition({5, 3, 30});
    run.Step(10);
    EXPECT_EQ(object.Position(), Vec3(5, 3, 30));
    EXPECT_FALSE(agent.SetDestination(Vec3(0)));
    object.SetPosition({5, 3, 12});
    agent.SetEnabled(true);
    EXPECT_NEAR(glm::distance(object.Position(), Vec3(5, 0, 10 - RadiusOf(AgentSize::Normal))), 0, kNear);
}

// A wall across the ground and the deck with a doorway 1 m wide: room for the normal size, none for the wide one.
TEST_F(NavigationTest, ADoorwayLetsThroughTheSizesThatFitAndACrowdNeverJamsInIt) {
    Area<NavObstacle>("left", {-10.75f, 0, 0}, {20.5f, 0.4f});
    Area<NavObstacle>("right", {10.75f, 0, 0}, {20.5f, 0.4f});
    NavAgent& wide = Agent("wide", {0, 0, -5});
    wide.SetSize(AgentSize::Wide);
    wide.SetDestination({0, 0, 5});
    EXPECT_LT(wide.Destination().z, 0);

    std::vector<NavAgent*> crowd;
    for (int i = 0; i < 6; ++i) {
        NavAgent& agent = Agent(fmt::format("customer {}", i), {-3.0f + i, 0, -5});
        agent.SetDestination({0, 0, 5});
        crowd.push_back(&agent);
    }
    run.Step(20 * 60);
    for (const NavAgent* agent : crowd)
        EXPECT_GT(agent->GetObject().Position().z, 4) << agent->GetObject().Name();
}

TEST_F(NavigationTest, AgentsThatMeetHeadOnPassEachOther) {
    NavAgent& east = Agent("east", {-6, 0, 0});
    NavAgent& west = Agent("west", {6, 0, 0});
    west.SetSize(AgentSize::Wide);
    east.SetDestination({6, 0, 0});
    west.SetDestination({-6, 0, 0});
    float closest = 100;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        run.Step();
        closest = std::min(closest, glm::distance(east.GetObject().Position(), west.GetObject().Position()));
    }
    EXPECT_GT(closest, 0.3f);
    EXPECT_NEAR(east.GetObject().Position().x, 6, kNear);
    EXPECT_NEAR(west.GetObject().Position().x, -6, kNear);
}

} // namespace
