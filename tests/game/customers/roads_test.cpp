/*
 * Checks how walkers share a small road network: capacity, following distance, the choice of the
 * next road, leaving, timed spawning and stopping points. The fixture builds its scene from JSON
 * text, and two derived fixtures splice a spawner or a stopping point into it. Tests put walkers
 * on a road through the road manager or write the roads' counts directly, then step whole frames
 * and read distances and counts.
 */
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/splines/spline_follower.h"
#include "game/customers/roads/customer_road.h"
#include "game/customers/roads/road_controller.h"
#include "game/customers/roads/road_manager.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::ContentWorld;

// Three straight roads along X: "In" (10 m) joins "Left" and "Right" (5 m each), which are last roads. Walkers go
// at 2 m a second; nothing spawns unless a test says so.
class Roads : public testing::Test {
protected:
    // `inExtra` lands inside the CustomerRoad object of "In", after its last member, so it must
    // begin with a comma; `stops` is a whole JSON array.
    explicit Roads(std::string_view inExtra = "", std::string_view stops = "[]") {
        run.Write("walker.json", R"({ "name": "Walker", "components": {
            "SplineFollower": {}, "RoadController": { "speed": 2 } } })");
        // Doubled braces are fmt's escape for single ones. The two bare pairs are filled in the
        // order they stand in the text, so `stops` comes before `inExtra` in the arguments.
        run.Load(fmt::format(R"([
            {{ "name": "Roads", "components": {{ "RoadManager": {{
                "maxFollowDistance": 1, "customerRoads": ["In", "Left", "Right"], "stoppingCPs": {} }} }} }},
            {{ "name": "In", "components": {{ "Spline": {{ "points": [[0, 0, 0], [5, 0, 0], [10, 0, 0]], "smooth": false }},
                "CustomerRoad": {{ "walkerTemplates": ["walker"], "connectedRoads": ["Left", "Right"] {} }} }} }},
            {{ "name": "Left", "components": {{ "Spline": {{ "points": [[10, 0, 0], [15, 0, 0]] }},
                "CustomerRoad": {{ "isLastRoad": true, "walkerTemplates": ["walker"] }} }} }},
            {{ "name": "Right", "components": {{ "Spline": {{ "points": [[10, 0, 2], [15, 0, 2]] }},
                "CustomerRoad": {{ "isLastRoad": true, "walkerTemplates": ["walker"] }} }} }}
        ])",
                             stops, inExtra));
        manager = &ContentWorld::Find("Roads").Require<RoadManager>();
        run.Step();
    }

    static CustomerRoad& Road(std::string_view name) { return ContentWorld::Find(name).Require<CustomerRoad>(); }
    // Takes the newest walker from the back of the road's list. The plain reference is good only
    // while the walker lives, so the test that sees one vanish keeps a Ref.
    RoadController& Spawn(std::string_view road = "In") {
        manager->CreateCustomer(Road(road));
        return *manager->WalkersOn(Road(road)).back();
    }
    // The cast drops any part of a frame; 0.2 s is 12 steps.
    void Seconds(float seconds) { run.Step(static_cast<int>(seconds * 60)); }

    ContentWorld run;
    RoadManager* manager = nullptr;
};

TEST_F(Roads, CapacityFollowsTheLengthAndTheGap) {
    EXPECT_EQ(Road("In").maxCustomerCount, 11);  // 10 m at 1 m a walker, and one at the end.
    EXPECT_EQ(Road("Left").maxCustomerCount, 6); // The spline's length, however it is drawn.
}

TEST_F(Roads, AWalkerKeepsItsGapBehindTheOneAheadAndTheFrontNeverWaits) {
    RoadController& front = Spawn();
    Seconds(1);
    RoadController& back = Spawn();
    front.isPaused = true;
    // Alone, the back walker would cover 6 m in these 3 s. It halts about 1 m behind the front
    // one, which stands at the 2 m it walked in its first second.
    Seconds(3);
    EXPECT_NEAR(front.Distance(), 2, 0.1f);
    EXPECT_LT(front.Distance() - back.Distance(), 1.05f);
    EXPECT_GT(front.Distance() - back.Distance(), 0.8f);
    front.isPaused = false;
    Seconds(1);
    EXPECT_GT(back.Distance(), 1.5f);
}

TEST_F(Roads, AtTheEndAWalkerTakesTheLeastCrowdedRoadFirstListedOnATie) {
    struct Case {
        int onLeft, onRight;
        const char* expected;
    };
    for (const Case& c : {Case{2, 1, "Right"}, Case{1, 1, "Left"}, Case{0, 3, "Left"}}) {
        Road("Left").currentCustomerCount = c.onLeft;
        Road("Right").currentCustomerCount = c.onRight;
        // Starts as true to show that finding a road clears it; further down it starts as false to
        // show that finding none sets it.
        bool isPaused = true;
        EXPECT_EQ(manager->TryGetEmptySpline(Road("In"), isPaused), &Road(c.expected));
        EXPECT_FALSE(isPaused);
    }
    Road("Left").currentCustomerCount = Road("Left").maxCustomerCount;
    Road("Right").currentCustomerCount = Road("Right").maxCustomerCount;
    bool isPaused = false;
    EXPECT_EQ(manager->TryGetEmptySpline(Road("In"), isPaused), nullptr);
    EXPECT_TRUE(isPaused);
}

