/*
 * Throws a character that can jump along the forward of a separate transform, starting from the
 * trigger's own position.
 */
#include "game/world/player/wall_jumper.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "framework/idle/characters/jumper.h"

namespace Game {

void WallJumper::Describe(Fields& fields) {
    fields.Required("forwardTransform", _forwardTransform)("forwardForce", _forwardForce);
}

void WallJumper::OnTriggerStay(Collider& other) {
    // Stay repeats while they touch, so a jump already under way is left alone.
    if (auto* jumper = other.GetObject().Get<IJumper>(); jumper && !jumper->JumpHandler().IsJumping())
        jumper->JumpHandler().CalculateJump({GetObject().Position(), _forwardTransform->Forward()}, _forwardForce);
}

} // namespace Game
