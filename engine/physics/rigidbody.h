// Bodies that gravity, hinges and hinge motors move. They swing and fall but do not bounce off colliders, and triggers
// need none. Settings are read at the body's first physics step, and again after it has been disabled.
#pragma once

#include "engine/math/vectors.h"
#include "engine/scene/component.h"

namespace Engine {

// Flags; the axes are the world's.
enum class RigidbodyConstraints : unsigned {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePositionZ = 4,
    FreezePosition = 7,
    FreezeRotationX = 8,
    FreezeRotationY = 16,
    FreezeRotationZ = 32,
    FreezeRotation = 56,
    FreezeAll = 63,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(unsigned(a) | unsigned(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(unsigned(a) & unsigned(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints flags) {
    return RigidbodyConstraints(~unsigned(flags)) & RigidbodyConstraints::FreezeAll;
}

class Rigidbody : public Component {
public:
    bool isKinematic = true; // Follows its object, where a dynamic body moves it.
    bool useGravity = true;
    bool interpolate = false; // Moves the object every frame, between the last two physics steps.
    float mass = 1;
    RigidbodyConstraints constraints = RigidbodyConstraints::None; // Read at every step.

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

// Turns a hinge toward a speed with a limited torque: a door that closes itself, a wheel that drives.
struct JointMotor {
    float targetVelocity = 0; // Degrees a second, the way `HingeJoint::Angle` grows.
    float force = 0;          // The most torque it uses, in newton metres.
    bool freeSpin = false;    // Only speeds the hinge up toward the target, never holds it back.

    void Describe(Fields& fields);
};

// Lets the body on its object turn about one axis of the connected body.
class HingeJoint : public Component {
public:
    Ref<Rigidbody> connectedBody;
    Vec3 axis = kRight;
    Vec3 anchor{0};          // In this object's space.
    Vec3 connectedAnchor{0}; // In the connected body's.
    bool useLimits = false;
    float minDegrees = 0;
    float maxDegrees = 0;
    // How many times lighter than it is the joint takes each body to be. Light ends keep a long chain steady.
    float massScale = 1;
    float connectedMassScale = 1;
    bool useMotor = false;
    JointMotor motor; // Read at every step, so that it can be changed as the hinge turns.

    void Describe(Fields& fields) override;

    // Degrees turned about the axis, right-handed, from where the body stood when the hinge was made; 0 while the
    // hinge is not in the simulation.
    float Angle() const;
    // Sets the body turning about the axis: an angular impulse in newton metre seconds, spent at the next step.
    void AddAngularImpulse(float impulse);
};

} // namespace Engine
