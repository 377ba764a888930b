/*
 * Tweens the player's model along its local Y axis to a height that depends on whether it is
 * riding. Requests for the grass and the plain height share one move, which first raises
 * onAltitudeChange. Initialize ties that event to the hand, back and garbage stacks, so it has to
 * run before a move can reorder them.
 */
#include "game/world/player/player_altitude_handler.h"

#include "engine/tweens/tweens.h"
#include "framework/idle/stacks/movements/base_movement.h"
#include "framework/idle/stacks/stack_handler.h"
#include "game/world/player/player.h"

namespace Game {
namespace {

constexpr float kDuckOnGrassAltitude = 1;
constexpr float kChangeSeconds = 0.4f;

} // namespace

void PlayerAltitudeHandler::Describe(Fields& fields) {
    fields.Required("playerModel", _playerModel);
}

void PlayerAltitudeHandler::Initialize(Player& player) {
    _player = player;
    for (const StackPlaces place : {StackPlaces::WorkerHand, StackPlaces::WorkerBack, StackPlaces::Garbage})
        onAltitudeChange.Subscribe(&player.stackHandler->GetStackByType(place).Movement(),
                                   &BaseMovement::ReorderStacks);
}

void PlayerAltitudeHandler::GoToGrassAltitude() {
    MoveTo(kDuckOnGrassAltitude);
}

void PlayerAltitudeHandler::ReturnToDefaultAltitude() {
    MoveTo(kDuckAltitude);
}

void PlayerAltitudeHandler::MoveTo(float altitudeOnDuck) {
    onAltitudeChange();
    // During a ride a grass request gives 1; on foot, or while _player is still null, it gives 0.
    const bool isRiding = _player && _player->playerRewardedBoostHandler.IsOnRideable();
    Tweens::Kill(_playerModel);
    Tweens::LocalMove(_playerModel, Axis::Y, isRiding ? altitudeOnDuck : 0, kChangeSeconds);
}

} // namespace Game
