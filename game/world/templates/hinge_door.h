// A door that closes itself: a leaf on a hinge whose motor always aims it back at where it was hung, the faster the
// further it stands open, so a door let go swings shut and settles. With a `HingePush` beside it on the leaf, walkers
// open it by walking into it. A kit piece for scenes.
#pragma once

#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

#include <string>

namespace Game::Templates {

// Needs a hinge joint on its object; the joint's motor should be on, with the force that the closing may use.
class HingeDoor : public Component {
public:
    float Angle() const { return _angle; } // As read at the last physics step.
    const JointMotor& Motor() const { return _jointMotor; }

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    Ref<HingeJoint> _hingeJoint;
    JointMotor _jointMotor;
    float _angle = 0;
};

// Characters walk over the navigation mesh and are not bodies that physics pushes, so a hinged leaf cannot feel them
// by itself. This does it for them: while a collider of the tag touches a trigger on the leaf, each physics step gives
// the hinge an angular impulse that turns the leaf away from it, or, once the leaf is open, further open. The leaf's
// origin is taken for its middle.
class HingePush : public Component {
public:
    std::string tag = "Player";
    float force = 40; // Newton metres, while touching; more than the door's motor, or it never opens.

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnTriggerStay(Collider& other) override;

    Ref<HingeJoint> _hingeJoint;
};

} // namespace Game::Templates
