// The rich guest that a customer prize brings to a table land. It comes out where the café's guests do, walks to its
// prize and stands there throwing money into the air while the prize waits. Taken, the prize sends it to the
// counter's queue, where it pushes the second guest out of line and takes that place; it buys three items, walks to a
// chair dropping a trail of bills that add up to the prize's value, eats like any guest and leaves by its own way out,
// dropping what is left. Untaken, the prize sends it straight home. It ticks itself until it joins the queue; from then
// on its spawner ticks it as well.
#pragma once

#include "game/customers/table_customer.h"
#include "game/customers/vip/vip_prize_states.h"

namespace Game {

class OnVipFinishRewarded;

struct VipCustomerDataPool : TableCustomerDataPool, VipParts {
    Ref<class TableVipCustomer> tableVipCustomer;

    void Describe(Fields& fields);
};

class TableVipCustomer : public TableCustomer, public IVipCustomer {
public:
    static constexpr float kSlapSpeed = 1.5f; // From the push until the money runs out.

    void Describe(Fields& fields) override;
    VipCustomerDataPool& DataPool() override { return vipCustomerDataPool; }

    // The spawner's: where the VIP is wired to its prize and its counter, and sent off to the prize.
    void EnterVipSpawnState(VipPrize& prize, TableManager& tableManager, TableCustomerSpawner& spawner);
    void SetLeftMoneyAmount();
    void DropMoney();
    bool CanSleep() const override { return false; }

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
    // The states after the walk to the prize, which every table VIP shares.
    void RegisterVisitStates(CustomerStateMachine& machine);

private:
    VipCustomerDataPool vipCustomerDataPool;
    OnVipFinishRewarded* _finishState = nullptr; // Owned by the state machine.
    bool _isReleasedFromPool = false;
};

} // namespace Game
