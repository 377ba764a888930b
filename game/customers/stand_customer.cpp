/*
 * A shopper's visit runs as a chain of states that share one data pool. `Spawn` fills the pool and
 * `GoTo` sends the shopper to a shelf; each completed order then comes back through
 * `OnStandingProductOrderFulfilled`, which picks another shelf or the cashier's queue. The pool
 * must be up to date before each change of state, since the states work from it.
 */
#include "game/customers/stand_customer.h"

#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/customers/stand_customer_spawner.h"
#include "game/customers/stand_customer_states.h"
#include "game/world/stands/crunda_selling_stand.h"

namespace Game {

void StandCustomerDataPool::Describe(Fields& fields) {
    fields("requestBackground", requestBackground)("customerBackgroundImage", customerBackgroundImage);
    fields("requiredChocoBackground", requiredChocoBackground)("customerOrderCountText", customerOrderCountText);
    fields("desiredItemImage", desiredItemImage)("desiredItemSprites", desiredItemSprites);
    fields.Status("queueIndex", queueIndex);
}

void StandCustomer::Describe(Fields& fields) {
    Customer::Describe(fields);
    fields("standCustomerDataPool", standCustomerDataPool);
    fields.Status("requestedTypeCount", _requestedTypeCount);
}

void StandCustomer::OnCreate() {
    // Set before the base class's creation code, so that whatever runs from there already finds
    // the shopper in the pool.
    DataPool().customer = this;
    Customer::OnCreate();
}

void StandCustomer::InitializeStateMachine(CustomerStateMachine& machine) {
    StandCustomerDataPool& pool = DataPool();
    machine.Register<OnGoToProductStandState>(CustomerStateMachine::OnGoToProductStand, pool);
    // The state is kept so that `GetItemFromProductStand` can reach it and tell whether it is the
    // current one.
    _onProductStand = &machine.Register<OnProductStandState>(CustomerStateMachine::OnProductStand, pool);
    machine.Register<OnBuyQueueState>(CustomerStateMachine::OnQueueStateKey, pool);
    machine.Register<OnCrundaSellingStandState>(CustomerStateMachine::OnSellingStandStateKey, pool);
    machine.Register<OnCrundaGoToExitState>(CustomerStateMachine::OnGoToExitStateKey, pool);
}

void StandCustomer::EnterSpawnState(StandCustomerSpawner& spawner, int requestedTypes, CrundaSellingStand& cashier) {
    Spawn(spawner, requestedTypes, cashier, spawner.GetProductStandManager().LeastFilledProductStand());
}

void StandCustomer::EnterRandomSpawnState(StandCustomerSpawner& spawner, int requestedTypes,
                                          CrundaSellingStand& cashier) {
    Spawn(spawner, requestedTypes, cashier, spawner.GetProductStandManager().RandomProductStand());
}

void StandCustomer::Spawn(StandCustomerSpawner& spawner, int requestedTypes, CrundaSellingStand& cashier,
                          IProductStand* firstStand) {
    // The target keeps the number wanted at spawn, while the requested count falls with each
    // completed shelf.
    _targetRequestTypeCount = _requestedTypeCount = requestedTypes;
    StandCustomerDataPool& pool = DataPool();
    pool.standCustomerSpawner = spawner;
    pool.crundaSellingStand = cashier;
    if (pool.requestBackground)
        pool.requestBackground->SetActive(false);
    if (pool.customerBackgroundImage)
        pool.customerBackgroundImage->SetActive(false);
    pool.productStandManager = spawner.GetProductStandManager();
    pool.queueHandler = spawner.queueHandler;
    // Shoppers are reused, so the slot, the place at the shelf and the list of kinds from the last
    // visit must be cleared here; a kind left in the list would keep the shopper from that shelf.
    pool.queueIndex = QueueHandler::kNoSlot;
    pool.customerStandPlace = nullptr;
    pool.moneyOutputStorage = cashier.moneyOutputStorage;
    _acquiredItemTypes.clear();
    if (firstStand) {
        GoTo(*firstStand);
        return;
    }
    // The spawner spawns only while a shelf has room, in the same frame; should none have, the shopper has nothing
    // to fetch and passes the cashier on its way out.
    _requestedTypeCount = 0;
    GetStateMachine().SetState(CustomerStateMachine::OnQueueStateKey);
}

// The shelf and its kind are stored before the state changes. The kind is recorded on setting off,
// not on being served, so the search for the next shelf already leaves this one out. A stand that
// is not a `ProductStand` leaves `currentProductStand` null.
void StandCustomer::GoTo(IProductStand& stand) {
    DataPool().currentProductStand = dynamic_cast<ProductStand*>(&stand);
    AddToAcquiredItemTypes(stand.SoldItemType());
    GetStateMachine().SetState(CustomerStateMachine::OnGoToProductStand);
}

void StandCustomer::OnStandingProductOrderFulfilled() {
    // A shopper wanting 2 kinds goes from 2 to 1 after its first shelf and looks for another;
    // after the second it reaches 0 and queues.
    if (--_requestedTypeCount <= 0) {
        GetStateMachine().SetState(CustomerStateMachine::OnQueueStateKey);
        return;
    }
    IProductStand* next = nullptr;
    if (DataPool().productStandManager->GetLeastFilledProductStandExcluding(_acquiredItemTypes, next)) {
        GoTo(*next);
        return;
    }
    // No shelf of a kind it has not had has room: it pays for what it has.
    _requestedTypeCount = 0;
    GetStateMachine().SetState(CustomerStateMachine::OnQueueStateKey);
}

void StandCustomer::GetItemFromProductStand() {
    // An item counts only while the shopper is in its at-the-shelf state; a call at any other time
    // does nothing.
    if (_onProductStand && GetStateMachine().CurrentState() == _onProductStand)
        _onProductStand->GetItem();
}

} // namespace Game
