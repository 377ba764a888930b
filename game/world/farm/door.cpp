/*
 * Opens and closes doors from one polling loop. Each round casts the sensor's sphere, and the
 * answer goes to OpenGates or CloseGates, which call MoveLeaves only when isOpen changes. The
 * derived doors differ just in how MoveLeaves shows the new state: by turning, by sliding or
 * through an animator.
 */
#include "game/world/farm/door.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/tweens/tweens.h"
#include "framework/idle/characters/character.h"

namespace Game {
namespace {

bool OpensDoors(const Collider& collider) {
    const Object& object = collider.GetObject();
    // Parents are searched because the collider that was hit may sit on a child of the character.
    return object.GetInParents<Character>() || object.GetInParents<IDoorOpener>();
}

} // namespace

void Door::Describe(Fields& fields) {
    fields.Required("sphereCollider", sphereCollider)("hitLayers", hitLayers);
    fields.Status("isOpen", isOpen).Status("isChecking", isChecking);
}

void Door::OnEnable() {
    // The loop waits before its first look, so a door just enabled reacts after 0.3 seconds at the
    // earliest.
    Start(CheckLoop());
}

void Door::SetActive() {
    isChecking = true;
}

void Door::OpenGates() {
    // The exchange returns the old state, so leaves move only on a change. Otherwise each check,
    // 0.3 seconds apart, would restart a move that takes 0.5.
    if (!std::exchange(isOpen, true))
        MoveLeaves(true);
}

void Door::CloseGates() {
    // A door that was never opened stays as the scene placed it, since isOpen starts false.
    if (std::exchange(isOpen, false))
        MoveLeaves(false);
}

void Door::SetInactive() {
    CloseGates();
    // The loop keeps running and skips its checks, so SetActive only has to set the flag again.
    isChecking = false;
}

bool Door::SeesOpener() const {
    const Object& sensor = sphereCollider->GetObject();
    const Vec3 scale = sensor.WorldScale();
    // The largest axis counts, so the sphere stays round: radius 1.5 under a scale of (1, 2, 1)
    // gives 3.
    const float radius = sphereCollider->Radius() * std::max({scale.x, scale.y, scale.z});
    for (const RaycastHit& hit : Physics::SphereCastAll(sensor.ToWorld(sphereCollider->Center()), radius,
                                                        sensor.Forward(), kCastDistance, hitLayers))
        if (hit.collider && OpensDoors(*hit.collider))
            return true;
    return false;
}

Routine Door::CheckLoop() {
    while (true) {
        // The wait comes before the continue; a paused door would otherwise spin here without ever
        // yielding.
        co_await Seconds(kCheckSeconds);
        if (!isChecking)
            continue;
        if (SeesOpener())
            OpenGates();
        else
            CloseGates();
    }
}

// RadialDoor

void RadialDoor::RadialDoorPiece::Describe(Fields& fields) {
    fields.Required("transform", transform)("openEuler", openEuler)("closeEuler", closeEuler);
}

void RadialDoor::Describe(Fields& fields) {
    Door::Describe(fields);
    fields("radialDoorPiece", radialDoorPiece);
}

void RadialDoor::MoveLeaves(bool open) {
    for (const RadialDoorPiece& piece : radialDoorPiece) {
        // The running tween is stopped first, so that two of them do not pull one leaf toward
        // opposite ends.
        Tweens::Kill(piece.transform);
        Tweens::LocalRotate(piece.transform, open ? piece.openEuler : piece.closeEuler, kMoveSeconds);
    }
}

// SlidingDoor

void SlidingDoor::SlidingDoorPiece::Describe(Fields& fields) {
    fields.Required("transform", transform)("openLocalPos", openLocalPos)("closeLocalPos", closeLocalPos);
}

void SlidingDoor::Describe(Fields& fields) {
    Door::Describe(fields);
    fields("radialDoorPiece", radialDoorPiece);
}

void SlidingDoor::MoveLeaves(bool open) {
    for (const SlidingDoorPiece& piece : radialDoorPiece) {
        Tweens::Kill(piece.transform);
        // Positions are local to the leaf's parent, so a door may be placed or turned anywhere in
        // the scene.
        Tweens::LocalMove(piece.transform, open ? piece.openLocalPos : piece.closeLocalPos, kMoveSeconds);
    }
}

// AnimatedDoor

namespace {
constexpr AnimatorId kOpen{"Open"};
}

void AnimatedDoor::Describe(Fields& fields) {
    Door::Describe(fields);
    fields.Required("doorAnimator", doorAnimator);
}

void AnimatedDoor::MoveLeaves(bool open) {
    // The animator sets the pace here; kMoveSeconds plays no part.
    doorAnimator->SetBool(kOpen, open);
}

} // namespace Game
