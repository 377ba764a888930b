// The third land's shopper. It appears at a spawn point of its spawner wanting one to three kinds of good, takes a
// free place at a shelf of one kind and is handed its order there item by item, moves on to a shelf of a kind it has
// not had yet, then queues at the cashier, has its goods packed into a box while it pays for each, and carries the
// box to a spawn point, where it goes back to the pool. Its spawner ticks it.
#pragma once

#include "game/customers/customer.h"
#include "game/customers/item_sprite.h"
#include "game/customers/queue_handler.h"
#include "game/world/stands/product_stand.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Game {

class CrundaSellingStand;
class OnProductStandState;
class StandCustomer;
class StandCustomerSpawner;

struct StandCustomerDataPool : CustomerDataPool {
    Ref<StandCustomer> customer;
    // Set at each spawn.
    Ref<ProductStandManager> productStandManager;
    Ref<StandCustomerSpawner> standCustomerSpawner;
    Ref<CrundaSellingStand> crundaSellingStand;
    Ref<QueueHandler> queueHandler;
    // The shelf being visited and the place the shopper holds at it.
    Ref<ProductStand> currentProductStand;
    CustomerStandPlace* customerStandPlace = nullptr;
    QueueData queueData;
    int queueIndex = QueueHandler::kNoSlot; // While the cashier's queue has no free slot for the shopper.

    // The customer template's own parts.
    Ref<Object> requestBackground;       // A bubble hidden at every spawn.
    Ref<Object> customerBackgroundImage; // The order bubble.
    Ref<Object> requiredChocoBackground; // The icon and count in it.
    Ref<Label> customerOrderCountText;
    Ref<Image> desiredItemImage;
    std::vector<ItemSprite> desiredItemSprites;

    bool HasQueueSlot() const { return queueIndex != QueueHandler::kNoSlot; }
    void Describe(Fields& fields);
};

class StandCustomer : public Customer, public IStandCustomer {
public:
    void Describe(Fields& fields) override;
    StandCustomerDataPool& DataPool() override { return standCustomerDataPool; }

    // Right after the spawner has placed the shopper: the first shelf is the least filled, or one drawn at random.
    void EnterSpawnState(StandCustomerSpawner& spawner, int requestedTypes, CrundaSellingStand& cashier);
    virtual void EnterRandomSpawnState(StandCustomerSpawner& spawner, int requestedTypes, CrundaSellingStand& cashier);

    // The shelf's order is complete: on to a shelf of another kind, or to the cashier.
    void OnStandingProductOrderFulfilled();
    void AddToAcquiredItemTypes(SoldItemType kind) { _acquiredItemTypes.push_back(kind); }
    void GetItemFromProductStand() override;

    // Whether the shopper counts against the spawner's limits of shoppers by kinds wanted: a VIP never does.
    virtual bool IsCountedByKinds() const { return true; }
    int TargetRequestTypeCount() const { return _targetRequestTypeCount; }
    int RequestedTypeCount() const { return _requestedTypeCount; }
    const std::vector<SoldItemType>& AcquiredItemTypes() const { return _acquiredItemTypes; }

protected:
    void OnCreate() override;
    void InitializeStateMachine(CustomerStateMachine& machine) override;
    // What every way in shares: the shopper is ready and sets off for `firstStand`.
    void Spawn(StandCustomerSpawner& spawner, int requestedTypes, CrundaSellingStand& cashier,
               IProductStand* firstStand);

private:
    void GoTo(IProductStand& stand);

    StandCustomerDataPool standCustomerDataPool;
    OnProductStandState* _onProductStand = nullptr; // Owned by the state machine.
    std::vector<SoldItemType> _acquiredItemTypes;   // The kinds of the shelves it was sent to this visit.
    int _targetRequestTypeCount = 0;                // Kinds wanted at spawn.
    int _requestedTypeCount = 0;                    // Kinds still to be served.
};

} // namespace Game
