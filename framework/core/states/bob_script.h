// A worked example of `FiniteStateMachine`, driven by the keys W, A, R, D, P and S, that tells the log what it does.
// Keep it out of the game's scenes: those keys also move the player.
#pragma once

#include "framework/core/states/finite_state_machine.h"

namespace VornikStudio {

enum class BobStates { Start, Walk, Run, Attack, Die, Pause };
ENGINE_ENUM_NAMES(BobStates, Start, Walk, Run, Attack, Die, Pause)

class BobScript : public FiniteStateMachine<BobStates> {
    void OnCreate() override;
    void OnUpdate() override;
    Handlers HandlersOf(BobStates state) override;

    void EnterAttack(BobStates previous);
    void UpdateAttack();
    void UpdateDie();

    float _timer = 0;
    BobStates _previousState = BobStates::Start;
};

} // namespace VornikStudio
