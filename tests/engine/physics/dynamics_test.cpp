#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;

constexpr float kGravity = 9.81f;

class DynamicsTest : public ::testing::Test {
protected:
    Rigidbody& Body(std::string name, Vec3 at, bool dynamic) {
        Object& object = Object::Create(std::move(name));
        object.SetPosition(at);
        Rigidbody& body = object.Add<Rigidbody>();
        body.isKinematic = !dynamic;
        return body;
    }

    // Whole physics steps, so that the expected fall is exact.
    void RunSteps(int steps) { run.Step(steps, Time::kPhysicsStep); }

    Testing::TestWorld run;
};

TEST_F(DynamicsTest, ADynamicBodyFallsAKinematicOneStaysAndFrozenAxesHold) {
    Rigidbody& falling = Body("falling", {0, 10, 0}, true);
    Rigidbody& held = Body("held", {0, 10, 0}, false);
    Rigidbody& floating = Body("floating", {0, 10, 0}, true);
    floating.useGravity = false;
    Rigidbody& frozen = Body("frozen", {0, 10, 0}, true);
    frozen.constraints = RigidbodyConstraints::FreezePositionY;

    RunSteps(50);
    const float fallen = 10 - falling.GetObject().Position().y;
    EXPECT_NEAR(fallen, kGravity / 2, 0.15f); // One second; the step's own integration runs a little ahead.
    EXPECT_EQ(held.GetObject().Position(), Vec3(0, 10, 0));
    EXPECT_NEAR(floating.GetObject().Position().y, 10, 1e-4f);
    EXPECT_NEAR(frozen.GetObject().Position().y, 10, 1e-4f);

    // Moved by hand, a dynamic body falls on from where it was put.
    falling.GetObject().SetPosition({5, 0, 0});
    RunSteps(1);
    EXPECT_NEAR(falling.GetObject().Position().x, 5, 1e-4f);
    EXPECT_LT(falling.GetObject().Position().y, 0);
}

// A link hung from a carrier swings under it, keeps its length and comes to rest below it when the carrier stops.
TEST_F(DynamicsTest, AHingedLinkSwingsAboutItsAxisAndKeepsItsLength) {
    Rigidbody& carrier = Body("carrier", {0, 5, 0}, false);
    Rigidbody& link = Body("link", {0, 5, 1}, true);
    HingeJoint& hinge = link.GetObject().Add<HingeJoint>();
    hinge.connectedBody = carrier;
    hinge.anchor = {0, 0, -1};

    float lowest = 5;
    for (int step = 0; step < 100; ++step) {
        RunSteps(1);
        const Vec3 at = link.GetObject().Position();
        lowest = std::min(lowest, at.y);
        ASSERT_NEAR(glm::distance(at, carrier.GetObject().Position()), 1, 0.02f) << "at step " << step;
        ASSERT_NEAR(at.x, 0, 0.01f) << "it turns about X only";
    }
    EXPECT_LT(lowest, 4.1f);

    // The carrier walks off; the link goes along.
    carrier.GetObject().SetPosition({3, 5, 0});
    RunSteps(100);
    EXPECT_NEAR(glm::distance(link.GetObject().Position(), carrier.GetObject().Position()), 1, 0.05f);
    EXPECT_NEAR(link.GetObject().Position().x, 3, 0.05f);
}

TEST_F(DynamicsTest, AHingeWithLimitsStopsAtThem) {
    Rigidbody& carrier = Body("carrier", {0, 5, 0}, false);
    Rigidbody& link = Body("link", {0, 5, 1}, true);
    HingeJoint& hinge = link.GetObject().Add<HingeJoint>();
    hinge.connectedBody = carrier;
    hinge.anchor = {0, 0, -1};
    hinge.useLimits = true;
    hinge.minDegrees = -30;
    hinge.maxDegrees = 30;

    RunSteps(150);
    const Vec3 arm = link.GetObject().Position() - carrier.GetObject().Position();
    const float degreesBelow = glm::degrees(std::atan2(-arm.y, arm.z));
    EXPECT_NEAR(std::abs(degreesBelow), 30, 3);
}

} // namespace
