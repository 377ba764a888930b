/*
 * Shoppers are made by a routine that runs until a limit stops it and must then be started again
 * through `StartSpawn`, for example when a stand is bought. For each shopper it reserves a place
 * in the live counts by kinds wanted, takes a copy from the pool, lists it and sends it to its
 * first shelf. The reservation outlives the list entry: `RemoveCustomer` returns the shopper to
 * the pool, and `DecreaseTypeRequester` separately gives the place back. `QueueManager` keeps the
 * order at the cashier and closes the gaps.
 */
#include "game/customers/stand_customer_spawner.h"

#include "engine/navigation/nav_agent.h"
#include "engine/scene/pool.h"
#include "engine/scene/random.h"
#include "engine/scene/world.h"
#include "framework/core/settings/game_settings.h"
#include "framework/idle/buildings/building.h"
#include "game/customers/queue_handler.h"
#include "game/customers/stand_customer.h"
#include "game/customers/vip/stand_customer_vip.h"
#include "game/lands/product_stand_manager.h"
#include "game/world/naming/unique_name.h"
#include "game/world/stands/crunda_selling_stand.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace Game {

// Counts

void RequesterCounts::Describe(Fields& fields) {
    fields("oneTypeRequester", oneTypeRequester)("twoTypeRequester", twoTypeRequester);
    fields("threeTypeRequester", threeTypeRequester);
    if (oneTypeRequester < 0 || twoTypeRequester < 0 || threeTypeRequester < 0)
        fields.Fail("a requester count must not be below 0");
}

// Gives a pointer into the struct, so callers can raise or lower the count in place.
int* RequesterCounts::Of(int kinds) {
    switch (kinds) {
    case 1: return &oneTypeRequester;
    case 2: return &twoTypeRequester;
    case 3: return &threeTypeRequester;
    default: return nullptr;
    }
}

// The cashier's queue

void QueueManager::EnterQueue(StandCustomer& customer) {
    _customersOnQueue.emplace_back(customer);
}

// Takes the shopper off the list only; its slot stays occupied until `LeftTheQueue` frees it. A
// shopper that is not listed is ignored.
void QueueManager::ExitQueue(StandCustomer& customer) {
    std::erase_if(_customersOnQueue,
                  [&customer](const Ref<StandCustomer>& queued) { return queued.Get() == &customer; });
}

// The order matters: the leaver comes off the list first so that it is not moved up itself, and
// its slot is freed before the others look for one. Going through the list from the front lets
// those who joined earlier move first.
void QueueManager::LeftTheQueue(StandCustomer& customer) {
    ExitQueue(customer);
    StandCustomerDataPool& left = customer.DataPool();
    // Needs the old index, so the reset to `kNoSlot` has to follow it.
    _queueHandler->SetQueuePositionOccupancy(left.queueIndex, false);
    left.queueIndex = QueueHandler::kNoSlot;
    for (const Ref<StandCustomer>& queued : _customersOnQueue) {
        // A shopper may be listed while in another state; it is passed over, so it is not sent to
        // a queue position.
        if (!queued || queued->GetStateMachine().CurrentStateKey() != CustomerStateMachine::OnQueueStateKey)
            continue;
        StandCustomerDataPool& pool = queued->DataPool();
        pool.queueData = _queueHandler->MoveUp(pool.queueIndex);
        // A shopper still without a slot after the move keeps its present destination.
        if (pool.HasQueueSlot())
            queued->Agent().SetDestination(pool.queueData.position);
    }
}

// The spawner

void StandCustomerSpawner::Describe(Fields& fields) {
    fields.Required("queueHandler", queueHandler)("orderHandler", orderHandler);
    fields("customerOrderLimits", _customerOrderLimits).Required("spawnPoints", _spawnPoints);
    fields.Required("crundaSellingStand", _crundaSellingStand)("resetCount", _resetCount);
    // For the cashier's opening: a spawner among its opened objects starts once the shop can take payment.
    fields.Method("StartSpawn", [this] { StartSpawn(); });
    fields("customerTemplates", _looks.templates);
    if (_resetCount < 0)
        fields.Fail("resetCount must not be below 0");
    if (_spawnPoints.empty())
        fields.Fail("spawnPoints: shoppers need at least one place to come from and go to");
    fields.Status("activeCustomers", static_cast<int>(_activeCustomers.size())).Status("isSpawning", _isSpawning);
    fields.Status("currentSpawnCount", _currentSpawnCount);
}

