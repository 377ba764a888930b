/*
 * On each update the stick becomes a direction relative to the camera, which moves the agent,
 * turns the object and then sets the animator's movement value. `MoveWith` stores the speed that
 * `AnimateCharacterWith` reads, so moving comes before animating. The base speed comes from the
 * persistent record and is read again after an upgrade of this character. `canMove` gates the
 * whole update, and the jump handler clears it while the player is in the air.
 */
#include "framework/idle/characters/player_brain.h"

#include "engine/navigation/nav_agent.h"
#include "engine/rendering/camera.h"
#include "engine/scene/time.h"
#include "engine/tweens/tweens.h"
#include "framework/core/managers/input_manager.h"
#include "framework/core/settings/game_settings.h"
#include "framework/idle/characters/character.h"
#include "framework/idle/characters/character_animation_handler.h"
#include "framework/idle/economy/records.h"

namespace VornikStudio {
namespace {

constexpr float kUpgradeSpeedSpan = 10; // Metres a second of upgrades that would double the speed once more.
constexpr float kAnimatedRunSpeed = 5;  // Metres a second at which the movement value is 1.
constexpr float kDirectDeadZone = 0.01f;
constexpr float kJumpSeconds = 0.45f;

} // namespace

void PlayerBrain::Describe(Fields& fields) {
    CharacterBrainBase::Describe(fields);
    fields("isDirectMovement", _isDirectMovement)("canMove", canMove).Status("forwardSpeed", _forwardSpeed);
}

void PlayerBrain::SetReferences() {
    CharacterBrainBase::SetReferences();
    _maxDegreeDelta = GameSettings::Current().thirdPersonMaxDegreeDelta;
    if (const Ref<InputManager> input = InputManager::Instance())
        input->SetJoystickActive(true);
}

void PlayerBrain::LoadPersistentData() {
    CharacterBrainBase::LoadPersistentData();
    _forwardSpeed = PersistData().movementSpeed;
}

// Upgrades of other characters arrive here too, so the id decides whether this one reloads its
// speed.
void PlayerBrain::OnCharacterLevelUpgrade(const CharacterItem& upgraded) {
    if (upgraded.id != PersistData().id)
        return;
    GetCharacter().UpgradeFeedbacks();
    LoadPersistentData();
}

// Goes further than `SetControlEnabled`, which leaves both `canMove` and the joystick as they are.
void PlayerBrain::SetMovementAvailability(bool isAvailable) {
    canMove = isAvailable;
    SetControlEnabled(isAvailable);
    if (const Ref<InputManager> input = InputManager::Instance())
        input->SetMovementAvailability(isAvailable);
}

void PlayerBrain::SetControlEnabled(bool isEnabled) {
    SetEnabled(isEnabled);
    // Zeroed by hand, since `OnUpdate` returns before it writes the value when `canMove` is false,
    // and the walk would go on playing on the spot.
    SetMovementValue(0);
}

void PlayerBrain::Jump(float power) {
    Tweens::Move(GetObject(), Axis::Y, power, kJumpSeconds);
}

// Finds the agent on first use and adds one if the object has none, so callers can rely on a
// reference.
NavAgent& PlayerBrain::Agent() {
    if (!_agent)
        _agent = GetObject().Get<NavAgent>();
    if (!_agent)
        _agent = GetObject().Add<NavAgent>();
    return *_agent;
}

void PlayerBrain::OnUpdate() {
    const Ref<InputManager> joystick = InputManager::Instance();
    if (!canMove || !joystick)
        return;

    const Vec2 stick = joystick->Movement();
    const Camera* camera = Camera::Main();
    // Without a main camera the stick is read along the world's axes.
    const Vec3 input = Flat((camera ? camera->GetObject().Rotation() : kNoRotation) * Vec3(stick.x, 0, stick.y));
    if (input != Vec3(0)) {
        // Capped at 1 so that a diagonal such as (1, 1), of length 1.41, is no faster than a
        // straight push.
        MoveWith(input, std::min(glm::length(stick), 1.0f));
        RotateWith(input);
    }
    // Runs without input as well: the length is then 0, which brings the movement value to 0
    // although `_speed` keeps its last figure.
    AnimateCharacterWith(glm::length(input));
}

void PlayerBrain::MoveWith(Vec3 input, float deflection) {
    // Upgrades count twice, in the speed itself and in this factor. With an item speed of 5 and an
    // upgraded speed of 7 the factor is 2 / 10 + 1 = 1.2, and the player walks at 1.2 * 7 = 8.4
    // before the multiplier.
    const float upgradeFactor = (_forwardSpeed - GetCharacterItem().movementSpeed) / kUpgradeSpeedSpan + 1;
    _speed = upgradeFactor * GetSpeedMultiplier() * _forwardSpeed * (_isDirectMovement ? 1 : deflection);
    Agent().Move(Direction(input) * _speed * Time::Delta());
}

void PlayerBrain::RotateWith(Vec3 input) {
    if (Direction(input) != Vec3(0))
        GetObject().SetRotation(TurnToward(GetObject().Rotation(), Facing(input), _maxDegreeDelta * Time::Delta()));
}

void PlayerBrain::AnimateCharacterWith(float inputLength) {
    // Direct movement ignores how far the stick is pushed, so the animation gets all or nothing,
    // just as `MoveWith` leaves out the deflection.
    if (_isDirectMovement)
        inputLength = inputLength >= kDirectDeadZone ? 1 : 0;
    SetMovementValue(inputLength * _speed / kAnimatedRunSpeed);
}

void PlayerBrain::SetMovementValue(float value) {
    if (CharacterAnimationHandler* animation = GetCharacter().CurrentAnimation())
        animation->SetMovementFloat(value);
}

} // namespace VornikStudio
