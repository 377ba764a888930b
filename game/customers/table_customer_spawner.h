// Feeds the queue of one counter with table guests. It keeps the queue topped up to a length that grows with the
// land's open tables, pausing between guests for less as tables are added; it ticks its guests every frame, moves
// the queue up as a guest leaves it for a chair, and takes leaving guests back into the pool. The counter finds it
// among its children and starts it once the counter is open.
#pragma once

#include "engine/content/template.h"
#include "game/customers/customer_looks.h"
#include "game/customers/customer_order_handler.h"
#include "game/world/stands/customer_spawner.h"

#include <vector>

namespace VornikStudio {
class InputStorage;
class OutputStorage;
} // namespace VornikStudio

namespace Game {

class QueueHandler;
class SellingStand;
class TableCustomer;
class TableManager;
class TableVipCustomer;
class VipPrize;

// How the queue grows with the land's open tables, and how quickly guests follow one another.
struct GuestPacing {
    int baseQueueLength = 4;    // The queue's length with no table open,
    int queuePerTable = 2;      // and what each open table adds, up to the slots there are.
    float pauseStep = 0.5f;     // Seconds; the pause between two guests is a whole number of these:
    int tablesForOneStep = 9;   // one with this many tables open,
    float stepsPerTable = 0.5f; // and this many more for each table fewer, rounded up.
};

class TableCustomerSpawner : public Component, public ICustomerSpawner {
public:
    CustomerOrderHandler customerOrderHandler;
    Ref<QueueHandler> queueHandler;
    Ref<SellingStand> sellingStand;
    Ref<InputStorage> customerInputStorage;   // The counter's product pile.
    Ref<OutputStorage> customerOutputStorage; // The counter's money pile.
    Vec3 exitPoint{0};                        // Where guests appear and leave, in the world.
    Vec3 vipFirstExitPoint{0};
    bool isQueueFrozen = false; // While set, a guest leaving the queue does not move the others up.

    void Describe(Fields& fields) override;

    // The counter's and the lessons' calls
    void StartSpawn() override;
    void DestroyCustomers() override;
    Event<Character&>& OnCustomerSpawned() override { return _onCustomerSpawned; }

    // The guests' calls
    void RemoveCustomer(TableCustomer& customer);
    void UpdateQueueOrder(TableCustomer& left);
    void ResumeQueue();
    TableCustomer* FindCustomerOnTargetIndex(int queueIndex) const;

    // A customer prize's VIP, at the exit point and on its way to the prize; it ticks itself.
    TableVipCustomer& SpawnVipCustomer(VipPrize& prize);
    // The VIP's calls as it joins the queue: in the pushed guest's place in the list, the guest moving to its end; or,
    // with nobody to push, at the end.
    void TakePlaceOf(TableCustomer& pushed, TableCustomer& vip);
    void JoinActiveCustomers(TableCustomer& vip);
    const std::vector<Ref<TableCustomer>>& ActiveCustomers() const { return _activeCustomers; }

    QueueHandler& GetQueueHandler() const { return *queueHandler; }

    // How long the queue grows to, and how many pause steps lie between two guests, for `activeTables`.
    static int TargetQueueLength(int activeTables, int slots, const GuestPacing& pacing = {});
    static int PauseSteps(int activeTables, const GuestPacing& pacing = {});

protected:
    void OnCreate() override;
    void OnUpdate() override;

    // Tops the queue up, then ends; without a table manager there is nothing to seat guests at.
    Routine SpawnRoutine();
    bool HasTableManager() const { return static_cast<bool>(_tableManager); }

private:
    void SpawnCustomer();
    void MoveQueuedCustomersUp();

    Event<Character&> _onCustomerSpawned;
    GuestPacing _pacing;
    CustomerLooks _looks; // None: the game settings' guest.
    Ref<Object> _exitTransform;
    Ref<Object> _vipFirstExitTransform;
    Ref<TableManager> _tableManager;
    std::vector<Ref<TableCustomer>> _activeCustomers; // In spawn order.
    bool _isSpawning = false;
};

} // namespace Game
