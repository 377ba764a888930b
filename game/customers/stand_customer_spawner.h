// Feeds the third land's shop with shoppers. It keeps up to ten live shoppers per open shelf, decides for each new
// one how many kinds of good it wants from the designer's limits for the number of open shelves, pauses about two
// seconds between shoppers (none in the lessons' fast mode), ticks its shoppers every frame and takes leaving ones back
// into the pool. Its queue manager keeps the cashier's queue in the order shoppers joined it. The land's container
// wires it: `SetReferences`, then `Initialize`.
#pragma once

#include "engine/content/fields.h"
#include "game/customers/customer_looks.h"
#include "game/customers/customer_order_handler.h"
#include "game/customers/queue_handler.h"
#include "game/world/stands/customer_spawner.h"

#include <map>
#include <vector>

namespace Game {

class CrundaSellingStand;
class ProductStandManager;
class StandCustomer;
class StandCustomerVip;
class VipPrize;

// Shoppers by the number of kinds they want: as limits, and as the live counts held against them.
struct RequesterCounts {
    int oneTypeRequester = 0;
    int twoTypeRequester = 0;
    int threeTypeRequester = 0;

    int Sum() const { return oneTypeRequester + twoTypeRequester + threeTypeRequester; }
    int* Of(int kinds); // Null for any count but 1, 2 or 3.
    void Describe(Fields& fields);
};

// The limits while exactly this many shelves are open.
struct CustomerOrderLimit {
    int openStandCount = 1;
    RequesterCounts requesterCounts;

    void Describe(Fields& fields) { fields("openStandCount", openStandCount)("requesterCounts", requesterCounts); }
};

// The cashier queue's shoppers, in the order they joined it; it moves them up in that order as one leaves.
class QueueManager {
public:
    void Initialize(QueueHandler& queueHandler) { _queueHandler = queueHandler; }
    void EnterQueue(StandCustomer& customer);
    void ExitQueue(StandCustomer& customer);
    void LeftTheQueue(StandCustomer& customer); // Frees its slot and moves the waiting ones up.

    const std::vector<Ref<StandCustomer>>& CustomersOnQueue() const { return _customersOnQueue; }

private:
    std::vector<Ref<StandCustomer>> _customersOnQueue;
    Ref<QueueHandler> _queueHandler;
};

class StandCustomerSpawner : public Component, public ICustomerSpawner {
public:
    static constexpr int kCustomersPerStand = 10;
    static constexpr float kPauseStep = 0.85f; // Seconds; two or three of these lie between two shoppers.
    static constexpr float kFastSpeed = 3.4f;  // Metres a second, of shoppers made in fast mode.

    QueueManager queueManager;
    Ref<QueueHandler> queueHandler;
    CustomerOrderHandler orderHandler;

    void Describe(Fields& fields) override;

    // The land's wiring
    void SetReferences(ProductStandManager& productStandManager);
    void Initialize();

    // The stands', the lessons' and the shoppers' calls
    void StartSpawn() override;
    // Shoppers are never torn down by a stand: the cashier has no spawner of its own.
    void DestroyCustomers() override;
    Event<Character&>& OnCustomerSpawned() override { return _onCustomerSpawned; }
    void ChangeSpawnModeToFast(bool isFast) { _isFast = isFast; }
    void RemoveCustomer(StandCustomer& customer);
    void DecreaseTypeRequester(int kinds);

    // How many kinds the next shopper wants, counted in at once; false while the limits allow nobody.
    bool GetTypeRequestCount(int& kinds);
    void SpawnCustomer(int kinds);
    Vec3 RandomSpawnPoint() const;
    // A customer prize's VIP, at a spawn point and on its way to the prize; it ticks itself and counts against no
    // limit.
    StandCustomerVip& SpawnVipCustomer(VipPrize& prize);
    CrundaSellingStand& GetCrundaSellingStand() const { return *_crundaSellingStand; }

    ProductStandManager& GetProductStandManager() const { return *_productStandManager; }
    const std::vector<Ref<StandCustomer>>& ActiveCustomers() const { return _activeCustomers; }
    const RequesterCounts& ActiveTypeRequesterCounts() const { return _activeTypeRequesterCounts; }
    int CurrentSpawnCount() const { return _currentSpawnCount; }
    bool IsSpawning() const { return _isSpawning; }

protected:
    void OnUpdate() override;

private:
    Routine SpawnRoutine();
    void SetCustomerOrderDictionary();

    Event<Character&> _onCustomerSpawned;
    std::vector<CustomerOrderLimit> _customerOrderLimits;
    std::map<int, RequesterCounts> _customerOrderLimitDictionary; // By the number of open shelves.
    RequesterCounts _activeTypeRequesterCounts;
    std::vector<Ref<StandCustomer>> _activeCustomers; // In spawn order.
    std::vector<Ref<Object>> _spawnPoints;
    CustomerLooks _looks; // None: the game settings' shopper.
    Ref<ProductStandManager> _productStandManager;
    Ref<CrundaSellingStand> _crundaSellingStand;
    int _resetCount = 0;        // Every this-many-th shopper starts at a shelf drawn at random; 0: none does.
    int _currentSpawnCount = 0; // Since the spawner was made; the first shopper is number 1.
    bool _isSpawning = false;
    bool _isFast = false;
};

} // namespace Game
