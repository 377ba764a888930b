#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "tests/support/read_fields.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace Engine;

// A leaf of 1 m on an upright hinge at its left edge, held by a fixed post: a door seen from above.
class HingeMotorTest : public ::testing::Test {
protected:
    HingeMotorTest() {
        Object& post = Object::Create("post");
        post.SetPosition({0, 1, 0});
        post.Add<Rigidbody>();
        Object& leaf = Object::Create("leaf");
        leaf.SetPosition({0.5f, 1, 0});
        leaf.Add<Rigidbody>().isKinematic = false;
        hinge = &leaf.Add<HingeJoint>();
        hinge->connectedBody = post.Require<Rigidbody>();
        hinge->axis = kUp;
        hinge->anchor = {-0.5f, 0, 0};
    }

    void RunSeconds(float seconds) { run.Step(int(seconds / Time::kPhysicsStep + 0.5f), Time::kPhysicsStep); }

    // How far the leaf has turned about the post, read from where it stands.
    float TurnedDegrees() const {
        const Vec3 arm = hinge->GetObject().Position() - Vec3(0, 1, 0);
        return glm::degrees(std::atan2(-arm.z, arm.x));
    }

    void Drive(float degreesPerSecond, float force, bool freeSpin = false) {
        hinge->useMotor = true;
        hinge->motor = {degreesPerSecond, force, freeSpin};
    }

    Testing::TestWorld run;
    HingeJoint* hinge = nullptr;
};

TEST_F(HingeMotorTest, AStrongMotorTurnsAtItsTargetEitherWayAndTheAngleReadsTheTurn) {
    EXPECT_EQ(hinge->Angle(), 0) << "not in the simulation yet";
    Drive(45, 100);
    RunSeconds(1);
    EXPECT_NEAR(hinge->Angle(), 45, 2);
    EXPECT_NEAR(hinge->Angle(), TurnedDegrees(), 0.5f);

    Drive(-90, 100);
    RunSeconds(1);
    EXPECT_NEAR(hinge->Angle(), -45, 3);
    EXPECT_NEAR(hinge->Angle(), TurnedDegrees(), 0.5f);

    // Switched off, the motor neither drives nor holds.
    hinge->useMotor = false;
    const float before = hinge->Angle();
    RunSeconds(0.5f);
    EXPECT_NEAR(hinge->Angle(), before - 45, 3) << "it swings on at the speed it had";
}

// Mass 1 with an inertia of 1 about its middle, turned about a hinge 0.5 m away: 1.25 kg m².
constexpr float kInertiaAboutHinge = 1.25f;

// 0.5 N m gives 0.4 rad/s², far short of the target in one second.
TEST_F(HingeMotorTest, AWeakMotorIsHeldToItsForce) {
    Drive(180, 0.5f);
    RunSeconds(1);
    EXPECT_NEAR(hinge->Angle(), glm::degrees(0.5f / kInertiaAboutHinge / 2), 1);
}

// Set spinning at 0.8 rad/s (46°/s) by an impulse, with a motor that aims at 10°/s.
TEST_F(HingeMotorTest, AnImpulseSpinsTheHingeAndOnlyAFreeSpinningMotorLetsItRun) {
    struct Case {
        bool freeSpin;
        float expectedDegrees; // over the half second after the impulse
    };
    for (const Case c : {Case{false, 5}, Case{true, glm::degrees(0.5f / kInertiaAboutHinge)}}) {
        SCOPED_TRACE(c.freeSpin ? "free spin" : "braking");
        Drive(0, 100); // Held at rest first.
        RunSeconds(0.1f);
        const float start = hinge->Angle();
        Drive(10, 100, c.freeSpin);
        hinge->AddAngularImpulse(1);
        RunSeconds(0.5f);
        EXPECT_NEAR(hinge->Angle() - start, c.expectedDegrees, 2);
    }
}

TEST_F(HingeMotorTest, TheMotorIsReadFromContentAndANegativeForceIsRefused) {
    Testing::ReadFields(*hinge,
                        R"({ "useMotor": true, "motor": { "targetVelocity": -30, "force": 5, "freeSpin": true } })");
    EXPECT_TRUE(hinge->useMotor);
    EXPECT_EQ(hinge->motor.targetVelocity, -30);
    EXPECT_EQ(hinge->motor.force, 5);
    EXPECT_TRUE(hinge->motor.freeSpin);

    try {
        Testing::ReadFields(*hinge, R"({ "motor": { "force": -1 } })");
        ADD_FAILURE() << "a negative force was taken";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("force"), std::string::npos) << error.what();
    }
}

} // namespace
