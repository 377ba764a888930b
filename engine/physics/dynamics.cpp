/*
 * Runs the rigid bodies through Bullet and writes the results back to their objects. `Add` only
 * lists a body; `Step` builds its Bullet side when first needed, takes in poses that others have
 * changed, advances the world and keeps the last two poses. `Interpolate` then places objects
 * between those two poses from frame to frame. `shownVersion` ties these together: it tells the
 * simulation's own writes to an object from everyone else's.
 */
#include "engine/physics/dynamics.h"

#include "engine/physics/bullet_math.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace Engine {
namespace {

constexpr float kGravity = 9.81f;  // metres a second, each second
constexpr float kInertiaPerKg = 1; // square metres; bodies have no shape to work it out from
// Bullet takes a mass of 0 to mean a body that cannot move, so scaled masses are kept above it.
constexpr float kLightestKg = 1e-12f;
constexpr int kSolverIterations = 20;

struct Pose {
    Vec3 position{0};
    Quat rotation = kNoRotation;
};

struct Interpolation : System {
    Interpolation() : System(Phase::Movement) {}
    void Step() override { Shared<Dynamics>().Interpolate(); }
};

// 1 for each of three axes that may move, 0 for each that is frozen.
btVector3 Freedom(RigidbodyConstraints constraints, RigidbodyConstraints xFlag) {
    // The Y and Z flags follow the X flag bit by bit: 1 shifted by 2 is 4, `FreezePositionZ`.
    // Constraints of 5 freeze X and Z and give (0, 1, 0).
    const auto free = [&](int axis) { return unsigned(constraints) & (unsigned(xFlag) << axis) ? 0.0f : 1.0f; };
    return {free(0), free(1), free(2)};
}

} // namespace

// The world is declared last because it is built from the members above it, and so it is also
// destroyed before them.
struct Dynamics::Simulation {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btEmptyShape noShape;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

// `rigid` stays null until `Join` has run. `hinge` is declared after it so that it is destroyed
// first, as it refers to the body.
struct Dynamics::Body {
    Ref<Rigidbody> source;
    std::unique_ptr<btRigidBody> rigid;
    std::unique_ptr<btHingeConstraint> hinge;
    Ref<const HingeJoint> joint; // The one the hinge was made from.
    Pose previous, current;
    std::uint32_t shownVersion = 0;

    // Takes the object's pose if anyone but the simulation has changed it.
    void ReadObject() {
        const Object& object = source->GetObject();
        if (object.PoseVersion() == shownVersion)
            return;
        // Setting both poses makes an object that was moved from outside appear there at once,
        // with no blend from its old place.
        previous = current = {object.Position(), object.Rotation()};
        shownVersion = object.PoseVersion();
        rigid->setWorldTransform(ToBullet(current.position, current.rotation));
    }

    void Show(float blend) {
        Object& object = source->GetObject();
        object.SetPosition(Lerp(previous.position, current.position, blend));
        object.SetRotation(Slerp(previous.rotation, current.rotation, blend));
        // Read after both writes, so that `ReadObject` does not take this pose for someone else's
        // change and feed a blended pose back into Bullet.
        shownVersion = object.PoseVersion();
    }

    bool IsDynamic() const { return rigid && !rigid->isKinematicObject(); }

    // The hinge's axis in the world, which Bullet keeps as Z of this body's frame.
    btVector3 HingeAxis() const {
        return rigid->getWorldTransform().getBasis() * hinge->getAFrame().getBasis().getColumn(2);
    }

    // How fast this body turns about the hinge, against the connected one.
    float HingeSpeed() const {
        return (rigid->getAngularVelocity() - hinge->getRigidBodyB().getAngularVelocity()).dot(HingeAxis());
    }

