// Mirrors the enabled rigid bodies and their hinges in a Bullet world, steps it, and moves the objects to match.
// Bullet is not started until some body is dynamic.
#pragma once

#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"

namespace Engine {

class Dynamics : public System {
public:
    Dynamics();
    ~Dynamics() override;

    void Add(Rigidbody& rigidbody);
    void Remove(const Rigidbody& rigidbody);
    void Step() override;

    // Poses the interpolated bodies for this frame.
    void Interpolate();

    // For the joint's own calls; a joint not yet in the simulation reads 0 and ignores a spin.
    float HingeDegrees(const HingeJoint& joint) const;
    void Spin(const HingeJoint& joint, float impulse);

private:
    struct Body;
    struct Simulation;

    Body* Find(const Rigidbody* rigidbody) const;
    Body* Hinged(const HingeJoint& joint) const;
    void Join(Body& body);
    void Unhinge(Body& body);

    std::vector<std::unique_ptr<Body>> _bodies;
    std::unique_ptr<Simulation> _simulation; // Destroyed first: it visits the bodies as it goes.
    float _secondsSinceStep = 0;
};

} // namespace Engine