// Must run before `Initialize` and before any spawning, which both use the manager stored here.
// The check of the queue's length needs `queueHandler` to be set already.
void StandCustomerSpawner::SetReferences(ProductStandManager& productStandManager) {
    _productStandManager = productStandManager;
    SetCustomerOrderDictionary();
    orderHandler.SetReferences();
    queueManager.Initialize(*queueHandler);
}

// Every shopper out may stand at the cashier at once, and a VIP beside them: the queue needs a slot for each.
void StandCustomerSpawner::SetCustomerOrderDictionary() {
    _customerOrderLimitDictionary.clear();
    int most = 0;
    for (const CustomerOrderLimit& row : _customerOrderLimits) {
        if (!_customerOrderLimitDictionary.emplace(row.openStandCount, row.requesterCounts).second)
            throw std::invalid_argument(fmt::format("{}: customerOrderLimits has a second row for {} open stands",
                                                    GetObject().Path(), row.openStandCount));
        // The tighter of the two caps counts. With 1 open shelf and limits adding up to 12, at
        // most 10 shoppers are out; with 2 shelves and limits of 15, it is 15. The largest is 15,
        // so the queue needs 16 slots.
        most = std::max(most, std::min(row.requesterCounts.Sum(), row.openStandCount * kCustomersPerStand));
    }
    if (queueHandler->QueueLenght() < most + 1)
        throw std::invalid_argument(
            fmt::format("{}: the cashier's queue has {} slots, and up to {} shoppers and a VIP may stand in it",
                        GetObject().Path(), queueHandler->QueueLenght(), most));
}

void StandCustomerSpawner::Initialize() {
    // A newly bought stand can give room for more shoppers, so buying one restarts a routine that
    // had stopped. Stands that are not buildings have no such event.
    for (IProductStand* stand : _productStandManager->Stands())
        if (auto* building = dynamic_cast<Building*>(stand))
            building->onBought.Subscribe(this, [this] { StartSpawn(); });
    // Once the whole land is wired and switched on: a spawner that starts while the land is put together would spawn
    // into a scene that is not yet running.
    if (_productStandManager->GetActiveStandCount() > 0)
        World::Current().Post(this, [this] { StartSpawn(); });
}

void StandCustomerSpawner::OnUpdate() {
    // A shopper may leave the list, or bring a new one in, while the shoppers are ticked.
    for (const Ref<StandCustomer>& customer : std::vector(_activeCustomers))
        if (customer)
            customer->CustomerUpdate();
}

void StandCustomerSpawner::StartSpawn() {
    // Only one routine may run at a time, so calls during a run are ignored. Before
    // `SetReferences` there is no manager to ask, and the call does nothing.
    if (_isSpawning || !GetObject().IsActive() || !_productStandManager)
        return;
    Start(SpawnRoutine());
}

Routine StandCustomerSpawner::SpawnRoutine() {
    // Worked out once per run: a shelf that opens during a run raises this cap from the next run
    // on, while `GetTypeRequestCount` reads the open shelves afresh for each shopper.
    const int most = _productStandManager->GetActiveStandCount() * kCustomersPerStand;
    _isSpawning = true;
    for (;;) {
        if (static_cast<int>(_activeCustomers.size()) >= most)
            break;
        // The wait comes before the checks, so that checking for room and spawning fall in the
        // same frame. It also keeps fast mode, which skips the pauses below, to one shopper a
        // frame.
        co_await NextFrame();
        int kinds = 1;
        // The shelf check must stay first: `GetTypeRequestCount` counts the shopper in when it
        // succeeds, and a place reserved for a shopper that is never made would stay taken.
        if (!_productStandManager->IsAnyProductStandAvailable() || !GetTypeRequestCount(kinds))
            break;
        SpawnCustomer(kinds);
        // `SpawnCustomer` adds the new shopper at the end of the list, which is why `back()` is
        // the one just made.
        _onCustomerSpawned(*_activeCustomers.back());
        if (_isFast) {
            _activeCustomers.back()->Agent().speed = kFastSpeed;
            continue;
        }
        // Two steps are always waited and a third one by chance, which makes 1.7 or 2.55 seconds.
        co_await Seconds(kPauseStep);
        if (Random::Range(1, 3) == 2)
            co_await Seconds(kPauseStep);
        co_await Seconds(kPauseStep);
    }
    _isSpawning = false;
}

