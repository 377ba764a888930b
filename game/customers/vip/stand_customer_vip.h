// The third land's VIP. It comes out at a spawn point of the shop, walks to its prize and stands there throwing money
// into the air while the prize waits. Taken, the prize sends it shopping for one kind of good like any shopper (it
// waits its turn for a shelf with room), and it leaves for a spawn point dropping a trail of bills worth the prize's
// value. Untaken, it goes where it stands. It is never one of its spawner's shoppers: it ticks itself and counts
// against none of the spawner's limits.
#pragma once

#include "game/customers/stand_customer.h"
#include "game/customers/vip/vip_prize_states.h"

namespace Game {

class OnCrundaVipFinishRewarded;

struct VipStandCustomerDataPool : StandCustomerDataPool, VipParts {
    Ref<class StandCustomerVip> standVipCustomer;

    void Describe(Fields& fields);
};

class StandCustomerVip : public StandCustomer, public IVipCustomer {
public:
    static constexpr float kRetrySeconds = 0.3f; // Between two looks for a shelf with room.

    void Describe(Fields& fields) override;
    VipStandCustomerDataPool& DataPool() override { return vipCustomerDataPool; }
    bool IsCountedByKinds() const override { return false; }

    // The spawner's
    void EnterVipSpawnState(VipPrize& prize, StandCustomerSpawner& spawner);
    void SetLeftMoneyAmount();
    void DropMoney();

    // Off the prize and shopping, as soon as a shelf has room.
    void EnterRandomSpawnState(StandCustomerSpawner& spawner, int requestedTypes, CrundaSellingStand& cashier) override;
    bool TryEnterRandomSpawnState(StandCustomerSpawner& spawner, int requestedTypes, CrundaSellingStand& cashier);

    // The prize's
    void GrantReward() override;
    void ExpireReward() override;
    void OnSceneDestroy() override;
    Event<>& OnExitReached() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void InitializeStateMachine(CustomerStateMachine& machine) override;

private:
    Routine RetryShopping(Ref<StandCustomerSpawner> spawner, int requestedTypes, Ref<CrundaSellingStand> cashier);

    VipStandCustomerDataPool vipCustomerDataPool;
    OnCrundaVipFinishRewarded* _finishState = nullptr; // Owned by the state machine.
    bool _isReleasedFromPool = false;
};

using OnGoToStandRewardZone = VipGoToRewardZone<VipStandCustomerDataPool>;
using StandVipCustomerState = CustomerState<VipStandCustomerDataPool>;

class OnCrundaRewardPointState : public VipRewardPointState<VipStandCustomerDataPool> {
public:
    static constexpr float kLeavingSpeed = 1.5f;

    using VipRewardPointState::VipRewardPointState;
    void OnExit() override;
};

// To one of the shop's spawn points, dropping bills four times a second.
class OnVipGoToCrundaExitDoor : public VipWalkOut<VipStandCustomerDataPool> {
public:
    static constexpr float kTrailCooldown = 0.25f;

    explicit OnVipGoToCrundaExitDoor(VipStandCustomerDataPool& pool) : VipWalkOut(pool, kTrailCooldown) {}

protected:
    Vec3 WalkOutPoint() const override;
};

// The VIP goes back to its pool where it stands, at the first tick.
class OnCrundaVipFinishRewarded : public StandVipCustomerState {
public:
    using StandVipCustomerState::StandVipCustomerState;
    void OnEnter() override;
    void OnUpdate() override;

    Event<> onExitReached; // The prize hears it and ends itself.

private:
    bool _isRemoved = false;
};

} // namespace Game
