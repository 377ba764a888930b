/*
 * Keeps a counter's queue filled by a routine that spawns guests until a target length is reached
 * and then ends. Removing a listed guest starts it again, so the flow renews itself as guests go
 * home. One list of active guests serves for ticking, for moving the queue up and for clearing the
 * scene. Its order matters, because the queue is moved up in list order. VIPs are spawned outside
 * the list and join it later.
 */
#include "game/customers/table_customer_spawner.h"

#include "engine/content/fields.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/pool.h"
#include "engine/scene/random.h"
#include "engine/scene/scenes.h"
#include "framework/core/settings/game_settings.h"
#include "framework/idle/stacks/stack_handler.h"
#include "framework/idle/storages/storage.h"
#include "game/customers/queue_handler.h"
#include "game/customers/table_customer.h"
#include "game/customers/vip/table_vip_customer.h"
#include "game/lands/land_system_container.h"
#include "game/lands/table_manager.h"
#include "game/world/naming/unique_name.h"
#include "game/world/stands/selling_stand.h"

#include <algorithm>
#include <cmath>

namespace Game {

void TableCustomerSpawner::Describe(Fields& fields) {
    fields("customerOrderHandler", customerOrderHandler).Required("queueHandler", queueHandler);
    fields.Required("sellingStand", sellingStand).Required("customerInputStorage", customerInputStorage);
    fields.Required("customerOutputStorage", customerOutputStorage).Required("exitPoint", _exitTransform);
    fields("vipFirstExitPoint", _vipFirstExitTransform)("customerTemplates", _looks.templates);
    fields("baseQueueLength", _pacing.baseQueueLength)("queuePerTable", _pacing.queuePerTable);
    fields("pauseStep", _pacing.pauseStep)("tablesForOneStep", _pacing.tablesForOneStep);
    fields("stepsPerTable", _pacing.stepsPerTable);
    fields.Status("activeCustomers", static_cast<int>(_activeCustomers.size())).Status("isSpawning", _isSpawning);
}

// With the default pacing, 3 open tables give 2 * 3 + 4 = 10 guests, cut to 8 if the queue has
// only 8 slots.
int TableCustomerSpawner::TargetQueueLength(int activeTables, int slots, const GuestPacing& pacing) {
    return std::clamp(pacing.queuePerTable * activeTables + pacing.baseQueueLength, 0, slots);
}

// With the default pacing, 9 tables give 1 step and 4 tables give 5 * 0.5 + 1 = 3.5, rounded up to
// 4 steps or 2 seconds. From 11 tables on the result is 0, and SpawnRoutine fills the queue
// without pausing.
int TableCustomerSpawner::PauseSteps(int activeTables, const GuestPacing& pacing) {
    const float steps = static_cast<float>(pacing.tablesForOneStep - activeTables) * pacing.stepsPerTable + 1;
    return steps <= 0 ? 0 : static_cast<int>(std::ceil(steps));
}

void TableCustomerSpawner::OnCreate() {
    isQueueFrozen = false;
    customerOrderHandler.SetReferences();
    exitPoint = _exitTransform->Position();
    vipFirstExitPoint = _vipFirstExitTransform ? _vipFirstExitTransform->Position() : exitPoint;
    // The land's own table manager comes first; the search through the scene is only for lands
    // that are not table-oriented or have none set.
    if (const Ref<LandSystemContainer> land = LandSystemContainer::Instance())
        if (auto* tableLand = dynamic_cast<TableOrientedSystem*>(land.Get()))
            _tableManager = tableLand->tableManager;
    if (!_tableManager)
        _tableManager = FindFirst<TableManager>(Search::IncludeInactive);
}

void TableCustomerSpawner::OnUpdate() {
    // A guest may leave the list while the guests are ticked.
    for (const Ref<TableCustomer>& customer : std::vector(_activeCustomers))
        if (customer)
            customer->CustomerUpdate();
}

// Can be called at any time: it does nothing while a routine is running, while the object is
// inactive or when there is no table manager.
void TableCustomerSpawner::StartSpawn() {
    if (_isSpawning || !GetObject().IsActive() || !_tableManager)
        return;
    Start(SpawnRoutine());
}

Routine TableCustomerSpawner::SpawnRoutine() {
    _isSpawning = true;
    // Read once per run, so a table opened while guests are arriving changes the length and pauses
    // only from the next run.
    const int tables = _tableManager->GetActiveTableCount();
    const int length = TargetQueueLength(tables, queueHandler->QueueLenght(), _pacing);
    const int pauses = PauseSteps(tables, _pacing);
    for (;;) {
        if (queueHandler->OccupiedQueueCount() >= length) {
            // Cleared before the routine ends, or StartSpawn would refuse every later call.
            _isSpawning = false;
            co_return;
        }
        SpawnCustomer();
        if (!_activeCustomers.empty() && _activeCustomers.back())
            _onCustomerSpawned(*_activeCustomers.back());
        for (int pause = 0; pause < pauses; ++pause)
            co_await Seconds(_pacing.pauseStep);
    }
}

void TableCustomerSpawner::SpawnCustomer() {
    if (queueHandler->IsQueueFull())
        return;
    const ObjectTemplate& source = _looks.Next(GameSettings::Current().tableCustomerTemplate);
    TableCustomer& customer = PartOf<TableCustomer>(Pool::Spawn(source, exitPoint, kNoRotation, nullptr));
    NameCopy(customer.GetObject(), source);
    customer.Agent().avoidance = Avoidance::Low;
    customer.Agent().SetEnabled(true);
    // A pooled guest's agent may still be where its last visit ended, so it is moved to the exit
    // point before it is given a slot.
    customer.Agent().Warp(exitPoint);
    _activeCustomers.emplace_back(customer);
    _looks.Wear(customer.GetObject());
    customer.EnterSpawnState(*_tableManager, *this, *customerOutputStorage, *sellingStand, *customerInputStorage,
                             *queueHandler);
    customer.onOrderCompleted = [this](TableCustomer& left) { UpdateQueueOrder(left); };
}

// Frees the slot first, so that the guests behind can move into it. While the queue is frozen the
// gap stays open until ResumeQueue closes it.
void TableCustomerSpawner::UpdateQueueOrder(TableCustomer& left) {
    queueHandler->SetQueuePositionOccupancy(left.DataPool().queueIndex, false);
    if (!isQueueFrozen)
        MoveQueuedCustomersUp();
}

void TableCustomerSpawner::MoveQueuedCustomersUp() {
    for (const Ref<TableCustomer>& customer : _activeCustomers) {
        // The list also holds guests who are already walking to a table, sitting or leaving; they
        // must keep their own destinations.
        if (!customer || customer->GetStateMachine().CurrentStateKey() != CustomerStateMachine::OnQueueStateKey)
            continue;
        TableCustomerDataPool& pool = customer->DataPool();
        pool.queueData = queueHandler->MoveUp(pool.queueIndex);
        customer->Agent().SetDestination(pool.queueData.position);
    }
}

void TableCustomerSpawner::ResumeQueue() {
    if (queueHandler->CheckQueueGaps())
        MoveQueuedCustomersUp();
}

// Gives the first match in list order, or null when no listed guest has that index.
TableCustomer* TableCustomerSpawner::FindCustomerOnTargetIndex(int queueIndex) const {
    for (const Ref<TableCustomer>& customer : _activeCustomers)
        if (customer && customer->DataPool().queueIndex == queueIndex)
            return customer.Get();
    return nullptr;
}

// The VIP is not added to _activeCustomers here, so OnUpdate and queue moves pass it over until
// TakePlaceOf or JoinActiveCustomers lists it.
TableVipCustomer& TableCustomerSpawner::SpawnVipCustomer(VipPrize& prize) {
    const Template<>& source = prize.VipTemplate();
    auto& vip = PartOf<TableVipCustomer>(Pool::Spawn(source.Source(), exitPoint, kNoRotation, nullptr));
    NameCopy(vip.GetObject(), source.Source());
    vip.Agent().avoidance = Avoidance::Low;
    vip.Agent().SetEnabled(true);
    vip.Agent().Warp(exitPoint);
    vip.EnterVipSpawnState(prize, *_tableManager, *this);
    vip.onOrderCompleted = [this](TableCustomer& left) { UpdateQueueOrder(left); };
    return vip;
}

// Swaps the VIP into the pushed guest's position: A, B, C with B pushed becomes A, VIP, C, B. The
// VIP thus keeps B's turn when the queue moves up.
void TableCustomerSpawner::TakePlaceOf(TableCustomer& pushed, TableCustomer& vip) {
    const auto found = std::ranges::find(_activeCustomers, &pushed, &Ref<TableCustomer>::Get);
    if (found == _activeCustomers.end()) {
        JoinActiveCustomers(vip);
        return;
    }
    *found = vip;
    // Must come after the write through found, since growing the vector can invalidate that
    // iterator.
    _activeCustomers.emplace_back(pushed);
}

void TableCustomerSpawner::JoinActiveCustomers(TableCustomer& vip) {
    if (std::ranges::find(_activeCustomers, &vip, &Ref<TableCustomer>::Get) == _activeCustomers.end())
        _activeCustomers.emplace_back(vip);
}

void TableCustomerSpawner::RemoveCustomer(TableCustomer& customer) {
    // Items that a full table refused would stay on the pooled guest and come back with it.
    if (customer.stackHandler)
        customer.stackHandler->ClearStacks();
    const auto found = std::ranges::find(_activeCustomers, &customer, &Ref<TableCustomer>::Get);
    // A guest that was not listed, such as a VIP that did not join the queue, still returns to the
    // pool but does not start new spawning.
    const bool wasActive = found != _activeCustomers.end();
    if (wasActive)
        _activeCustomers.erase(found);
    // Taken off while the guest is still out of the pool, so it does not go back wearing this
    // visit's look.
    _looks.TakeOff(customer.GetObject());
    Pool::Despawn(customer);
    if (wasActive)
        StartSpawn();
}

// Does not go through RemoveCustomer, which would erase from the list during this loop and start
// spawning again. The list is emptied in one go at the end.
void TableCustomerSpawner::DestroyCustomers() {
    for (auto customer = _activeCustomers.rbegin(); customer != _activeCustomers.rend(); ++customer)
        if (*customer) {
            if ((*customer)->stackHandler)
                (*customer)->stackHandler->ClearStacks();
            (*customer)->OnSceneDestroy();
        }
    _activeCustomers.clear();
    _looks.Clear();
}

} // namespace Game
