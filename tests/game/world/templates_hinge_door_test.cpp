/*
 * Checks a door leaf that hangs on a motorised hinge and returns to shut. Each physics step the
 * door sets the joint's motor from its current angle, and a tagged walker beside the leaf pushes
 * it open against that motor. The tests advance in fixed physics steps, read the angle in degrees
 * and judge the direction by its sign.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/world/templates/hinge_door.h"
#include "tests/support/content_world.h"

#include <gtest/gtest.h>

namespace {

using namespace Game::Templates;
using Testing::ContentWorld;

// A leaf 1.2 m wide hung at its left edge from a fixed post, seen from above: turning the positive way swings its
// free edge toward -Z.
class HingeDoorTest : public ::testing::Test {
protected:
    // The anchor puts the hinge at the leaf's left edge: its centre at x 0.6 less 0.6 is x 0,
    // where the post's anchor also lies. The leaf's box is a trigger, so the walkers overlap it
    // without being blocked.
    HingeDoorTest() {
        run.Load(R"([
            { "name": "Post", "components": { "Rigidbody": {} } },
            { "name": "Leaf", "position": [0.6, 1, 0], "components": {
                "Rigidbody": { "isKinematic": false, "useGravity": false, "mass": 2 },
                "HingeJoint": { "connectedBody": "Post:Rigidbody", "axis": [0, 1, 0], "anchor": [-0.6, 0, 0],
                                "connectedAnchor": [0, 1, 0], "useMotor": true, "motor": { "force": 10 } },
                "BoxCollider": { "isTrigger": true, "size": [1.2, 2, 0.1] },
                "HingeDoor": {}, "HingePush": {} } }
        ])");
        run.Step(1);
    }

    static Engine::Object& Leaf() { return ContentWorld::Find("Leaf"); }
    static HingeDoor& Door() { return Leaf().Require<HingeDoor>(); }
    static Engine::HingeJoint& Hinge() { return Leaf().Require<Engine::HingeJoint>(); }

    void RunSeconds(float seconds) {
        run.Step(int(seconds / Engine::Time::kPhysicsStep + 0.5f), Engine::Time::kPhysicsStep);
    }

    // The widest opening over that time, and the angle at its end.
    std::pair<float, float> Swing(float seconds) {
        float widest = 0;
        for (int step = 0; step < int(seconds / Engine::Time::kPhysicsStep); ++step) {
            RunSeconds(Engine::Time::kPhysicsStep);
            // The sizes are compared without sign but the angle is kept with it, so -40 replaces
            // 25 and the caller sees which way the door went.
            widest = std::abs(Door().Angle()) > std::abs(widest) ? Door().Angle() : widest;
        }
        return {widest, Door().Angle()};
    }

    ContentWorld run;
};

TEST_F(HingeDoorTest, EachStepTheMotorAimsBackAtTheClosedDoorAndItSwingsShut) {
    Hinge().AddAngularImpulse(8); // Near 3 rad/s on a 2 kg leaf.
    float widest = 0;
    for (int step = 0; step < 250; ++step) {
        RunSeconds(Engine::Time::kPhysicsStep);
        const float angle = Door().Angle();
        // At 30 degrees open the target is -30 and at 2 it is -2, so the leaf slows as it nears
        // shut.
        ASSERT_EQ(Door().Motor().targetVelocity, -angle) << "at step " << step;
        ASSERT_EQ(Hinge().motor.targetVelocity, -angle) << "the joint is given the motor";
        ASSERT_EQ(Hinge().motor.force, 10) << "its force is left as it was";
        ASSERT_FALSE(Hinge().motor.freeSpin);
        widest = std::max(widest, angle);
        if (step > 0 && angle < widest)
            ASSERT_GE(angle, -1) << "closing, it does not swing through";
    }
    EXPECT_GT(widest, 30);
    EXPECT_NEAR(Door().Angle(), 0, 1.5f) << "shut after five seconds";
    EXPECT_NEAR(Leaf().Position().x, 0.6f, 0.01f);
}

// A walker against either face pushes the leaf away from itself, and once it has passed the door closes.
TEST_F(HingeDoorTest, AWalkerPushesTheLeafAwayFromItselfAndOnlyAWalkerOfTheTagDoes) {
    // The cow stands just where the first walker will, but has no tag, so the shut door shows that
    // the tag decides.
    Engine::Object& cow = Engine::Object::Create("Cow");
    cow.SetPosition({0.9f, 1, 0.3f});
    cow.Add<Engine::SphereCollider>();
    EXPECT_NEAR(Swing(0.5f).first, 0, 0.01f);
    cow.Destroy();

    struct Case {
        float z;
        float opensTo; // the sign of the opening
    };
    // Both cases use the same door, and a walker at +Z opens it the positive way, toward -Z.
    // Multiplying by the sign lets one bound serve both: -35 times -1 is 35.
    for (const Case c : {Case{0.3f, 1}, Case{-0.3f, -1}}) {
        SCOPED_TRACE(c.z);
        Engine::Object& walker = Engine::Object::Create("Walker");
        walker.SetTag("Player");
        walker.SetPosition({0.9f, 1, c.z});
        walker.Add<Engine::SphereCollider>();
        const auto [widest, atEnd] = Swing(0.5f);
        EXPECT_GT(widest * c.opensTo, 30);
        EXPECT_GT(atEnd * c.opensTo, 10) << "held open while it stands by";
        walker.Destroy();
        EXPECT_NEAR(Swing(5).second, 0, 2);
    }
}

} // namespace
