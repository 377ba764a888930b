#include "game/world/templates/hinge_door.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

#include <cmath>

namespace Game::Templates {

void HingeDoor::OnStart() {
    _hingeJoint = GetObject().Require<HingeJoint>();
    _jointMotor = _hingeJoint->motor;
}

void HingeDoor::OnPhysicsStep() {
    if (!_hingeJoint)
        return;
    _angle = _hingeJoint->Angle();
    // Degrees a second against degrees open: the leaf closes in about three seconds from any opening.
    _jointMotor.targetVelocity = -_angle;
    _hingeJoint->motor = _jointMotor;
}

void HingePush::Describe(Fields& fields) {
    fields("tag", tag)("force", force);
    if (force < 0)
        fields.Fail("force must not be below 0");
}

void HingePush::OnStart() {
    _hingeJoint = GetObject().Require<HingeJoint>();
}

void HingePush::OnTriggerStay(Collider& other) {
    if (!_hingeJoint || other.GetObject().Tag() != tag)
        return;
    const Object& leaf = GetObject();
    const Vec3 axis = leaf.Rotation() * _hingeJoint->axis;
    const Vec3 lever = leaf.Position() - leaf.ToWorld(_hingeJoint->anchor);
    const Vec3 away = leaf.Position() - other.GetObject().Position();
    // Turning the positive way moves the middle of the leaf along axis × lever. A leaf already open is only opened
    // further, so that one who has just passed holds it rather than flapping it back through the frame.
    constexpr float kOpenDegrees = 10;
    const float angle = _hingeJoint->Angle();
    float way = glm::dot(glm::cross(axis, lever), away) < 0 ? -1.0f : 1.0f;
    if (std::abs(angle) > kOpenDegrees)
        way = std::copysign(1.0f, angle);
    _hingeJoint->AddAngularImpulse(way * force * Time::kPhysicsStep);
}

} // namespace Game::Templates
