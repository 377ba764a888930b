// The world prizes themselves. The money sack bursts into bills that fly to the player; the golden pack bursts into
// golden goods that land on the player's stack; the duck gives a timed ride; the super worker works the land for a
// while. The VIP prizes derive from `RewardObject` in the same way, with the VIPs' own code (`game/customers/vip`).
#pragma once

#include "game/features/prizes/money_burst.h"
#include "game/features/prizes/reward_object.h"

namespace VornikStudio {
class ResourceItem;
}

namespace Game {

class SuperWorker;

// The entrance of the sack and the pack: the root grows, the prize jumps onto its point and floats.
class FloatingReward : public RewardObject {
public:
    static constexpr float kGrowSeconds = 0.5f;
    // The shake as it bursts.
    static constexpr float kShakeSeconds = 1.3f;
    static constexpr float kShakeStrength = 10;

    void Describe(Fields& fields) override;

protected:
    void Enter(RewardedPoint& point);
    // Inactive, the free taste used, the zone closed, the grant counted and reported.
    bool BeginGrant();
    void Shake();
    void ReleaseAfterBurst();

    Ref<ParticleSystem> _explosionGlitter;
};

class CurrencyReward : public FloatingReward {
public:
    void Activate(RewardedManager& manager, RewardedPoint& point) override;
    void GrantReward() override;

private:
    Routine Burst(int amount);
    MoneyBurst _burst;
};

class GoldenCollectableReward : public FloatingReward {
public:
    static constexpr float kPopSeconds = 0.55f;
    static constexpr float kPieceSeconds = 0.65f;
    static constexpr float kRingInner = 1.7f;
    static constexpr float kRingOuter = 2.5f;

    void Describe(Fields& fields) override;
    void Activate(RewardedManager& manager, RewardedPoint& point) override;
    void GrantReward() override;
    void Deactivate() override;

    int PreparedCount() const { return static_cast<int>(_spawnedMoney.size()); }

protected:
    void OnCreate() override;

private:
    Routine Burst();
    void ReturnItems();

    Template<ResourceItem> _goldenChocolateTemplate;
    std::vector<Ref<Object>> _modelChilds;
    std::vector<Vec3> _localPositions;
    std::vector<Quat> _localRotations;
    std::vector<Vec3> _localScales;
    std::vector<Ref<ResourceItem>> _spawnedMoney;
};

class RideableReward : public RewardObject {
public:
    static constexpr Vec3 kDiveFrom{0, 6, 9};
    static constexpr Vec3 kDiveAim{0, 0, 3};
    static constexpr float kZoneOpenSeconds = 1;

    void Describe(Fields& fields) override;
    void Activate(RewardedManager& manager, RewardedPoint& point) override;
    void GrantReward() override;

private:
    void SetTrails(bool visible);

    Ref<Object> _trails;
};

class WorkerReward : public RewardObject {
public:
    static constexpr float kStepSeconds = 0.5f;
    static constexpr float kFollowSeconds = 0.5f;
    static constexpr float kZoneOpenSeconds = 1;

    static Event<WorkerReward&>& onSuperWorkerBought();

    float leftTime = 0;
    float rewardTime = 0;

    void Activate(RewardedManager& manager, RewardedPoint& point) override;
    void GrantReward() override;
    void OnTeleportation() override;
    void Deactivate() override;
    void OnPoolDestroy() override;

    SuperWorker* Worker() const { return _superWorker.Get(); }

private:
    void MakeWorker(RewardedManager& manager);
    Routine Arrive(Quat rotation);
    Routine Work();
    void DeactivateRewarded();

    Ref<SuperWorker> _superWorker;
};

} // namespace Game
