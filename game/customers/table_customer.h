// The café guest of the table lands. It appears at its spawner's exit point, queues in front of a counter, buys one
// item at a time while the counter has stock and someone works it, pays in bills that jump into the counter's money
// pile, walks to a chair the table manager reserved for it, puts its items on the table and sits until the table has
// finished the meal, then walks back out and returns to the pool. A VIP may push it out of the queue, and a table may
// put it to sleep.
#pragma once

#include "game/customers/customer.h"
#include "game/customers/item_sprite.h"
#include "game/customers/queue_handler.h"

#include <functional>

namespace Engine {
class Image;
class Label;
class ParticleSystem;
} // namespace Engine

namespace VornikStudio {
class InputStorage;
}

namespace Game {

class Chair;
class SellingStand;
class TableCustomer;
class TableCustomerSpawner;
class TableManager;

struct TableCustomerDataPool : CustomerDataPool {
    static constexpr int kLeftQueueIndex = 99; // Once the guest has set off for a chair.

    Ref<TableCustomer> customer;
    // Set at each spawn.
    Ref<TableManager> tableManager;
    Ref<TableCustomerSpawner> tableCustomerSpawner;
    Ref<SellingStand> sellingStand;
    QueueData queueData;
    // The counter's pile to buy from; once a chair is found, the table's pile to put the items on.
    Ref<InputStorage> inputStorage;
    Ref<Chair> currentChair;
    int queueIndex = 0;

    // The customer template's own parts.
    Ref<Object> customerBackgroundImage; // The order bubble.
    Ref<Object> requiredChocoBackground; // The icon and count in it.
    Ref<Label> customerOrderCountText;
    Ref<Object> noSeatBubble;
    Ref<Object> emoteTransform;
    Ref<Label> emoteText;
    Ref<Image> desiredItemImage;
    std::vector<ItemSprite> desiredItemSprites;
    Ref<ParticleSystem> sleepingParticle;

    void Describe(Fields& fields);
};

class TableCustomer : public Customer {
public:
    static constexpr float kBubbleSeconds = 0.3f;

    // Set by the spawner at every spawn; raised as the guest leaves the queue for a chair.
    std::function<void(TableCustomer&)> onOrderCompleted;

    void Describe(Fields& fields) override;
    TableCustomerDataPool& DataPool() override { return customerDataPool; }

    void EnterSpawnState(TableManager& tableManager, TableCustomerSpawner& spawner, OutputStorage& moneyPile,
                         SellingStand& sellingStand, InputStorage& inputStorage, QueueHandler& queueHandler);
    void SetEatingState(bool isEating);
    // Guests who never fall asleep at the table say no.
    virtual bool CanSleep() const { return true; }
    void SubcribeToChair();
    void UnsubcribeFromChair();
    // Jumps there and heads for its queue slot.
    void Warp(Vec3 position);

    // The order bubble
    enum class BubbleContent { Order, NoSeat }; // The item and count wanted, or the sign that no chair is free.
    void ShowInBubble(BubbleContent content);
    void ShowBubble();                 // Grows from nothing.
    void HideBubble(bool isShrinking); // Without shrinking it stays full-size until it goes.
    void HideBubbleAtOnce();

protected:
    void OnCreate() override;
    void InitializeStateMachine(CustomerStateMachine& machine) override;

private:
    TableCustomerDataPool customerDataPool;
};

} // namespace Game
