// Cacao trees. The player's bat, the farm workers and the tractor hit a tree; each blow takes health, and at even
// steps of lost health a pod drops from the tree and jumps to the ground in front of it, where carriers pick it up.
// A tree whose pods are all out stands dead until the last of them is picked up, then regrows them. Trees stand in a
// batch, which is the building that is paid for; nothing of a tree is saved.
#pragma once

#include "framework/idle/buildings/building.h"
#include "framework/idle/buildings/openers.h"
#include "game/workers/fields/spawn_handler.h"
#include "game/world/player/hittable.h"

namespace Engine {
class Animator;
class ParticleSystem;
} // namespace Engine

namespace VornikStudio {
class ProgressCircleHandler;
}

namespace Game {

class CacaoTree;

// "tree_recovery_time" from the remote record, inside its sensible range of none to an hour.
float BoundedTreeRecoverySeconds(float seconds);

// Drops the tree's pods as its health falls, and tells it to regrow once all are out and picked up.
class TreeSpawnHandler : public SpawnHandler {
public:
    void Initialize(CacaoTree& tree, ProgressCircleHandler* progressCircleHandler);
    int TargetSpawnCount() const override;
    void OnProgressMade(float percentageProgress); // Of health lost, 0 to 100.
    void OnCollectablePickedUp(ResourceItem& item) override;

private:
    void SpawnCacao();
    Vec3 LandingPoint(Vec3 from) const;

    Ref<CacaoTree> _tree;
    ProgressCircleHandler* _progressCircleHandler = nullptr;
};

class CacaoTree : public Component, public IHittable, public IClaimableTarget {
public:
    static constexpr float kHitSeconds = 0.55f;
    static constexpr float kDeadScale = 0.8f;
    static constexpr float kDeathSeconds = 0.5f;

    TreeSpawnHandler treeSpawnHandler;
    std::vector<Ref<Object>> cacaos; // The pods on the tree, in the order they drop.

    void Describe(Fields& fields) override;
    void Initialize();

    float Health() const override { return _health; }
    float MaxHealth() const { return _maxHealth; }
    bool IsAlive() const { return _health > 0; }
    bool IsHittable() const override { return _isHitable && _health > 0; }
    bool OnHit(IHitter& hitter) override;
    void Recover(); // Regrows the pods, unless it is already doing so.
    bool IsRecovering() const { return _isRecovering; }

    Object& WorkerSpot() const { return *_workerSpot; } // Where a farm worker stands to hit it.
    Vec3 PodScale(std::size_t pod) const { return _cacaoVectors.at(pod); }

private:
    Routine HitAnimation(Vec3 hitterPosition);
    Routine Tilt(Quat target, float seconds);
    Routine Regrow();
    void Die();
    void ResetPose();

    float _health = 100;
    float _maxHealth = 100;
    bool _isHitable = false;
    Ref<Object> _workerSpot;
    std::vector<Vec3> _cacaoVectors; // Each pod's scale, as the scene places it.
    std::vector<Ref<ParticleSystem>> _leafParticles;
    Ref<Object> _progressTimerTransform;
    Ref<Animator> _animator; // Plays "hit" at each blow; optional.
    Vec3 _initialPos{0};
    Vec3 _initialScale{1};
    Quat _initialRotation = kNoRotation;
    float _growthTime = 0; // Seconds.
    bool _isRecovering = false;
};

// The building that a batch of trees is bought as.
class TreeBatch : public Building {
public:
    void SetReferences() override;
    void Initialize() override;

    const std::vector<Ref<CacaoTree>>& Trees() const { return _trees; }

private:
    std::vector<Ref<CacaoTree>> _trees; // Below the batch, inactive ones included.
};

// Raises a batch's trees out of the ground.
class TreeOpener : public BaseOpener {
public:
    static constexpr float kRiseMetres = 1;
    static constexpr float kRiseSeconds = 0.5f;

    Routine TweenObjects(Objects objects, std::function<void()> onStart, std::function<void()> onComplete) override;
};

} // namespace Game
