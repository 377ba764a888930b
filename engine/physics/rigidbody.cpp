/*
 * Loads and checks the settings of bodies and hinges, and passes their calls on to the shared
 * `Dynamics`, which does the simulating. A body is listed there while it is enabled; a hinge is
 * not listed but found through its body.
 */
#include "engine/physics/rigidbody.h"

#include "engine/content/fields.h"
#include "engine/physics/dynamics.h"

namespace Engine {

void Rigidbody::Describe(Fields& fields) {
    fields("isKinematic", isKinematic)("useGravity", useGravity)("interpolate", interpolate)("mass", mass);
    // `Dynamics` divides by the mass of a connected body to carry mass scales along a chain.
    if (mass <= 0)
        fields.Fail("mass must be above 0");
}

void Rigidbody::OnEnable() {
    Shared<Dynamics>().Add(*this);
}

void Rigidbody::OnDisable() {
    Shared<Dynamics>().Remove(*this);
}

void JointMotor::Describe(Fields& fields) {
    fields("targetVelocity", targetVelocity)("force", force)("freeSpin", freeSpin);
    if (force < 0)
        fields.Fail("force must not be below 0");
}

void HingeJoint::Describe(Fields& fields) {
    fields("connectedBody", connectedBody)("axis", axis)("anchor", anchor)("connectedAnchor", connectedAnchor);
    fields("useLimits", useLimits)("minDegrees", minDegrees)("maxDegrees", maxDegrees);
    fields("massScale", massScale)("connectedMassScale", connectedMassScale);
    fields("useMotor", useMotor)("motor", motor);
    // One scale is a divisor and the other a factor of the body's mass, which has to stay above 0.
    if (massScale <= 0 || connectedMassScale <= 0)
        fields.Fail("massScale and connectedMassScale must be above 0");
}

float HingeJoint::Angle() const {
    return Shared<Dynamics>().HingeDegrees(*this);
}

// Acts at once on the Bullet body's angular velocity, which the next step turns into movement.
void HingeJoint::AddAngularImpulse(float impulse) {
    Shared<Dynamics>().Spin(*this, impulse);
}

} // namespace Engine
