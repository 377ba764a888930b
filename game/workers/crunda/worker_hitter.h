// The farm worker's bat arm. Asked to hit a tree, it runs one swing: the blow lands halfway through and the swing
// ends as long again after it, so a worker that keeps asking hits once a swing. It sits on the worker's model, and
// the worker tells it whose it is when it is wired.
#pragma once

#include "game/prelude.h"
#include "game/world/player/hittable.h"

namespace Engine {
class ParticleSystem;
}

namespace Game {

class CacaoTree;
class Worker;

class WorkerHitter : public Component, public IHitter {
public:
    static constexpr float kHalfSwingSeconds = 0.3f;

    void Describe(Fields& fields) override;
    void SetReferences(Worker& worker);

    // Starts a swing at the tree unless one is under way; says whether it started one.
    bool Hit(CacaoTree& tree);
    bool IsHitting() const { return _isHitting; }

    Object& HitterTransform() const override { return GetObject(); }
    // Its own power when the scene overrides it, else what the worker's saved record says.
    float HitPower() const override;

private:
    // A swing cut short by the worker leaving the scene must not leave the arm busy for good.
    void OnDisable() override;
    Routine Swing(Ref<CacaoTree> tree);
    void ShowHitting(bool isHitting) const;

    Ref<ParticleSystem> _slashParticle; // Optional, both.
    Ref<ParticleSystem> _hitParticle;
    bool _isOverridden = false;
    int _hitPower = 1;

    Ref<Worker> _worker;
    bool _isHitting = false;
};

} // namespace Game
