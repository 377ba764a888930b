/*
 * Reattaches the back and front stack anchors to the markers listed for a stack point type. A ride
 * asks for the Duck type directly, while a cosmetic theme is remembered and applied at once or,
 * during a ride, when Conclude asks for it.
 */
#include "game/world/player/player_stack_point_controller.h"

#include "game/world/player/player.h"

namespace Game {
namespace {

void MoveBeside(Object& anchor, const Object& marker) {
    // The anchor becomes a sibling of the marker, so the marker's local position means the same
    // for both. The marker's rotation isn't copied.
    anchor.SetParent(marker.Parent(), Keep::LocalPose);
    anchor.SetLocalPosition(marker.LocalPosition());
}

} // namespace

void PlayerStackPointController::StackPointContainer::Describe(Fields& fields) {
    fields.Required("backStack", backStack).Required("frontStack", frontStack)("stackPointType", stackPointType);
}

void PlayerStackPointController::Describe(Fields& fields) {
    fields.Required("backStackPoint", backStackPoint).Required("frontStackPoint", frontStackPoint);
    fields("cleanerHoldingPoint", cleanerHoldingPoint)("stackPointContainers", _stackPointContainers);
}

void PlayerStackPointController::Initialize(Player& player) {
    _player = player;
}

void PlayerStackPointController::ChangeCurrentStackPoint(StackPointType type) {
    const auto container = std::ranges::find(_stackPointContainers, type, &StackPointContainer::stackPointType);
    // A type without a container leaves both anchors where they are.
    if (container == _stackPointContainers.end())
        return;
    MoveBeside(*backStackPoint, *container->backStack);
    MoveBeside(*frontStackPoint, *container->frontStack);
}

void PlayerStackPointController::SetCurrentStackPoint(int cosmeticTheme) {
    // Stored even during a ride, since the return at its end reads it. A null player counts as not
    // riding.
    _cosmeticTheme = cosmeticTheme;
    if (!_player || !_player->playerRewardedBoostHandler.IsOnRideable())
        ReturnToCurrentStackPoint();
}

void PlayerStackPointController::ReturnToCurrentStackPoint() {
    // The theme number is read as a stack point type: 0 is Default and 1 is Grottle. The test
    // keeps out 2, which would mean Duck, and numbers outside the enum.
    if (const auto type = static_cast<StackPointType>(_cosmeticTheme);
        type == StackPointType::Default || type == StackPointType::Grottle)
        ChangeCurrentStackPoint(type);
}

} // namespace Game
