/*
 * Wraps the table guest's visit in a VIP's errand to a prize. EnterVipSpawnState fills the shared
 * pool from the spawner and starts the walk to the prize. GrantReward then switches to the slap
 * state, which leads into the queue, while ExpireReward switches to the finish state, whose event
 * tells the prize that the VIP is gone. Several states are the plain guest's own, working on the
 * VIP's larger pool.
 */
#include "game/customers/vip/table_vip_customer.h"

#include "engine/content/fields.h"
#include "engine/navigation/nav_agent.h"
#include "game/customers/table_customer_side_states.h"
#include "game/customers/table_customer_spawner.h"
#include "game/customers/vip/table_vip_states.h"
#include "game/lands/table_manager.h"

namespace Game {

void VipCustomerDataPool::Describe(Fields& fields) {
    TableCustomerDataPool::Describe(fields);
    VipParts::Describe(fields);
}

void TableVipCustomer::Describe(Fields& fields) {
    // Starts from Customer's fields and lists the VIP's own pool beside them.
    Customer::Describe(fields);
    fields("vipCustomerDataPool", vipCustomerDataPool);
}

void TableVipCustomer::OnCreate() {
    // Linked before the base's OnCreate, so the states it may set up can already reach the VIP.
    vipCustomerDataPool.tableVipCustomer = this;
    TableCustomer::OnCreate();
}

void TableVipCustomer::OnEnable() {
    // Opens the way for one release in this visit; OnSceneDestroy closes it again.
    _isReleasedFromPool = false;
}

// Its own tick, which goes on once its spawner ticks it too: from the push on, its clocks run at twice the pace.
void TableVipCustomer::OnUpdate() {
    CustomerUpdate();
}

void TableVipCustomer::InitializeStateMachine(CustomerStateMachine& machine) {
    machine.Register<OnGoToRewardZone>(CustomerStateMachine::OnGoToRewardStateKey, vipCustomerDataPool);
    RegisterVisitStates(machine);
}

// Everything but the opening of the visit, which differs between kinds of VIP. An override of
// InitializeStateMachine has to call this, because _finishState is set here and OnExitReached
// depends on it.
void TableVipCustomer::RegisterVisitStates(CustomerStateMachine& machine) {
    VipCustomerDataPool& pool = vipCustomerDataPool;
    machine.Register<OnTableQueueState>(CustomerStateMachine::OnQueueStateKey, pool);
    machine.Register<OnVipSellingStandState>(CustomerStateMachine::OnSellingStandStateKey, pool);
    machine.Register<OnVipGoToTableState>(CustomerStateMachine::OnGoToTableStateKey, pool);
    machine.Register<OnTableState>(CustomerStateMachine::OnTableStateKey, pool);
    machine.Register<OnVipGoToExitDoor>(CustomerStateMachine::OnGoToExitStateKey, pool);
    _finishState = &machine.Register<OnVipFinishRewarded>(CustomerStateMachine::OnGoToFinishRewardKey, pool);
    machine.Register<OnRewardPointState>(CustomerStateMachine::OnRewardStateKey, pool);
    machine.Register<OnSlapCustomer>(CustomerStateMachine::OnSlapCustomer, pool);
}

void TableVipCustomer::EnterVipSpawnState(VipPrize& prize, TableManager& tableManager, TableCustomerSpawner& spawner) {
    // The VIP is reused, and a bubble from its last visit could still be showing.
    HideBubbleAtOnce();
    VipCustomerDataPool& pool = vipCustomerDataPool;
    // Must precede SetLeftMoneyAmount, which reads the prize's value.
    pool.customerReward = &prize;
    SetLeftMoneyAmount();
    pool.tableManager = tableManager;
    pool.tableCustomerSpawner = spawner;
    pool.moneyOutputStorage = spawner.customerOutputStorage;
    pool.sellingStand = spawner.sellingStand;
    // Points back at the spawner's storage: claiming a chair in an earlier visit left a table's
    // storage here.
    pool.inputStorage = spawner.customerInputStorage;
    pool.currentChair = nullptr;
    // Out of the queue until it pushes its way in.
    pool.queueIndex = TableCustomerDataPool::kLeftQueueIndex;
    if (pool.vipZoneImage)
        pool.vipZoneImage->SetActive(false);
    // Comes last, as the states work from the pool filled above.
    GetStateMachine().SetState(CustomerStateMachine::OnGoToRewardStateKey);
}

void TableVipCustomer::SetLeftMoneyAmount() {
    vipCustomerDataPool.money.SetLeftMoneyAmount(vipCustomerDataPool.customerReward->RewardValue());
}

void TableVipCustomer::DropMoney() {
    vipCustomerDataPool.money.DropMoney(GetObject(), Agent());
}

void TableVipCustomer::GrantReward() {
    // Taking the prize doesn't start the buying directly: the VIP first has to get into the queue.
    GetStateMachine().SetState(CustomerStateMachine::OnSlapCustomer);
}

void TableVipCustomer::ExpireReward() {
    // Skips queue, counter and table altogether.
    GetStateMachine().SetState(CustomerStateMachine::OnGoToFinishRewardKey);
}

void TableVipCustomer::OnSceneDestroy() {
    vipCustomerDataPool.money.ForgetBills();
    // A repeated call still forgets the bills but goes no further, so the base's release runs once
    // per enabling.
    if (_isReleasedFromPool)
        return;
    TableCustomer::OnSceneDestroy();
    _isReleasedFromPool = true;
}

Event<>& TableVipCustomer::OnExitReached() {
    // Valid once the states are registered; the state machine owns the object behind the pointer.
    return _finishState->onExitReached;
}

} // namespace Game
