/*
 * Runs a swing as a coroutine behind a busy flag: Hit raises the flag and starts Swing, which
 * waits 0.3 seconds, lands the blow, waits 0.3 more and lowers the flag, so blows come at least
 * 0.6 seconds apart.
 */
#include "game/workers/crunda/worker_hitter.h"

#include "engine/content/fields.h"
#include "engine/effects/particle_system.h"
#include "framework/idle/characters/character_animation_handler.h"
#include "framework/idle/economy/records.h"
#include "game/workers/worker.h"
#include "game/world/grove/cacao_tree.h"

namespace Game {

void WorkerHitter::Describe(Fields& fields) {
    fields("slashParticle", _slashParticle)("hitParticle", _hitParticle);
    fields("isOverridden", _isOverridden)("hitPower", _hitPower);
    fields.Status("isHitting", _isHitting);
}

void WorkerHitter::SetReferences(Worker& worker) {
    _worker = worker;
}

float WorkerHitter::HitPower() const {
    // Until SetReferences has given it a worker, the arm's own power counts even without the
    // override.
    if (_isOverridden || !_worker)
        return static_cast<float>(_hitPower);
    return _worker->CharacterProps().PersistData().hitPower;
}

bool WorkerHitter::Hit(CacaoTree& tree) {
    if (_isHitting)
        return false;
    _isHitting = true;
    Start(Swing(tree));
    return true;
}

void WorkerHitter::OnDisable() {
    if (std::exchange(_isHitting, false))
        ShowHitting(false);
}

Routine WorkerHitter::Swing(Ref<CacaoTree> tree) {
    if (_slashParticle)
        _slashParticle->Play();
    ShowHitting(true);
    co_await Seconds(kHalfSwingSeconds);
    // Tested after the wait, since the tree may have gone or stopped being hittable during the
    // first half; the swing then still runs to its end, without the hit particle.
    if (tree && tree->IsHittable() && tree->OnHit(*this) && _hitParticle) {
        _hitParticle->GetObject().SetPosition(tree->GetObject().Position());
        _hitParticle->Play();
    }
    co_await Seconds(kHalfSwingSeconds);
    ShowHitting(false);
    _isHitting = false;
}

void WorkerHitter::ShowHitting(bool isHitting) const {
    if (CharacterAnimationHandler* animation = _worker ? _worker->CurrentAnimation() : nullptr)
        animation->HitTree(isHitting);
}

} // namespace Game