// "Left" as a bridge to "Right", which holds four: the bridge counts its own walkers and those beyond.
TEST_F(Roads, ABridgeIsTakenOnlyWhenTheRoadBeyondHasRoomToo) {
    CustomerRoad& bridge = Road("Left");
    bridge.isBridge = true;
    bridge.connectedRoads = {Road("Right")};
    Road("Right").maxCustomerCount = 4;
    Road("In").connectedRoads = {bridge};
    bridge.currentCustomerCount = 1;
    Road("Right").currentCustomerCount = 3; // 1 + 3 + 1 is above 4.
    bool isPaused = false;
    EXPECT_EQ(manager->TryGetEmptySpline(Road("In"), isPaused), nullptr);
    // 1 + 2 + 1 is exactly 4, which still fits.
    Road("Right").currentCustomerCount = 2;
    EXPECT_EQ(manager->TryGetEmptySpline(Road("In"), isPaused), &bridge);
}

TEST_F(Roads, WalkersMoveOnThenVanishAtTheEndOfALastRoad) {
    Ref<RoadController> walker = Spawn();
    // 5.2 s at 2 m a second is 10.4 m: the 10 m of "In" and 0.4 m of "Left", which wins the tie of
    // two empty roads. Three seconds more exceed the 4.6 m left.
    Seconds(5.2f);
    ASSERT_TRUE(walker);
    EXPECT_EQ(Road("In").currentCustomerCount, 0);
    EXPECT_EQ(Road("Left").currentCustomerCount, 1);
    EXPECT_EQ(walker->Follower().GetSpline(), Road("Left").GetSpline());
    Seconds(3);
    EXPECT_FALSE(walker);
    EXPECT_EQ(Road("Left").currentCustomerCount, 0);
}

TEST_F(Roads, AWalkerToldToPassOnceStaysAtTheEnd) {
    Ref<RoadController> walker = Spawn();
    walker->passOnce = true;
    // Long enough for 12 m, yet it stands at 10 m and still counts on "In". Reaching the end uses
    // the flag up.
    Seconds(6);
    ASSERT_TRUE(walker);
    EXPECT_FALSE(walker->passOnce);
    EXPECT_EQ(Road("In").currentCustomerCount, 1);
    EXPECT_NEAR(walker->GetObject().Position().x, 10, 0.01f);
}

class SpawningRoads : public Roads {
protected:
    SpawningRoads() : Roads(R"(, "isSpawner": true, "delayTime": 0.5, "spawnTime": 1)") {}
};

// The first walker is due at 0.5 + 1 = 1.5 s, so there is none at 1.4 s and one at 1.6 s; the
// second is due at 2.5 s, before the last look at 2.6 s.
TEST_F(SpawningRoads, SpawnEveryIntervalAfterTheDelay) {
    Seconds(1.4f);
    EXPECT_EQ(Road("In").currentCustomerCount, 0);
    Seconds(0.2f);
    EXPECT_EQ(Road("In").currentCustomerCount, 1);
    Seconds(1);
    EXPECT_EQ(Road("In").currentCustomerCount, 2);
}

TEST(RandomSpawnTime, IsDrawnBetweenItsBoundsBeforeEverySpawn) {
    ContentWorld run;
    run.Load(R"([{ "name": "Roads", "components": { "RoadManager": {} } },
        { "name": "Road", "components": { "Spline": { "points": [[0, 0, 0], [1, 0, 0]] },
        "CustomerRoad": { "spawnRandomly": true, "min": 1, "max": 3 } } }])");
    CustomerRoad& road = ContentWorld::Find("Road").Require<CustomerRoad>();
    // Each starts at the opposite bound, so the first draw within range replaces both.
    float lowest = 3, highest = 1;
    for (int draw = 0; draw < 200; ++draw) {
        road.ChangeSpawnTime();
        lowest = std::min(lowest, road.spawnTime);
        highest = std::max(highest, road.spawnTime);
    }
    EXPECT_GE(lowest, 1);
    EXPECT_LE(highest, 3);
    EXPECT_GT(highest - lowest, 1.5f);
}

class StoppingRoads : public Roads {
protected:
    StoppingRoads() : Roads("", R"([{ "road": "In", "point": 1 }])") {}
};

TEST_F(StoppingRoads, AWalkerStopsAtAStoppingPointUntilLetGo) {
    RoadController& walker = Spawn();
    std::vector<bool> heard;
    walker.stopPointReached.Subscribe(&walker, [&](RoadController&, bool stopped) { heard.push_back(stopped); });
    // Point 1 of "In" is at x = 5, reached after 2.5 s; without the stop the walker would be at 8
    // m.
    Seconds(4);
    EXPECT_NEAR(walker.Distance(), 5, 0.01f);
    EXPECT_EQ(heard, std::vector<bool>{true});
    walker.ResumeCustomerMovement();
    Seconds(1);
    EXPECT_GT(walker.Distance(), 6);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

} // namespace
