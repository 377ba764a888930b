/*
 * Runs a looping routine that looks for hittables ahead of the player and swings the bat while
 * there are some and nothing stops the action. A swing moves a sphere collider along an arc and
 * strikes what its cast finds on each frame. SetReferences must come first, because the routine
 * and the stop test read the player without a null check. Stop and ActivateChecker end and restart
 * the routine, for instance around a tractor ride.
 */
#include "game/world/player/player_hitter.h"

#include "engine/effects/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "framework/core/feedback/feedback_manager.h"
#include "framework/idle/characters/character_brain.h"
#include "framework/idle/economy/records.h"
#include "framework/idle/stacks/worker_stack_handler.h"
#include "game/world/feedback/one_shot.h"
#include "game/world/player/player.h"

namespace Game {
namespace {

constexpr float kCheckSeconds = 0.2f;
constexpr float kSwingVolume = 0.6f;

} // namespace

void PlayerHitter::HitterPlaceByType::Describe(Fields& fields) {
    fields("cornCutterTypes", cornCutterTypes).Required("targetBat", targetBat);
}

void PlayerHitter::Describe(Fields& fields) {
    fields("checkRadius", _checkRadius)("maxDistance", _maxDistance)("hitLayers", _hitLayers);
    fields.Required("sphereCollider", _sphereCollider)("hitterPlaceByTypes", _hitterPlaceByTypes);
    fields("slashParticle", _slashParticle)("hitParticle", _hitParticle);
    fields("angle1", _angle1)("angle2", _angle2)("magnitude", _magnitude);
    fields("swingDuration", _swingDuration)("entranceDelay", _entranceDelay)("exitDelay", _exitDelay);
    fields("overridesHitPower", _overridesHitPower)("hitPower", _hitPower);
}

void PlayerHitter::SetReferences(Player& player) {
    _player = player;
    SetHitterPlace(CutterTypes::Default);
    ActivateChecker();
}

void PlayerHitter::SetHitterPlace(CutterTypes type) {
    const auto place = std::ranges::find(_hitterPlaceByTypes, type, &HitterPlaceByType::cornCutterTypes);
    // A type without an entry keeps the present bat.
    if (place == _hitterPlaceByTypes.end())
        return;
    // The old bat is hidden before the reference moves on, or nothing would hide it later. The new
    // one appears with the next ShowBat(true).
    if (_hittingBat)
        _hittingBat->SetActive(false);
    _hittingBat = place->targetBat;
}

void PlayerHitter::ActivateChecker() {
    // Ends the previous loop, so repeated calls don't leave two of them swinging at once.
    _checker.Stop();
    _checker = Start(Checker());
}

void PlayerHitter::Stop() {
    // The routine may be cut off in mid-swing, before it reaches its own ShowBat(false), so the
    // bat and the animation are reset here.
    ShowBat(false);
    _checker.Stop();
}

// True if the player moves, holds something in its hands, has a full back stack or is vacuuming.
// The waits and the swing ask again each frame, so a step breaks them off.
bool PlayerHitter::IsActionStoppped() const {
    const StackHandler& stacks = *_player->stackHandler;
    return !_player->IsCharacterStopped() || !stacks.GetStackByType(StackPlaces::WorkerHand).IsEmpty() ||
           stacks.GetStackByType(StackPlaces::WorkerBack).IsFull() || _player->IsCleaningWithVacuum();
}

Object& PlayerHitter::HitterTransform() const {
    return _player->GetObject();
}

float PlayerHitter::HitPower() const {
    return _overridesHitPower ? _hitPower : _player->CharacterProps().PersistData().hitPower;
}

Routine PlayerHitter::Checker() {
    for (;;) {
        co_await Seconds(kCheckSeconds);
        if (!CheckHittables())
            continue;

        // The cast to a reference throws if the player's stack handler is of another kind.
        auto& stacks = dynamic_cast<WorkerStackHandler&>(*_player->stackHandler);
        // Comes before the stop test: a full back stack is itself a reason to stop, so after the
        // test this call would never find one.
        stacks.ShowMaxIfFull(stacks.GetStackByType(StackPlaces::WorkerBack));
        if (IsActionStoppped())
            continue;

        // Swings follow each other without the 0.2 second pause, and the bat stays out until the
        // series ends.
        do
            co_await Swing();
        while (CheckHittables() && !IsActionStoppped());
        ShowBat(false);
    }
}

Routine PlayerHitter::Swing() {
    // A target is struck at most once a swing; clearing the list lets the next swing strike it
    // again.
    _hitThisSwing.clear();
    ShowBat(true);
    co_await WaitUnlessStopped(_entranceDelay);

    if (_slashParticle)
        _slashParticle->Play();
    if (const Ref<FeedbackManager> feedback = FeedbackManager::Instance())
        feedback->GenerateHaptic(HapticType::SoftImpact);
    PlayOneShot("tree-hit", kSwingVolume);

    // With a duration of 0.5, an elapsed time of 0.25 gives a share of 0.5, hence half of both
    // angles. The arc starts at (magnitude, 0, 0), and the share stays below 1. A duration of 0
    // skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < _swingDuration && !IsActionStoppped(); elapsed += Time::Delta()) {
        const float share = elapsed / _swingDuration;
        _sphereCollider->GetObject().SetLocalPosition(Vec3(std::cos(_angle1 * share), 0, std::sin(_angle2 * share)) *
                                                      _magnitude);
        CutSwing();
        co_await NextFrame();
    }
    co_await WaitUnlessStopped(_exitDelay);
}

Routine PlayerHitter::WaitUnlessStopped(float seconds) {
    // The >= makes a delay of 0 still give up one frame, so a swing with no duration can't keep
    // the checker spinning within a frame.
    for (; seconds >= 0 && !IsActionStoppped(); seconds -= Time::Delta())
        co_await NextFrame();
}

std::vector<Object*> PlayerHitter::HittablesAhead(const Object& from, float radius) const {
    // The qualifier is needed: the plain name would find this member and hide the free function.
    return Game::HittablesAhead(from.Position(), radius, from.Forward(), _maxDistance, _hitLayers);
}

bool PlayerHitter::CheckHittables() const {
    return !HittablesAhead(GetObject(), _checkRadius).empty();
}

void PlayerHitter::CutSwing() {
    for (Object* target : HittablesAhead(_sphereCollider->GetObject(), _sphereCollider->Radius())) {
        // A target whose OnHit returns false isn't recorded, so it's tried again on the next frame
        // of the swing.
        if (std::ranges::count(_hitThisSwing, Ref<Object>(target)) > 0 || !target->Require<IHittable>().OnHit(*this))
            continue;
        _hitThisSwing.emplace_back(target);
        if (_hitParticle) {
            _hitParticle->GetObject().SetPosition(target->Position());
            _hitParticle->Play();
        }
    }
}

void PlayerHitter::ShowBat(bool shown) {
    _player->CurrentAnimation()->HitTree(shown);
    if (_hittingBat)
        _hittingBat->SetActive(shown);
}

} // namespace Game
