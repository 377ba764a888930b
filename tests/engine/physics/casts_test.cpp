/*
 * Places colliders in a fresh test world and checks what sphere sweeps, rays, line casts and
 * overlap queries report about them. Solid sets up each scene, and Names and Distances reduce the
 * hits to lists in the order the query gave them. No test steps the world, so each query has to
 * answer for the colliders as they stand when it is called.
 */
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "tests/support/test_world.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::IsEmpty;

constexpr float kNear = 1e-3f;

class CastsTest : public ::testing::Test {
protected:
    // Returns the collider, not its object, so that a test can chain trigger, size or layer
    // settings; shapes left alone keep their default size.
    template <class Shape>
    Shape& Solid(std::string name, Vec3 at) {
        Object& object = Object::Create(std::move(name));
        object.SetPosition(at);
        return object.Add<Shape>();
    }

    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> names;
        for (const RaycastHit& hit : hits)
            names.push_back(hit.collider->GetObject().Name());
        return names;
    }

    static std::vector<float> Distances(const std::vector<RaycastHit>& hits) {
        std::vector<float> distances;
        for (const RaycastHit& hit : hits)
            distances.push_back(hit.distance);
        return distances;
    }

    Testing::TestWorld run;
};

// The probe a zone makes to see whether the player already stands on it: a wide sphere swept straight up.
TEST_F(CastsTest, ASphereSweptUpHitsEverythingOnItsWayAndWhatItStartsInNearestFirst) {
    Solid<CapsuleCollider>("player", {0.5f, 1, 0});
    Solid<BoxCollider>("zone", Vec3(0)).SetTrigger(true);
    Solid<SphereCollider>("lamp", {0, 6, 0});
    Solid<BoxCollider>("roof", {0, 11, 0}).SetSize({4, 1, 4});
    Solid<SphereCollider>("aside", {3, 4, 0});
    Solid<SphereCollider>("below", {0, -3, 0});

    // The lamp's radius of 0.5 and the sweep's 1.1 meet when their centres are 1.6 apart, at 6 -
    // 1.6 = 4.4. The roof's underside is at 10.5, giving 9.4. "aside" is 3 off the line, beyond
    // that 1.6, and "below" lies behind the start.
    const auto hits = Physics::SphereCastAll(Vec3(0), 1.1f, kUp, 10);
    EXPECT_THAT(Names(hits), ElementsAre("player", "zone", "lamp", "roof"));
    EXPECT_THAT(Distances(hits), ElementsAre(0, 0, FloatNear(4.4f, kNear), FloatNear(9.4f, kNear)));
    EXPECT_THAT(hits[2].normal.y, FloatNear(-1, kNear));
    EXPECT_THAT(hits[2].point.y, FloatNear(5.5f, kNear));

    // A length of 4 ends short of the lamp at 4.4, while what the sweep starts in still counts.
    EXPECT_THAT(Names(Physics::SphereCastAll(Vec3(0), 1.1f, kUp, 4)), ElementsAre("player", "zone"));
}

TEST_F(CastsTest, RaysSkipWhatTheyStartInAndHonourTheLayers) {
    Solid<BoxCollider>("start", Vec3(0));
    Solid<BoxCollider>("wall", {0, 0, 5}).GetObject().SetLayer("Walls");
    Solid<SphereCollider>("ball", {0, 0, 3});

    const auto hit = Physics::Raycast(Vec3(0), kForward);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->GetObject().Name(), "ball");
    // The ball's near side is at 3 - 0.5; the line cast to 2 below ends before it.
    EXPECT_THAT(hit->distance, FloatNear(2.5f, kNear));
    EXPECT_THAT(Names(Physics::RaycastAll(Vec3(0), kForward, 10, {"Walls"})), ElementsAre("wall"));
    EXPECT_FALSE(Physics::Linecast(Vec3(0), {0, 0, 2}));
    // The wall's near face is at 4.5, just past this length.
    EXPECT_THAT(Names(Physics::RaycastAll(Vec3(0), kForward, 4.4f)), ElementsAre("ball"));
}

// A sweep that grazes a box's edge closes in slowly; it must still find the box, or miss it cleanly.
TEST_F(CastsTest, AGrazingSweepStillFindsWhatItTouches) {
    // The box's near side is at 1.49 - 0.5 = 0.99, inside the sweep's radius by 0.01; "far" stays
    // outside by as much, at 1.01.
    Solid<BoxCollider>("box", {1.49f, 5, 0});
    EXPECT_THAT(Names(Physics::SphereCastAll(Vec3(0), 1, kUp, 10)), ElementsAre("box"));
    Solid<BoxCollider>("far", {-1.51f, 5, 0});
    EXPECT_THAT(Names(Physics::SphereCastAll(Vec3(0), 1, kUp, 10)), ElementsAre("box"));
}

TEST_F(CastsTest, OverlapsFollowScaleAndIgnoreWhatIsScaledToNothing) {
    BoxCollider& box = Solid<BoxCollider>("box", {2, 0, 0});
    EXPECT_THAT(Physics::OverlapSphere(Vec3(0), 1), IsEmpty());
    // Scaling moves the near face from 1.5 to 2 - 1.5 = 0.5, within the sphere's reach of 1.
    box.GetObject().SetLocalScale(3);
    EXPECT_EQ(Physics::OverlapSphere(Vec3(0), 1).size(), 1u);
    box.GetObject().SetLocalScale(0);
    EXPECT_THAT(Physics::OverlapSphere({2, 0, 0}, 1), IsEmpty());
}

} // namespace