// Success reserves a place that must later be given back through `DecreaseTypeRequester`. A number
// of open shelves without a row in the limits throws instead of falling back to another row.
bool StandCustomerSpawner::GetTypeRequestCount(int& kinds) {
    const int open = _productStandManager->GetActiveStandCount();
    const auto found = _customerOrderLimitDictionary.find(open);
    if (found == _customerOrderLimitDictionary.end())
        throw std::out_of_range(
            fmt::format("{}: customerOrderLimits has no row for {} open stands", GetObject().Path(), open));
    RequesterCounts& limits = found->second;
    kinds = 1;
    if (limits.Sum() < _activeTypeRequesterCounts.Sum())
        return false;
    // The smallest number of kinds with a place left wins. With limits 3, 2, 1 and live counts 3,
    // 1, 0, one kind is full and two kinds has room, so `kinds` becomes 2 and the counts 3, 2, 0.
    for (int wanted = 1; wanted <= 3; ++wanted)
        if (*_activeTypeRequesterCounts.Of(wanted) < *limits.Of(wanted)) {
            ++*_activeTypeRequesterCounts.Of(wanted);
            kinds = wanted;
            return true;
        }
    kinds = 1;
    return false;
}

// Needs the number the shopper was counted in with, which is its target count; its requested count
// falls during the visit and would lower the wrong one. Numbers other than 1 to 3 are ignored.
void StandCustomerSpawner::DecreaseTypeRequester(int kinds) {
    if (int* count = _activeTypeRequesterCounts.Of(kinds))
        --*count;
}

Vec3 StandCustomerSpawner::RandomSpawnPoint() const {
    return Random::Pick(_spawnPoints)->Position();
}

// Expects `kinds` to be counted in already. The shopper is placed and listed before it enters its
// first state, because entering sends it on its way at once.
void StandCustomerSpawner::SpawnCustomer(int kinds) {
    ++_currentSpawnCount;
    const ObjectTemplate& source = _looks.Next(GameSettings::Current().standCustomerTemplate);
    const Vec3 spawnPoint = RandomSpawnPoint();
    auto& customer = PartOf<StandCustomer>(Pool::Spawn(source, spawnPoint, kNoRotation, nullptr));
    NameCopy(customer.GetObject(), source);
    customer.Agent().avoidance = Avoidance::Low;
    customer.Agent().SetEnabled(true);
    customer.Agent().Warp(spawnPoint);
    _activeCustomers.emplace_back(customer);
    _looks.Wear(customer.GetObject());
    // With `_resetCount` at 5, shoppers 5, 10, 15 and so on start at a random shelf and the others
    // at the least filled. Zero is tested first because it cannot be a divisor.
    if (_resetCount == 0 || _currentSpawnCount % _resetCount != 0)
        customer.EnterSpawnState(*this, kinds, *_crundaSellingStand);
    else
        customer.EnterRandomSpawnState(*this, kinds, *_crundaSellingStand);
}

// The VIP stays out of `_activeCustomers` and the spawn count, so it neither uses up the cap nor
// shifts which shopper starts at a random shelf.
StandCustomerVip& StandCustomerSpawner::SpawnVipCustomer(VipPrize& prize) {
    const Template<>& source = prize.VipTemplate();
    const Vec3 spawnPoint = RandomSpawnPoint();
    auto& vip = PartOf<StandCustomerVip>(Pool::Spawn(source.Source(), spawnPoint, kNoRotation, nullptr));
    NameCopy(vip.GetObject(), source.Source());
    vip.Agent().avoidance = Avoidance::Low;
    vip.Agent().SetEnabled(true);
    vip.Agent().Warp(spawnPoint);
    vip.EnterVipSpawnState(prize, *this);
    return vip;
}

// The shopper leaves the list before it goes to the pool, so the list does not tick a pooled one.
// For a shopper that was not listed, only the return to the pool happens.
void StandCustomerSpawner::RemoveCustomer(StandCustomer& customer) {
    std::erase_if(_activeCustomers,
                  [&customer](const Ref<StandCustomer>& active) { return active.Get() == &customer; });
    Pool::Despawn(customer);
}

void StandCustomerSpawner::DestroyCustomers() {
    throw std::logic_error(GetObject().Path() + ": the shop's shoppers are never torn down by a stand");
}

} // namespace Game
