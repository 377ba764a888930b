// Turns the joystick into walking: relative to the camera, along the navigation mesh, at the upgraded speed.
// It also writes the movement value by which the animator and the zones know whether the player stands still.
#pragma once

#include "framework/core/managers/game_manager.h"
#include "framework/idle/characters/character_brain.h"
#include "framework/idle/characters/player_jump_handler.h"

namespace Engine {
class NavAgent;
}

namespace VornikStudio {

class PlayerBrain : public CharacterBrainBase, public IJumper, public IPlayerControl {
public:
    bool canMove = true;

    void Describe(Fields& fields) override;
    void SetReferences() override;
    void LoadPersistentData() override;
    void OnCharacterLevelUpgrade(const CharacterItem& upgraded) override;

    // Takes the controls away, joystick and all, or gives them back.
    void SetMovementAvailability(bool isAvailable);
    void SetControlEnabled(bool isEnabled) override;
    void Jump(float power);

    PlayerJumpHandler& JumpHandler() override { return _playerJumpHandler; }
    NavAgent& Agent();

private:
    void OnUpdate() override;
    void MoveWith(Vec3 input, float deflection);
    void RotateWith(Vec3 input);
    void AnimateCharacterWith(float inputLength);
    void SetMovementValue(float value);

    PlayerJumpHandler _playerJumpHandler{*this};
    Ref<NavAgent> _agent;
    float _forwardSpeed = 5;     // Metres a second.
    float _maxDegreeDelta = 720; // Degrees a second.
    bool _isDirectMovement = false;
    float _speed = 0;
};

} // namespace VornikStudio
