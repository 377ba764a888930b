// What a wall trigger asks of whoever can jump over it: the player on foot, or a vehicle.
#pragma once

#include "engine/math/vectors.h"
#include "framework/core/prelude.h"

namespace VornikStudio {

struct JumpPlane {
    Vec3 point;
    Vec3 normal; // Of unit length.
};

class IJumpHandler {
public:
    int jumpBlocker = 0; // Jumps are refused while this is above zero; whoever raises it lowers it again.

    virtual ~IJumpHandler() = default;

    // Starts a jump of `forwardForce` metres toward and across the plane, if there is ground to land on.
    virtual bool CalculateJump(const JumpPlane& plane, float forwardForce) = 0;
    virtual bool IsJumping() const = 0;
};

class IJumper {
public:
    virtual ~IJumper() = default;

    virtual IJumpHandler& JumpHandler() = 0;
};

} // namespace VornikStudio
