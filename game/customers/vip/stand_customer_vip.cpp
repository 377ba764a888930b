/*
 * Sends the shop's VIP to its prize and then, depending on how the prize ends, shopping or
 * straight back to the pool. EnterVipSpawnState fills the VIP's data pool and starts the walk.
 * GrantReward starts a routine that looks for a shelf until one has room, after which the ordinary
 * shopper states take over with a different way out. ExpireReward goes to the finish state, which
 * removes the VIP and raises the event the prize listens to.
 */
#include "game/customers/vip/stand_customer_vip.h"

#include "engine/content/fields.h"
#include "engine/navigation/nav_agent.h"
#include "framework/idle/stacks/stack_handler.h"
#include "game/customers/stand_customer_spawner.h"
#include "game/lands/product_stand_manager.h"
#include "game/world/stands/crunda_selling_stand.h"

namespace Game {

void VipStandCustomerDataPool::Describe(Fields& fields) {
    StandCustomerDataPool::Describe(fields);
    VipParts::Describe(fields);
}

void StandCustomerVip::Describe(Fields& fields) {
    // Goes straight to Customer's fields and adds the VIP's own pool, the one that DataPool()
    // returns.
    Customer::Describe(fields);
    fields("vipCustomerDataPool", vipCustomerDataPool);
}

void StandCustomerVip::OnCreate() {
    // Set before the base's OnCreate, so that whatever it sets up finds the link in place.
    vipCustomerDataPool.standVipCustomer = this;
    StandCustomer::OnCreate();
}

void StandCustomerVip::OnEnable() {
    // The object is reused, so each new visit has to allow one release again.
    _isReleasedFromPool = false;
}

void StandCustomerVip::OnUpdate() {
    CustomerUpdate();
}

void StandCustomerVip::InitializeStateMachine(CustomerStateMachine& machine) {
    VipStandCustomerDataPool& pool = vipCustomerDataPool;
    machine.Register<OnGoToStandRewardZone>(CustomerStateMachine::OnGoToRewardStateKey, pool);
    // The shopper's own states, with its way out replaced by the VIP's.
    StandCustomer::InitializeStateMachine(machine);
    // Must follow the base call, or the shopper's own exit would be the one left under this key.
    machine.Register<OnVipGoToCrundaExitDoor>(CustomerStateMachine::OnGoToExitStateKey, pool);
    _finishState = &machine.Register<OnCrundaVipFinishRewarded>(CustomerStateMachine::OnGoToFinishRewardKey, pool);
    machine.Register<OnCrundaRewardPointState>(CustomerStateMachine::OnRewardStateKey, pool);
}

void StandCustomerVip::EnterVipSpawnState(VipPrize& prize, StandCustomerSpawner& spawner) {
    VipStandCustomerDataPool& pool = vipCustomerDataPool;
    if (pool.customerBackgroundImage)
        pool.customerBackgroundImage->SetActive(false);
    if (pool.vipZoneImage)
        pool.vipZoneImage->SetActive(false);
    // The prize goes in before SetLeftMoneyAmount, which reads its value. The state change comes
    // last, when the states can find the pool filled.
    pool.customerReward = &prize;
    SetLeftMoneyAmount();
    pool.standCustomerSpawner = spawner;
    pool.crundaSellingStand = spawner.GetCrundaSellingStand();
    GetStateMachine().SetState(CustomerStateMachine::OnGoToRewardStateKey);
}

void StandCustomerVip::SetLeftMoneyAmount() {
    vipCustomerDataPool.money.SetLeftMoneyAmount(vipCustomerDataPool.customerReward->RewardValue());
}

void StandCustomerVip::DropMoney() {
    vipCustomerDataPool.money.DropMoney(GetObject(), Agent());
}

void StandCustomerVip::EnterRandomSpawnState(StandCustomerSpawner& spawner, int requestedTypes,
                                             CrundaSellingStand& cashier) {
    // Let go of any parent first, since the shopping that follows is a walk of its own.
    GetObject().SetParent(nullptr);
    Start(RetryShopping(spawner, requestedTypes, cashier));
}

Routine StandCustomerVip::RetryShopping(Ref<StandCustomerSpawner> spawner, int requestedTypes,
                                        Ref<CrundaSellingStand> cashier) {
    // The first look comes before any wait, then one every 0.3 s: room that appears after 0.7 s is
    // found at about 0.9 s. The routine holds its own references and ends quietly if the spawner
    // or the cashier goes away.
    while (spawner && cashier && !TryEnterRandomSpawnState(*spawner, requestedTypes, *cashier))
        co_await Seconds(kRetrySeconds);
}

bool StandCustomerVip::TryEnterRandomSpawnState(StandCustomerSpawner& spawner, int requestedTypes,
                                                CrundaSellingStand& cashier) {
    IProductStand* stand = spawner.GetProductStandManager().RandomProductStand();
    // No stand means no room just now. Nothing has been changed yet, so the caller can simply try
    // again.
    if (!stand)
        return false;
    Spawn(spawner, requestedTypes, cashier, stand);
    return true;
}

void StandCustomerVip::GrantReward() {
    const VipStandCustomerDataPool& pool = vipCustomerDataPool;
    // Asks for a single kind of good. Both references come from EnterVipSpawnState, which
    // therefore has to run first.
    EnterRandomSpawnState(*pool.standCustomerSpawner, 1, *pool.crundaSellingStand);
}

void StandCustomerVip::ExpireReward() {
    GetStateMachine().SetState(CustomerStateMachine::OnGoToFinishRewardKey);
}

void StandCustomerVip::OnSceneDestroy() {
    // Done on every call, while the release below happens once per enabling, however often this is
    // called.
    vipCustomerDataPool.money.ForgetBills();
    if (_isReleasedFromPool)
        return;
    StandCustomer::OnSceneDestroy();
    _isReleasedFromPool = true;
}

Event<>& StandCustomerVip::OnExitReached() {
    // The pointer is set in InitializeStateMachine and is null before that.
    return _finishState->onExitReached;
}

// Its own states

void OnCrundaRewardPointState::OnExit() {
    // The base's exit runs first, so the speed and the release of the agent set here are what
    // remains.
    VipRewardPointState::OnExit();
    dataPool->agent->speed = kLeavingSpeed;
    dataPool->agent->isStopped = false;
}

Vec3 OnVipGoToCrundaExitDoor::WalkOutPoint() const {
    return dataPool->standCustomerSpawner->RandomSpawnPoint();
}

void OnCrundaVipFinishRewarded::OnEnter() {
    // The state object is reused, so without this reset a second visit would never be removed.
    _isRemoved = false;
    dataPool->agent->isStopped = false;
}

void OnCrundaVipFinishRewarded::OnUpdate() {
    if (_isRemoved)
        return;
    _isRemoved = true;
    // Emptied before the VIP is handed back, or its next visit could begin with the old goods.
    dataPool->stackHandler->ClearStacks();
    dataPool->standCustomerSpawner->RemoveCustomer(*dataPool->customer);
    // Raised after the removal, so listeners find the VIP already gone from its spawner.
    onExitReached();
}

} // namespace Game
