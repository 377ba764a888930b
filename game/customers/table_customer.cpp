/*
 * Prepares a pooled café guest for each visit and gives its states the actions they share: the
 * order bubble, the eating animation and the chair's movement. The states are registered on one
 * data pool, which EnterSpawnState refills before it starts the queue state. Bubble changes are
 * tweened, so whatever shows or hides the bubble must first deal with a tween still running.
 */
#include "game/customers/table_customer.h"

#include "engine/content/fields.h"
#include "engine/effects/particle_system.h"
#include "engine/navigation/nav_agent.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/idle/characters/character_animation_handler.h"
#include "game/customers/table_customer_side_states.h"
#include "game/customers/table_customer_spawner.h"
#include "game/lands/table_manager.h"
#include "game/world/cafe/chair.h"
#include "game/world/stands/selling_stand.h"

namespace Game {

void TableCustomerDataPool::Describe(Fields& fields) {
    fields("customerBackgroundImage", customerBackgroundImage)("requiredChocoBackground", requiredChocoBackground);
    fields("customerOrderCountText", customerOrderCountText)("noSeatBubble", noSeatBubble);
    fields("emoteTransform", emoteTransform)("emoteText", emoteText)("desiredItemImage", desiredItemImage);
    fields("desiredItemSprites", desiredItemSprites)("sleepingParticle", sleepingParticle);
    fields.Status("queueIndex", queueIndex);
}

void TableCustomer::Describe(Fields& fields) {
    Customer::Describe(fields);
    fields("customerDataPool", customerDataPool);
}

void TableCustomer::OnCreate() {
    // Set ahead of the base set-up, so that whatever runs there already finds the guest in its
    // pool.
    DataPool().customer = this;
    Customer::OnCreate();
    HideBubbleAtOnce();
}

// Ties each key to the class that handles it. States name one another only by key, as OnTakeHit
// does when it moves on to OnGoToExitStateKey.
void TableCustomer::InitializeStateMachine(CustomerStateMachine& machine) {
    TableCustomerDataPool& pool = DataPool();
    machine.Register<OnTableQueueState>(CustomerStateMachine::OnQueueStateKey, pool);
    machine.Register<OnTableSellingStandState>(CustomerStateMachine::OnSellingStandStateKey, pool);
    machine.Register<OnGoToTableState>(CustomerStateMachine::OnGoToTableStateKey, pool);
    machine.Register<OnTableState>(CustomerStateMachine::OnTableStateKey, pool);
    machine.Register<OnGoToExitState>(CustomerStateMachine::OnGoToExitStateKey, pool);
    machine.Register<OnTakeHit>(CustomerStateMachine::OnTakeHit, pool);
    machine.Register<OnEarlyQueueLeft>(CustomerStateMachine::OnEarlyQueueLeft, pool);
    machine.Register<OnSleepingState>(CustomerStateMachine::OnSleepingState, pool);
}

// Overwrites what the last visit left behind, including the chair and a bubble that may still be
// showing. The queue slot is taken before SetState, so the queue state starts with a valid
// position, and the agent is enabled before any state steers it.
void TableCustomer::EnterSpawnState(TableManager& tableManager, TableCustomerSpawner& spawner, OutputStorage& moneyPile,
                                    SellingStand& sellingStand, InputStorage& inputStorage,
                                    QueueHandler& queueHandler) {
    HideBubbleAtOnce();
    TableCustomerDataPool& pool = DataPool();
    pool.tableManager = tableManager;
    pool.tableCustomerSpawner = spawner;
    pool.moneyOutputStorage = moneyPile;
    pool.sellingStand = sellingStand;
    pool.inputStorage = inputStorage;
    pool.currentChair = nullptr;
    pool.queueData = queueHandler.GetFrontPosition(pool.queueIndex, true);
    Agent().SetEnabled(true);
    GetStateMachine().SetState(CustomerStateMachine::OnQueueStateKey);
}

void TableCustomer::SetEatingState(bool isEating) {
    if (CharacterAnimationHandler* animation = AnimationHandler())
        animation->SetEatingBool(isEating);
}

// Arranges for a single chair movement: the next animation action moves the chair, and the second
// subscription then removes both. Without an animation handler or a chair nothing is subscribed.
void TableCustomer::SubcribeToChair() {
    CharacterAnimationHandler* animation = AnimationHandler();
    Chair* chair = DataPool().currentChair.Get();
    if (!animation || !chair)
        return;
    animation->onAnimationAction.Subscribe(chair, &Chair::MoveChairForward);
    animation->onAnimationAction.Subscribe(this, &TableCustomer::UnsubcribeFromChair);
}

// Looks the chair up again through currentChair, so that must still be the chair that was
// subscribed.
void TableCustomer::UnsubcribeFromChair() {
    CharacterAnimationHandler* animation = AnimationHandler();
    if (!animation)
        return;
    if (Chair* chair = DataPool().currentChair.Get())
        animation->onAnimationAction.Unsubscribe(chair);
    animation->onAnimationAction.Unsubscribe(this);
}

// The destination is set again after the jump so that the path starts from the new position;
// queueData must already hold a slot.
void TableCustomer::Warp(Vec3 position) {
    Agent().Warp(position);
    Agent().SetDestination(DataPool().queueData.position);
}

// Each part is on only for its own content, so the order and the no-seat sign are not shown
// together.
void TableCustomer::ShowInBubble(BubbleContent content) {
    TableCustomerDataPool& pool = DataPool();
    if (pool.noSeatBubble)
        pool.noSeatBubble->SetActive(content == BubbleContent::NoSeat);
    if (pool.requiredChocoBackground)
        pool.requiredChocoBackground->SetActive(content == BubbleContent::Order);
}

void TableCustomer::ShowBubble() {
    if (Object* bubble = DataPool().customerBackgroundImage.Get())
        PopBubble(*bubble, kBubbleSeconds);
}

void TableCustomer::HideBubble(bool isShrinking) {
    Object* bubble = DataPool().customerBackgroundImage.Get();
    if (!bubble)
        return;
    Tweens::Kill(*bubble);
    const Ref<Object> bubbleRef = bubble;
    // Without shrinking, the tween to 1 leaves a full-size bubble as it is and serves as a 0.3
    // second delay before it is switched off.
    Tweens::Scale(*bubble, isShrinking ? 0.0f : 1.0f, kBubbleSeconds).OnComplete(this, [bubbleRef] {
        if (bubbleRef)
            bubbleRef->SetActive(false);
    });
}

void TableCustomer::HideBubbleAtOnce() {
    if (Object* bubble = DataPool().customerBackgroundImage.Get()) {
        // Stopped first, so that a running tween does not go on scaling a bubble that is already
        // hidden.
        Tweens::Kill(*bubble);
        bubble->SetActive(false);
    }
}

} // namespace Game
