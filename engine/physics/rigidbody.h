// Bodies that gravity and hinges move. They swing and fall but do not bounce off colliders, and triggers need none.
// Settings are read at the body's first physics step, and again after it has been disabled.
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

    void Describe(Fields& fields) override;
};

} // namespace Engine
