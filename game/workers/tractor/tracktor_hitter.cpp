/*
 * Polls for something to hit and punches it with two arms in turn. Checker waits, looks ahead and
 * then runs Punch to its end before looking again, so punches follow one another and never
 * overlap. Punch sends one arm through Swing, which moves the fist with PlaceFist and, on the way
 * out, strikes through HitAhead. The list of hit objects lasts one punch and keeps a target from
 * being hit twice in it. SetReferences must supply tractor and player first; until then
 * IsActionStopped holds everything back.
 */
#include "game/workers/tractor/tracktor_hitter.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "framework/core/feedback/feedback_manager.h"
#include "framework/idle/characters/character_brain.h"
#include "framework/idle/economy/records.h"
#include "framework/idle/stacks/base_stack.h"
#include "framework/idle/stacks/stack_handler.h"
#include "game/workers/tractor/tracktor_movement.h"
#include "game/world/feedback/one_shot.h"
#include "game/world/player/player.h"

namespace Game {
namespace {

constexpr int kArmCount = 2; // The punches take turns between them.

} // namespace

void TracktorHitter::TracktorArm::Describe(Fields& fields) {
    fields.Required("sphereCollider", sphereCollider).Required("punchTransform", punchTransform);
}

void TracktorHitter::Describe(Fields& fields) {
    fields("tracktorArms", _tracktorArms).Required("checkCollider", _checkCollider);
    fields("checkRadius", _checkRadius)("maxDistance", _maxDistance)("hitLayers", _hitLayers);
    fields("hitParticle", _hitParticle)("animator", _animator)("magnitude", _magnitude);
    fields("swingDuration", _swingDuration)("entranceDelay", _entranceDelay)("exitDelay", _exitDelay);
    fields("reverseForce", _reverseForce)("overridesHitPower", _overridesHitPower)("hitPower", _hitPower);
    fields.Status("isPunching", _isPunching).Status("hitIndex", _hitIndex);
    if (!fields.IsReading())
        return;
    // Punch picks an arm by counting modulo kArmCount, so a shorter list would put its index out
    // of range.
    if (_tracktorArms.size() != kArmCount)
        fields.Fail(fmt::format("tracktorArms must list {} arms, not {}", kArmCount, _tracktorArms.size()));
    if (_checkRadius < 0 || _maxDistance < 0)
        fields.Fail("checkRadius and maxDistance must not be below 0");
    if (_swingDuration <= 0 || _entranceDelay < 0 || _exitDelay < 0)
        fields.Fail("swingDuration must be above 0, and entranceDelay and exitDelay not below 0");
}

void TracktorHitter::SetReferences(Tracktor& tracktor, Player& player) {
    _tracktor = tracktor;
    _player = player;
    // The fists must be at rest here, because PlaceFist measures every later position from this
    // one.
    for (TracktorArm& arm : _tracktorArms)
        arm.restPosition = arm.punchTransform->LocalPosition();
}

bool TracktorHitter::IsActionStopped() const {
    // Without a player the answer is "stopped", which keeps Checker from reaching Punch, where the
    // tractor is used unchecked.
    if (!_player || !_player->stackHandler)
        return true;
    const BaseStack* hands = _player->stackHandler->FindStack(StackPlaces::WorkerHand);
    const BaseStack* back = _player->stackHandler->FindStack(StackPlaces::WorkerBack);
    // The two stacks are judged differently: a single item in the hands stops the work, while the
    // back stops it only when full. A stack that does not exist stops nothing.
    return (hands && !hands->IsEmpty()) || (back && back->IsFull());
}

Object& TracktorHitter::HitterTransform() const {
    return _player->GetObject();
}

float TracktorHitter::HitPower() const {
    // The record is read at each call, so a changed hit power counts from the next hit.
    return _overridesHitPower ? static_cast<float>(_hitPower) : _player->CharacterProps().PersistData().hitPower;
}

void TracktorHitter::OnEnable() {
    _checker.Stop();
    _checker = Start(Checker());
}

// A punch cut short leaves no fist out.
void TracktorHitter::OnDisable() {
    _checker.Stop();
    // A stopped Punch never reaches its own last line, so the flag is cleared here. The arm index
    // stays, and the next punch goes on with the other arm.
    _isPunching = false;
    for (const TracktorArm& arm : _tracktorArms)
        PlaceFist(arm, 0);
}

Routine TracktorHitter::Checker() {
    for (;;) {
        // The wait also follows each punch. With the default timings a punch takes about 2 seconds
        // (0.5 delay, 0.5 out, 0.5 back, 0.5 delay), so punches start roughly 2.2 seconds apart.
        co_await Seconds(kCheckSeconds);
        if (!IsActionStopped() && HasHittableAhead())
            co_await Punch();
    }
}

Routine TracktorHitter::Punch() {
    _isPunching = true;
    _hitObjects.clear();
    // Filling the hands or the back only cuts the waits short; a punch once begun still swings out
    // and back.
    co_await WaitUnlessStopped(_entranceDelay);

    // Advanced before the swing, so HitIndex names the arm in motion. From the initial 0 the first
    // punch uses arm 1, the next arm 0.
    _hitIndex = (_hitIndex + 1) % kArmCount;
    // Only under the player does the kick-back move it: a parked tractor would bank it up for the next ride.
    if (_tracktor->IsActive())
        _tracktor->Movement().speed -= _reverseForce;
    if (_animator)
        _animator->Play("hit");
    co_await Swing(_hitIndex, true);

    if (const Ref<FeedbackManager> feedback = FeedbackManager::Instance())
        feedback->GenerateHaptic(HapticType::SoftImpact);
    PlayOneShot("tree-hit", kPunchVolume);
    co_await Swing(_hitIndex, false);
    co_await WaitUnlessStopped(_exitDelay);
    _isPunching = false;
}

Routine TracktorHitter::Swing(int arm, bool isOutward) {
    const TracktorArm& moving = _tracktorArms.at(arm);
    for (float elapsed = 0; elapsed < _swingDuration; elapsed += Time::Delta()) {
        const float share = elapsed / _swingDuration;
        PlaceFist(moving, isOutward ? share : 1 - share);
        if (isOutward)
            HitAhead(moving);
        co_await NextFrame();
    }
    // The loop ends before the share reaches 1: at 0.125-second frames and a duration of 0.5 it
    // places 0, 0.25, 0.5 and 0.75. This line sets the exact end position.
    PlaceFist(moving, isOutward ? 1 : 0);
}

Routine TracktorHitter::WaitUnlessStopped(float seconds) {
    // Zero still passes the test, so a delay of 0 gives up one frame.
    for (; seconds >= 0 && !IsActionStopped(); seconds -= Time::Delta())
        co_await NextFrame();
}

void TracktorHitter::PlaceFist(const TracktorArm& arm, float share) const {
    // Computed from rest rather than from the current position, so errors cannot add up over many
    // punches. At magnitude 1 a full share puts the fist 0.5 ahead.
    if (arm.punchTransform)
        arm.punchTransform->SetLocalPosition(arm.restPosition + kForward * (share * kReachShare * _magnitude));
}

bool TracktorHitter::HasHittableAhead() const {
    const Object& nose = GetObject();
    return !HittablesAhead(nose.Position(), _checkRadius, nose.Forward(), _maxDistance, _hitLayers).empty();
}

void TracktorHitter::HitAhead(const TracktorArm& arm) {
    const Vec3 fist = arm.sphereCollider->GetObject().Position();
    const Vec3 direction = _checkCollider->GetObject().Forward();
    for (Object* target : HittablesAhead(fist, _checkCollider->Radius(), direction, _maxDistance, _hitLayers)) {
        // A target that refuses the hit is not listed, so it is tried again on the next frame of
        // the same swing.
        if (std::ranges::count(_hitObjects, Ref<Object>(target)) > 0 || !target->Require<IHittable>().OnHit(*this))
            continue;
        _hitObjects.emplace_back(target);
        if (_hitParticle) {
            _hitParticle->GetObject().SetPosition(target->Position());
            _hitParticle->Play();
        }
    }
}

// The tractor

void HitterTracktor::Describe(Fields& fields) {
    Tracktor::Describe(fields);
    fields.Required("tracktorHitter", _tracktorHitter);
}

// It has no mowers for the tractor's own wiring to find; its arms take their place.
void HitterTracktor::SetReferences(Player& player) {
    Tracktor::SetReferences(player);
    _tracktorHitter->SetReferences(*this, player);
}

} // namespace Game
