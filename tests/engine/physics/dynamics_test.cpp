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

// Frames of half a step: a plain body moves at every other one, an interpolated one at each.
TEST_F(DynamicsTest, AnInterpolatedBodyMovesBetweenSteps) {
    Rigidbody& plain = Body("plain", {0, 10, 0}, true);
    Rigidbody& smooth = Body("smooth", {0, 10, 0}, true);
    smooth.interpolate = true;
    RunSteps(10);

    int plainMoves = 0, smoothMoves = 0;
    for (int frame = 0; frame < 10; ++frame) {
        const float plainWas = plain.GetObject().Position().y, smoothWas = smooth.GetObject().Position().y;
        run.Step(1, Time::kPhysicsStep / 2);
        plainMoves += plain.GetObject().Position().y < plainWas;
        smoothMoves += smooth.GetObject().Position().y < smoothWas;
    }
    EXPECT_EQ(plainMoves, 5);
    EXPECT_EQ(smoothMoves, 10);
    // It shows the way between the last two steps, so it trails by at most one step's fall.
    const float oneStepsFall = kGravity * 0.5f * Time::kPhysicsStep;
    EXPECT_GE(smooth.GetObject().Position().y, plain.GetObject().Position().y);
    EXPECT_LT(smooth.GetObject().Position().y - plain.GetObject().Position().y, oneStepsFall);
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

// A carried stack: links one above another, each hinged to the one below with a narrow limit, the first to the
// carrier. Carried along, the stack leans within its limits and keeps together.
TEST_F(DynamicsTest, AStackOfLimitedHingesStaysTogetherWhileItsCarrierWalks) {
    constexpr Vec3 kOnCarrier{0, 1, -0.3f}, kOnLink{0, 0.6f, 0};
    constexpr int kLinks = 8;
    constexpr float kLimitDegrees = 1.2f;
    constexpr float kGiveDegrees = 1; // Limits are soft: a sudden start pushes a joint a little past.
    Rigidbody& carrier = Body("carrier", Vec3(0), false);
    std::vector<Rigidbody*> links;
    for (int i = 0; i < kLinks; ++i) {
        Rigidbody& link = Body("link", kOnCarrier + kOnLink * float(i), true);
        link.interpolate = true;
        HingeJoint& hinge = link.GetObject().Add<HingeJoint>();
        hinge.useLimits = true;
        hinge.minDegrees = -kLimitDegrees;
        hinge.massScale = 1.6f;
        hinge.connectedMassScale = 0.5f;
        if (links.empty()) {
            link.useGravity = false;
            link.mass = 0.02f;
            hinge.connectedBody = carrier;
            hinge.connectedAnchor = kOnCarrier;
        } else {
            hinge.connectedBody = *links.back();
            hinge.connectedAnchor = kOnLink;
        }
        links.push_back(&link);
    }

    for (int frame = 0; frame < 120; ++frame) {
        carrier.GetObject().SetPosition({0, 0, frame * 0.1f});
        run.Step();
    }
    const Vec3 carried = carrier.GetObject().Position() + kOnCarrier;
    EXPECT_NEAR(glm::distance(links.front()->GetObject().Position(), carried), 0, 0.05f);
    for (int i = 1; i < kLinks; ++i) {
        const Object& below = links[i - 1]->GetObject();
        const Object& link = links[i]->GetObject();
        EXPECT_NEAR(glm::distance(link.Position(), below.ToWorld(kOnLink)), 0, 0.05f) << "link " << i;
        EXPECT_LT(DegreesBetween(link.Rotation(), below.Rotation()), kLimitDegrees + kGiveDegrees) << "link " << i;
        EXPECT_NEAR(link.Position().x, 0, 0.01f) << "link " << i;
    }
}

} // namespace
