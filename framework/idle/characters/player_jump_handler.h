// Carries the player over a wall: takes the controls away, flies up and across, and hands them back on landing.
#pragma once

#include "engine/routines/routine.h"
#include "framework/idle/characters/jumper.h"

namespace VornikStudio {

class PlayerBrain;

class PlayerJumpHandler : public Tracked, public IJumpHandler {
public:
    float forwardMultiplier = 1;

    explicit PlayerJumpHandler(PlayerBrain& brain) : _brain(brain) {}

    bool CalculateJump(const JumpPlane& plane, float forwardForce) override;
    bool IsJumping() const override { return _isJumping; }

private:
    void PlayJumpAnimation() const;
    Routine DoJump(Vec3 target);
    Routine FlyToward(Vec3 point, float speed, float squaredArrivalDistance);

    PlayerBrain& _brain;
    bool _isJumping = false;
};

} // namespace VornikStudio
