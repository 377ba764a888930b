// The table VIP's own states after its prize was taken: pushing into the queue, buying, walking to a chair and out
// with its trail of bills, and going home.
#pragma once

#include "game/customers/table_customer_states.h"
#include "game/customers/vip/table_vip_customer.h"

namespace Game {

class OnEarlyQueueLeft;

using OnGoToRewardZone = VipGoToRewardZone<VipCustomerDataPool>;
using OnRewardPointState = VipRewardPointState<VipCustomerDataPool>;
using VipCustomerState = CustomerState<VipCustomerDataPool>;

inline constexpr float kTrailCooldown = 0.65f; // Seconds between two bills of a table VIP's trail.

class OnSlapCustomer : public VipCustomerState {
public:
    static constexpr float kReachDistance = 1; // Squared metres.
    static constexpr float kKickVolume = 1;

    using VipCustomerState::VipCustomerState;
    void OnEnter() override;
    void OnUpdate() override;

    // At the push in the slap's animation.
    void HitAction();

    bool isOnTargetOnce = false;
    bool isSetDestination = false;
    bool isReachedTarget = false;
    bool isSlapped = false;

private:
    // With nobody on the second slot there is no one to push: the VIP queues at the first free slot.
    void JoinQueueWithoutSlap();
    void StopTargetOnItsSpot();

    Vec3 _targetPosition{0};
    Ref<TableCustomer> _targetCustomer;
    OnTableQueueState* _targetOnTableQueueState = nullptr;
    OnEarlyQueueLeft* _earlyQueueLeft = nullptr;
};

// Buys the spawner's VIP order, and pays only for golden goods: the rest it takes for nothing.
class OnVipSellingStandState : public OnTableSellingStandState {
public:
    using OnTableSellingStandState::OnTableSellingStandState;

protected:
    int RequestOrderAmount() override;
    void DropMoney(const ResourceItem& item) override;
};

class OnVipGoToTableState : public OnGoToTableState {
public:
    static constexpr float kVipWalkLimit = 15;

    explicit OnVipGoToTableState(VipCustomerDataPool& pool) : OnGoToTableState(pool), _vip(*pool.tableVipCustomer) {}
    void OnEnter() override;
    void OnUpdate() override;

protected:
    float WalkLimit() const override { return kVipWalkLimit; }

private:
    TableVipCustomer& _vip;
    VipMoneyTrail _trail{kTrailCooldown};
};

// Out through the VIP's own way, then home.
class OnVipGoToExitDoor : public VipWalkOut<VipCustomerDataPool> {
public:
    explicit OnVipGoToExitDoor(VipCustomerDataPool& pool) : VipWalkOut(pool, kTrailCooldown) {}

protected:
    Vec3 WalkOutPoint() const override;
};

class OnVipFinishRewarded : public CustomerExitState<VipCustomerDataPool> {
public:
    using CustomerExitState::CustomerExitState;

    Event<> onExitReached; // The prize hears it and ends itself.

protected:
    Vec3 ExitPoint() const override;
    void Leave() override;
};

} // namespace Game
