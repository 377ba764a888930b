/*
 * Flies the player's object over a wall in two straight legs, first to an apex and then to a
 * landing point on the navigation mesh. `CalculateJump` makes its checks at once and refuses
 * without changing anything; otherwise it takes the controls and starts a routine that runs over
 * many frames. That routine gives back movement and the agent when it ends. A second jump cannot
 * start in between, because `canMove` is false.
 */
#include "framework/idle/characters/player_jump_handler.h"

#include "engine/navigation/nav_agent.h"
#include "engine/scene/time.h"
#include "framework/core/feedback/sound_manager.h"
#include "framework/idle/characters/character_animation_handler.h"
#include "framework/idle/characters/player_brain.h"
#include "framework/idle/characters/player_character.h"
#include "framework/idle/stacks/stack_handler.h"

namespace VornikStudio {
namespace {

constexpr float kLandingSearchMetres = 2;
constexpr float kApexHeight = 0.95f;
constexpr float kApexLead = 0.35f;
constexpr float kRiseSpeed = 3; // Metres a second.
constexpr float kCrossingSpeed = 6;
constexpr float kAtApexSquaredDistance = 0.1f;
constexpr float kLandedSquaredDistance = 0.8f;

} // namespace

bool PlayerJumpHandler::CalculateJump(const JumpPlane& plane, float forwardForce) {
    if (jumpBlocker > 0 || !_brain.canMove)
        return false;

    const Vec3 position = _brain.GetObject().Position();
    // The signed distance makes this point from the wall to the player on either side, so one
    // plane serves both directions. With the plane at z = 0, its normal along +z and the player at
    // z = -2, it is (0, 0, -1); a force of 3 then looks for ground at z = 1.
    const Vec3 awayFromWall = Direction(plane.normal * glm::dot(position - plane.point, plane.normal));
    const std::optional<Vec3> landing = Navigation::Sample(position - awayFromWall * forwardForce * forwardMultiplier,
                                                           kLandingSearchMetres, _brain.Agent().Size());
    if (!landing)
        return false;

    _brain.canMove = false;
    _isJumping = true;
    // The flight sets the position itself, so the agent stays off until landing.
    _brain.Agent().SetEnabled(false);
    PlayJumpAnimation();
    _brain.Start(DoJump(*landing));
    return true;
}

void PlayerJumpHandler::PlayJumpAnimation() const {
    // While vacuuming, the player flies without a jump action.
    if (_brain.GetObject().Require<IPlayerCharacter>().IsCleaningWithVacuum())
        return;
    const Character& player = _brain.GetCharacter();
    const bool handsAreFree = !player.stackHandler->IsCarryingAt(StackPlaces::WorkerHand) &&
                              !player.stackHandler->IsCarryingAt(StackPlaces::Garbage);
    if (CharacterAnimationHandler* animation = player.CurrentAnimation())
        animation->SetAction(handsAreFree ? AnimationActionType::Jumping : AnimationActionType::JumpingWithStack);
}

Routine PlayerJumpHandler::DoJump(Vec3 target) {
    // Read once so that both legs share it. It scales the apex and the speeds together: at 2 the
    // apex is 1.9 up and 0.7 ahead, reached at 6 metres a second.
    const float boost = _brain.GetSpeedMultiplier();
    const Vec3 start = _brain.GetObject().Position();
    const Vec3 apex = start + (kUp * kApexHeight + Direction(target - start) * kApexLead) * boost;
    if (const Ref<SoundManager> sounds = SoundManager::Instance())
        sounds->PlaySound("hopping");

    // The limits are squared distances: the rise ends about 0.32 metres from the apex and the
    // crossing about 0.89 metres from the landing point.
    co_await FlyToward(apex, kRiseSpeed * boost, kAtApexSquaredDistance);
    co_await FlyToward(target, kCrossingSpeed * boost, kLandedSquaredDistance);
    co_await NextFrame();

    _brain.canMove = true;
    _brain.Agent().SetEnabled(true);
    _isJumping = false;
}

// Checks the distance before it moves, so a point already within the limit costs no frame.
Routine PlayerJumpHandler::FlyToward(Vec3 point, float speed, float squaredArrivalDistance) {
    Object& player = _brain.GetObject();
    while (SquaredDistance(player.Position(), point) > squaredArrivalDistance) {
        player.SetPosition(StepToward(player.Position(), point, speed * Time::Delta()));
        co_await NextFrame();
    }
}

} // namespace VornikStudio