    void DriveHinge() {
        const JointMotor& motor = joint->motor;
        const float target = glm::radians(motor.targetVelocity);
        // A free-spinning motor lets go once the hinge turns at the target's speed or beyond, rather than braking.
        const bool drives =
            joint->useMotor &&
            !(motor.freeSpin && (target == 0 || HingeSpeed() * std::copysign(1.0f, target) >= std::abs(target)));
        // Bullet limits a motor by impulse, hence torque times the step. With `freeSpin` and a
        // target of 90 degrees a second, about 1.57 radians, a hinge turning at 2 is let go and
        // one at 1 is driven. The sign makes the same test work for negative targets.
        hinge->enableAngularMotor(drives, target, motor.force * Time::kPhysicsStep);
    }
};

Dynamics::Dynamics() : System(Phase::Physics) {
    Shared<Interpolation>();
}

// Defined here because `Body` and `Simulation` are complete types only in this file, which their
// `unique_ptr`s need.
Dynamics::~Dynamics() = default;

void Dynamics::Add(Rigidbody& rigidbody) {
    _bodies.push_back(std::make_unique<Body>(Body{rigidbody}));
}

void Dynamics::Remove(const Rigidbody& rigidbody) {
    Body* leaving = Find(&rigidbody);
    if (leaving && leaving->rigid) {
        // Bullet's hinges refer to both of their bodies, so those that use the leaving body at
        // either end go before it does. A body that hung from it stays in the world without a
        // hinge, since `Join` does nothing the second time.
        for (const auto& body : _bodies) {
            if (body->hinge && (body.get() == leaving || &body->hinge->getRigidBodyB() == leaving->rigid.get()))
                Unhinge(*body);
        }
        _simulation->world.removeRigidBody(leaving->rigid.get());
    }
    std::erase_if(_bodies, [leaving](const auto& body) { return body.get() == leaving; });
}

void Dynamics::Step() {
    // Taken off even when there is nothing to simulate. Were a step 0.02 seconds, 0.018 would
    // become -0.002, and a frame of 0.01 would then bring it to 0.008, a blend of 0.4.
    _secondsSinceStep -= Time::kPhysicsStep;
    if (std::ranges::all_of(_bodies, [](const auto& body) { return body->source->isKinematic; }))
        return;

    // Kinematic bodies are not joined here; one enters Bullet only when a dynamic body's hinge
    // connects to it.
    for (const auto& body : _bodies) {
        if (!body->source->isKinematic)
            Join(*body);
    }
    for (const auto& body : _bodies) {
        if (!body->rigid)
            continue;
        body->ReadObject();
        body->rigid->setLinearFactor(Freedom(body->source->constraints, RigidbodyConstraints::FreezePositionX));
        body->rigid->setAngularFactor(Freedom(body->source->constraints, RigidbodyConstraints::FreezeRotationX));
        if (body->hinge && body->joint)
            body->DriveHinge();
    }
    // With 0 substeps Bullet advances once by exactly this time, instead of keeping a clock and
    // blending of its own.
    _simulation->world.stepSimulation(Time::kPhysicsStep, 0);
    for (const auto& body : _bodies) {
        if (!body->IsDynamic())
            continue;
        const btTransform& moved = body->rigid->getWorldTransform();
        // The old current pose becomes the previous one. The object is then shown at the newest
        // pose, and `Interpolate` may draw it back between the two.
        body->previous = std::exchange(body->current, {FromBullet(moved.getOrigin()), FromBullet(moved.getRotation())});
        body->Show(1);
    }
}

void Dynamics::Interpolate() {
    _secondsSinceStep = std::clamp(_secondsSinceStep + Time::Delta(), 0.0f, Time::kPhysicsStep);
    for (const auto& body : _bodies) {
        if (body->IsDynamic() && body->source->interpolate) {
            // Without this, a move made since the last step would be overwritten by the blend.
            body->ReadObject();
            body->Show(_secondsSinceStep / Time::kPhysicsStep);
        }
    }
}

float Dynamics::HingeDegrees(const HingeJoint& joint) const {
    const Body* body = Hinged(joint);
    return body ? glm::degrees(float(body->hinge->getHingeAngle())) : 0;
}

void Dynamics::Spin(const HingeJoint& joint, float impulse) {
    if (const Body* body = Hinged(joint))
        body->rigid->applyTorqueImpulse(body->HingeAxis() * impulse);
}

Dynamics::Body* Dynamics::Hinged(const HingeJoint& joint) const {
    const auto found =
        std::ranges::find_if(_bodies, [&](const auto& body) { return body->hinge && body->joint == &joint; });
    return found == _bodies.end() ? nullptr : found->get();
}

Dynamics::Body* Dynamics::Find(const Rigidbody* rigidbody) const {
    const auto found = std::ranges::find_if(_bodies, [&](const auto& body) { return body->source == rigidbody; });
    return found == _bodies.end() ? nullptr : found->get();
}

// Builds the Bullet body and, for a dynamic one with a connected body, the hinge. The connected
// body is joined first, because the hinge needs its `rigid` and the mass its final mass. `rigid`
// is set before that call, so joints that lead round in a circle come to an end.
void Dynamics::Join(Body& body) {
    if (body.rigid)
        return;
    if (!_simulation) {
        _simulation = std::make_unique<Simulation>();
        _simulation->world.getSolverInfo().m_numIterations = kSolverIterations;
    }
    const Rigidbody& source = *body.source;
    const Object& object = source.GetObject();
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, &_simulation->noShape);
    info.m_startWorldTransform = ToBullet(object.Position(), object.Rotation());
    body.previous = body.current = {object.Position(), object.Rotation()};
    body.rigid = std::make_unique<btRigidBody>(info);

