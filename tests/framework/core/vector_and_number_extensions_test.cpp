/*
 * Pins down the results of the math, transform and rigidbody helpers with small inputs that can be
 * worked out by hand. Pure calculations are called directly, while helpers that touch objects or
 * random points run with a TestWorld alive. The world moves on through its Step method, so the
 * timed move is checked by counting frames. Expected values include the edge cases: empty ranges,
 * a missing direction and a target out of reach.
 */
#include "framework/core/utilities/number_extensions.h"
#include "framework/core/utilities/rigidbody_extensions.h"
#include "framework/core/utilities/transform_extensions.h"
#include "framework/core/utilities/vector_extensions.h"

#include "tests/support/test_world.h"

#include <gtest/gtest.h>

namespace {

using namespace VornikStudio;
using Engine::Vec3;

TEST(NumberExtensionsTest, RangesMapAndClamp) {
    using namespace NumberExtensions;
    EXPECT_FLOAT_EQ(Map(5, 0, 10, 0, 100), 50);
    // With 10 to 10 as the source range the usual formula would divide by zero, so the input 5
    // comes back unscaled.
    EXPECT_FLOAT_EQ(Map(5, 10, 10, 0, 100), 5) << "an empty range leaves the number";
    EXPECT_FLOAT_EQ(Map(5, 10, 0, 0, 100), 5) << "so does a reversed one";
    // The last argument clamps to the target range. 15 lies halfway past the end of 0 to 10 and
    // would map to 150, as the unclamped call below shows, but is held at 100.
    EXPECT_FLOAT_EQ(Remap(15.0f, 0, 10, 0, 100, true), 100);
    EXPECT_FLOAT_EQ(Remap(-5.0f, 0, 10, 0, 100, true), 0);
    EXPECT_FLOAT_EQ(Remap(15.0f, 0, 10, 0, 100), 150);
    EXPECT_DOUBLE_EQ(Remap(2.5, 0, 10, 0, 1), 0.25);
    // Integer arguments give an integer result: 7 / 10 * 3 is 2.1, and the fraction is dropped.
    EXPECT_EQ(Remap(7, 0, 10, 0, 3), 2) << "2.1, cut toward zero";
    EXPECT_EQ(Remap(20, 0, 10, 0, 3, true), 3);
}

TEST(NumberExtensionsTest, EasesAndRounding) {
    using namespace NumberExtensions;
    EXPECT_FLOAT_EQ(EaseInCubic(0.5f), 0.125f);
    EXPECT_FLOAT_EQ(EaseOutCubic(0.5f), 0.875f);
    EXPECT_FLOAT_EQ(EaseInSine(0), 0.5f);
    EXPECT_FLOAT_EQ(EaseInSine(1), 1.5f);
    // 1/1024 is 2 to the power of -10, so this curve starts slightly above zero, while it does end
    // at exactly 1.
    EXPECT_FLOAT_EQ(EaseInExponential(0), 1.0f / 1024);
    EXPECT_FLOAT_EQ(EaseInExponential(1), 1);
    EXPECT_DOUBLE_EQ(RoundToNearest(25, 10), 20) << "a half goes to the even multiple";
    EXPECT_DOUBLE_EQ(RoundToNearest(35, 10), 40);
    EXPECT_DOUBLE_EQ(RoundToNearest(36, 10), 40);
}

TEST(VectorExtensionsTest, PartsAndNearestPoints) {
    using namespace VectorExtensions;
    const Vec3 v{1, 2, 3};
    EXPECT_EQ(WithX(v, 9), Vec3(9, 2, 3));
    EXPECT_EQ(WithAddZ(v, 1), Vec3(1, 2, 4));
    EXPECT_EQ(WithZ(Engine::Vec2(1, 2), 5), Vec3(1, 2, 5));
    EXPECT_EQ(XY(v), Engine::Vec2(1, 2));
    // The direction has length 4 on purpose of the check: it must be normalised first. Used as it
    // is, the dot product 8 times the direction would give z = 32 instead of 2.
    EXPECT_EQ(NearestPointOnAxis({0, 0, 4}, {3, 1, 2}), Vec3(0, 0, 2));
    // The arguments are direction, point, then a point on the line. From (0, 1, 0) to (5, 3, 0) is
    // (5, 2, 0), of which 5 runs along x, so the answer is (0, 1, 0) plus (5, 0, 0).
    EXPECT_EQ(NearestPointOnLine({2, 0, 0}, {5, 3, 0}, {0, 1, 0}), Vec3(5, 1, 0));
    EXPECT_EQ(NearestPointOnAxis({0, 0, 0}, {3, 1, 2}), Vec3(0)) << "no direction, no point";
    // One infinite component is enough to condemn the whole vector.
    EXPECT_TRUE(IsNaNOrInfinity({0, std::numeric_limits<float>::infinity(), 0}));
    EXPECT_FALSE(IsNaNOrInfinity(v));
    EXPECT_EQ(ColorExtensions::WithAlpha(Engine::Color(1, 0, 0, 1), 0.5f).a, 0.5f);
}

// GoogleTest builds a new fixture for each test, so every test here starts with a world of its
// own, already built when its body runs.
class ExtensionsInTheWorldTest : public testing::Test {
protected:
    Testing::TestWorld world;
};

TEST_F(ExtensionsInTheWorldTest, RingPointsLieBetweenTheRadiiAtTheCentresHeight) {
    const Vec3 centre{3, 1, -2};
    // The points are random, so one draw would prove little. Equal radii fix the distance at 2,
    // while radii 1 and 3 only bound it.
    for (int draw = 0; draw < 100; ++draw) {
        const Vec3 fixed = VectorExtensions::GetRandomPointAroundSphere(centre, 2, 2);
        // Despite the function's name the points form a flat ring: the height stays that of the
        // centre.
        EXPECT_FLOAT_EQ(fixed.y, centre.y);
        EXPECT_NEAR(glm::distance(fixed, centre), 2, 1e-4);
        const Vec3 ranged = VectorExtensions::GetRandomPointAroundSphere(centre, 1, 3);
        EXPECT_GE(glm::distance(ranged, centre), 1 - 1e-4);
        EXPECT_LE(glm::distance(ranged, centre), 3 + 1e-4);
    }
    Engine::Object& icon = Engine::Object::Create("Icon");
    EXPECT_FLOAT_EQ(VectorExtensions::GetRandomPointOnUI(icon, 5, 5).z, 0) << "in the plane of the screen";
}

TEST_F(ExtensionsInTheWorldTest, AThrowLandsWhereItIsAimed) {
    const Vec3 from{0, 1, 0};
    const Vec3 to{4, 0, 3};
    const Vec3 velocity = VectorExtensions::CalculateShootPhysics(from, to, 45);
    // Flying in a straight line over the ground, it covers the 5 metres in the time that gravity brings it down 1.
    const Engine::Vec2 level(velocity.x, velocity.z);
    // Horizontal speed stays constant in flight, so the time is the ground distance, the root of 4
    // * 4 + 3 * 3, over that speed. At 45 degrees the throw rises 5 while gravity takes 6, which
    // gives about 1.11 seconds.
    const float seconds = 5 / glm::length(level);
    EXPECT_NEAR(glm::dot(glm::normalize(level), Engine::Vec2(0.8f, 0.6f)), 1, 1e-5);
    EXPECT_NEAR(from.y + velocity.y * seconds - 0.5f * 9.81f * seconds * seconds, to.y, 1e-3);
    EXPECT_NEAR(velocity.y, glm::length(level), 1e-4) << "at 45 degrees";

    EXPECT_EQ(VectorExtensions::CalculateShootPhysics(from, to, 0), Vec3(0));
    // At 10 degrees the straight line of the throw rises about 0.18 over the 1 metre of ground, so
    // no speed reaches a height of 50. The result is then not finite, and a caller has to test for
    // that before using it as a velocity.
    EXPECT_TRUE(VectorExtensions::IsNaNOrInfinity(VectorExtensions::CalculateShootPhysics({0, 0, 0}, {0, 50, 1}, 10)))
        << "out of reach at that angle";
}

TEST_F(ExtensionsInTheWorldTest, DeepSearchesGoBreadthFirstFromTheParentItself) {
    Engine::Object& root = Engine::Object::Create("X");
    EXPECT_EQ(TransformExtensions::FindDeepComponentInChildren(root, "X"), &root);

    Engine::Object& a = Engine::Object::Create("A", &root);
    Engine::Object& b = Engine::Object::Create("B", &root);
    // This target is three levels below the root in the first branch, the next one two levels
    // below in the second. A depth-first search would meet this one first, so finding the other
    // proves the search goes level by level.
    Engine::Object& deep = Engine::Object::Create("Target", &Engine::Object::Create("A1", &a));
    Engine::Object& shallow = Engine::Object::Create("Target", &b);
    EXPECT_EQ(TransformExtensions::FindDeepComponentInChildren(root, "Target"), &shallow);
    // The plural search lists the deeper target first, following the branches in order, unlike the
    // single search above.
    EXPECT_EQ(TransformExtensions::FindDeepComponentsInChildren(root, "Target"), (std::vector{&deep, &shallow}));
    EXPECT_EQ(TransformExtensions::GetChildren(root), (std::vector{&a, &b}));

    Engine::Object& scaled = Engine::Object::Create("Scaled", &deep);
    // The scales of the ancestors multiply: 2 from the root times (1, 3, 1) from A gives (2, 6,
    // 2), and the object's own 10 does not enter.
    root.SetLocalScale(2);
    a.SetLocalScale({1, 3, 1});
    scaled.SetLocalScale(10);
    EXPECT_EQ(VectorExtensions::GetTrueScale(scaled, Vec3(1)), Vec3(2, 6, 2)) << "its own scale is left out";
}

TEST_F(ExtensionsInTheWorldTest, AGlobalMoveArrivesAfterItsDurationAndReportsAFrameLater) {
    Engine::Object& coin = Engine::Object::Create("Coin");
    Engine::Object& bar = Engine::Object::Create("Bar");
    bar.SetPosition({6, 0, 0});
    Engine::Component& host = coin.Add<Engine::Component>();
    int arrivals = 0;
    TransformExtensions::DoGlobalMove(host, bar, 1, [&] { ++arrivals; });

    // Thirty frames are half of the one-second move. With a cubic ease that is 0.5 cubed, an
    // eighth of the 6 units, or 0.75.
    world.Step(30);
    EXPECT_NEAR(coin.Position().x, 6 * 0.125f, 0.1f) << "eased in: an eighth of the way at half time";
    // The target moves in mid-flight, so an end point fixed at the start would leave the coin at
    // 6.
    bar.SetPosition({8, 0, 0});
    world.Step(31);
    EXPECT_EQ(coin.Position(), Vec3(8, 0, 0)) << "it follows a moving target";
    // After 61 frames the coin is in place but the callback has not run yet; it follows within the
    // next two frames. Code that relies on the callback must not expect it in the frame of
    // arrival.
    EXPECT_EQ(arrivals, 0);
    world.Step(2);
    EXPECT_EQ(arrivals, 1);
}

TEST(RigidbodyExtensionsTest, ConstraintsAreAddedReplacedAndRemoved) {
    using enum Engine::RigidbodyConstraints;
    Testing::TestWorld world;
    Engine::Rigidbody& body = Engine::Object::Create("Box").Add<Engine::Rigidbody>();
    RigidbodyExtensions::FreezeConstraints(body, FreezePositionX, FreezeRotationY);
    RigidbodyExtensions::UnfreezeConstraints(body, FreezePositionX);
    EXPECT_EQ(body.constraints, FreezeRotationY);
    // This call replaces the whole set, so the rotation constraint left from above is dropped,
    // whereas FreezeConstraints adds to what is there.
    RigidbodyExtensions::FreezeConstraintsOnly(body, FreezePositionY);
    EXPECT_EQ(body.constraints, FreezePositionY);
    RigidbodyExtensions::FreezeConstraintsOnly(body);
    EXPECT_EQ(body.constraints, None);
}

} // namespace