    const HingeJoint* joint = source.isKinematic ? nullptr : object.Get<HingeJoint>();
    Body* connected = joint ? Find(joint->connectedBody.Get()) : nullptr;
    // The connected body's Bullet mass over its own mass is the scaling it already carries, which
    // is passed on down the chain. If it has mass 2 but 1 in Bullet, a body of mass 3 with
    // `massScale` 2 and `connectedMassScale` 1 gets 3 * 0.5 * 1 / 2 = 0.75.
    float mass = source.mass;
    if (connected) {
        Join(*connected);
        // Bullet has no mass scales on a joint, but along a chain the bodies' own masses can keep the same ratios.
        if (connected->IsDynamic())
            mass *=
                connected->rigid->getMass() / connected->source->mass * joint->connectedMassScale / joint->massScale;
    }
    mass = std::max(mass, kLightestKg);

    if (source.isKinematic)
        body.rigid->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    else
        body.rigid->setMassProps(mass, ToBullet(Vec3(mass * kInertiaPerKg)));
    // `setMassProps` stores the inertia in the body's own frame only; this derives the world one
    // that the solver uses.
    body.rigid->updateInertiaTensor();
    // Bullet puts slow bodies to sleep, and a sleeping one would not answer its motor or a spin.
    body.rigid->setActivationState(DISABLE_DEACTIVATION);
    // Group and mask 0 keep the body from colliding with anything.
    _simulation->world.addRigidBody(body.rigid.get(), 0, 0);
    // Must follow `addRigidBody`, which gives a dynamic body the world's gravity, and
    // `setMassProps`, as Bullet turns the acceleration into a force by the mass.
    body.rigid->setGravity({0, source.useGravity ? -kGravity : 0, 0});

    if (connected && connected != &body) {
        // This body's rotation as seen from the connected one: 90 degrees against 30 about the
        // same axis gives 60. It lines both hinge frames up in the world, so that the angle starts
        // at 0.
        const Quat toConnected = glm::conjugate(connected->current.rotation) * body.current.rotation;
        const Quat frame = Facing(joint->axis); // Bullet's hinges turn about Z.
        body.hinge = std::make_unique<btHingeConstraint>(*body.rigid, *connected->rigid, ToBullet(joint->anchor, frame),
                                                         ToBullet(joint->connectedAnchor, toConnected * frame));
        if (joint->useLimits)
            body.hinge->setLimit(glm::radians(joint->minDegrees), glm::radians(joint->maxDegrees));
        body.joint = joint;
        _simulation->world.addConstraint(body.hinge.get());
    }
}

// The world holds a plain pointer to the hinge, so it must let go before the hinge is freed.
void Dynamics::Unhinge(Body& body) {
    _simulation->world.removeConstraint(body.hinge.get());
    body.hinge.reset();
    body.joint = nullptr;
}

} // namespace Engine
