/*
 * Runs a table guest's visit as a chain of states, each of which ends by setting the next key on
 * the state machine. The states share one data pool, where a step leaves its results for the next:
 * queue slot, chair, storage and bubble parts. Queueing leads to the counter, where items are
 * handed over and paid for one at a time, and a short delayed call then sends the guest off. The
 * walk claims a chair and points inputStorage at that chair's table, which sitting relies on to
 * unload the guest's hands. Sitting needs currentChair to be set before it is entered.
 */
#include "game/customers/table_customer_states.h"

#include "engine/navigation/nav_agent.h"
#include "engine/scene/time.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/utilities/v_logger.h"
#include "framework/idle/characters/character_animation_handler.h"
#include "framework/idle/stacks/stack_handler.h"
#include "game/customers/clock_pick.h"
#include "game/customers/table_customer_spawner.h"
#include "game/world/cafe/chair.h"
#include "game/world/cafe/table.h"
#include "game/world/items/sellable_item.h"
#include "game/world/stands/selling_stand.h"
#include "game/world/stands/worker_place.h"
#include "game/world/storages/bills.h"

namespace Game {

// Queueing

void OnTableQueueState::OnEnter() {
    isOnTarget = false;
    dataPool->agent->isStopped = false;
    dataPool->agent->SetDestination(dataPool->queueData.position);
    // The agent steers the walk; this point is for the turn toward the stand once the guest has
    // stopped.
    _facingTarget = dataPool->sellingStand->GetObject().Position();
    _timer = kFrontWait;
}

// Distance is measured anew each tick, so a guest whose slot moves away counts as off target again
// and its agent is released. The front wait pauses meanwhile and goes on from where it was, since
// OnEnter alone refills it.
void OnTableQueueState::OnUpdate() {
    Object& guest = *dataPool->transform;
    // Both sides are squared, so 0.16 means 0.4 m: a guest 0.3 m off gives 0.09 and has arrived.
    isOnTarget = SquaredDistance(guest.Position(), dataPool->queueData.position) < kOnTargetDistance;
    dataPool->agent->isStopped = isOnTarget;
    if (!isOnTarget)
        return;
    TurnToward(guest, _facingTarget);
    if (dataPool->queueIndex != 0)
        return;
    // Reached by the guest at index 0 alone. With ticks of 0.1 s the wait goes 0.15, 0.05, -0.05
    // and the second tick moves the guest on to buying.
    _timer -= Time::Delta();
    if (_timer <= 0)
        dataPool->stateMachine->SetState(CustomerStateMachine::OnSellingStandStateKey);
}

// Buying

Event<>& OnTableSellingStandState::onSellingStand() {
    // One event for all guests, built at the first call. It carries no argument, so a listener
    // learns that somebody arrived but not who.
    static Event<> event;
    return event;
}

void OnTableSellingStandState::OnEnter() {
    onSellingStand()();
    SellingStand& stand = *dataPool->sellingStand;
    // Has to come before UpdateCountText, which prints this number.
    requiredChocolateCount = RequestOrderAmount();
    if (dataPool->desiredItemImage)
        dataPool->desiredItemImage->picture = ItemSprite::Find(dataPool->desiredItemSprites, stand.soldItemType);
    dataPool->customer->ShowInBubble(TableCustomer::BubbleContent::Order);
    dataPool->agent->avoidance = Avoidance::None;
    dataPool->customer->ShowBubble();
    _timer = kCooldown;
    UpdateCountText();
    dataPool->agent->SetDestination(dataPool->queueData.position);
}

void OnTableSellingStandState::OnUpdate() {
    // After the last item the guest stays in this state until the delayed call fires. This check
    // stops the counter from serving it more in that time.
    if (requiredChocolateCount <= 0)
        return;
    // This state refills _timer but doesn't count it down itself; ServeOne is given it for that
    // tick. A null item means nothing was handed over, and the next tick asks again.
    ResourceItem* item = dataPool->sellingStand->ServeOne(CharacterType::Player, *dataPool->stackHandler,
                                                          *dataPool->inputStorage, _timer);
    if (!item)
        return;
    // Paid per item, so an order of three makes three payments, each at the price of the item just
    // received.
    DropMoney(*item);
    _timer = kCooldown;
    // An order of 3 shows 2, then 1. The last item takes the count to 0 without a new text, and
    // the guest is sent off instead.
    if (--requiredChocolateCount > 0) {
        UpdateCountText();
        return;
    }
    HeadForTableSoon(*dataPool->customer);
}

void OnTableSellingStandState::HeadForTableSoon(TableCustomer& served) {
    // On the clock that ignores the time scale; a guest put back in the pool meanwhile stays put.
    const Ref<TableCustomer> customer = served;
    // The state may change during the delay, so the key is checked when the call fires. Without
    // that check the guest would be pulled out of whatever state it had moved to. It also makes a
    // second pending call harmless, because the first one has already changed the key.
    Tweens::Delay(customer, kLeaveDelay, [customer] {
        if (customer && customer->GetObject().IsActive() &&
            customer->GetStateMachine().CurrentStateKey() == CustomerStateMachine::OnSellingStandStateKey)
            customer->GetStateMachine().SetState(CustomerStateMachine::OnGoToTableStateKey);
    }).Unscaled();
}

int OnTableSellingStandState::RequestOrderAmount() {
    return dataPool->tableCustomerSpawner->customerOrderHandler.RequestOrderAmount(
        dataPool->sellingStand->soldItemType);
}

void OnTableSellingStandState::UpdateCountText() const {
    if (dataPool->customerOrderCountText)
        dataPool->customerOrderCountText->SetText(std::to_string(requiredChocolateCount));
}

void OnTableSellingStandState::DropMoney(const ResourceItem& item) {
    // The cast gives null for an item that isn't a SellableItem, and such an item is paid for at
    // the Melvra price.
    const auto* sellable = dynamic_cast<const SellableItem*>(&item);
    PayBills(*dataPool->customer, *dataPool->moneyOutputStorage,
             PayPriceOf(sellable ? sellable->sellableItemType : SellableItemType::Melvra));
}

// Walking to a chair

Event<>& OnGoToTableState::onNoSellingStand() {
    static Event<> event;
    return event;
}

Event<>& OnGoToTableState::onCustomerGoesToTable() {
    static Event<> event;
    return event;
}

void OnGoToTableState::OnEnter() {
    onCustomerGoesToTable()();
    // The state object outlives a single walk, so the flag from an earlier one must be cleared
    // before a chair is looked for.
    _isTargetSet = false;
    dataPool->agent->avoidance = Avoidance::None;
    // The limit doesn't run while the guest waits for a seat, because OnUpdate returns before the
    // countdown. A guest that gets its chair late still has the full time to walk there.
    _timer = WalkLimit();
    if (FindChair())
        return;
    onNoSellingStand()();
    VLogger::Log("Available chair not found");
    // From here the guest stands until a table update finds it a chair; there is no polling in
    // OnUpdate.
    dataPool->tableManager->onTablesUpdated.Subscribe(this, &OnGoToTableState::RetryChair);
    dataPool->customer->ShowBubble();
    dataPool->customer->ShowInBubble(TableCustomer::BubbleContent::NoSeat);
}

bool OnGoToTableState::FindChair() {
    Object* chairObject = nullptr;
    ISeatingTable* table = nullptr;
    if (!dataPool->tableManager->GetAvailableTableAndChair(chairObject, table))
        return false;
    Chair& chair = chairObject->Require<Chair>();
    ClaimSeat(chair, false);
    return true;
}

// Shared by the first search and the later retry. The chair gets its guest before the walk begins,
// not on arrival.
void OnGoToTableState::ClaimSeat(Chair& chair, bool isRetry) {
    TableCustomer& customer = *dataPool->customer;
    chair.SetSittingCustomer(&customer);
    customer.HideBubble(!isRetry);
    _target = chair.GetObject().Position();
    dataPool->currentChair = chair;
    Table* table = chair.GetObject().GetInParents<Table>();
    // A chair without a Table above it leaves the storage empty, and OnTableState then skips the
    // unloading.
    dataPool->inputStorage = table ? table->chocolateStorage : Ref<InputStorage>();
    dataPool->agent->isStopped = false;
    dataPool->agent->SetDestination(_target);
    _isTargetSet = true;
    customer.onOrderCompleted(customer); // Frees the slot that the guest still holds.
    // Changed after the event, so its handlers can still read the old slot number from queueIndex.
    dataPool->queueIndex = TableCustomerDataPool::kLeftQueueIndex;
}

// Runs at each table update and stays subscribed while no chair is free.
void OnGoToTableState::RetryChair() {
    Object* chairObject = nullptr;
    ISeatingTable* table = nullptr;
    if (!dataPool->tableManager->GetAvailableTableAndChair(chairObject, table))
        return;
    // Once a chair is found the listener has to go, or the next update would claim a second one.
    dataPool->tableManager->onTablesUpdated.Unsubscribe(this);
    ClaimSeat(chairObject->Require<Chair>(), true);
}

void OnGoToTableState::OnUpdate() {
    if (!_isTargetSet)
        return;
    _timer -= Time::Delta();
    // Within 1 m counts as arrived. A guest held up on the way is seated anyway when the limit
    // runs out, as OnTableState sets its position to the chair's.
    if (SquaredDistance(dataPool->transform->Position(), _target) <= kArrivalDistance || _timer < 0) {
        dataPool->agent->isStopped = true;
        dataPool->stateMachine->SetState(CustomerStateMachine::OnTableStateKey);
    }
}

void OnGoToTableState::OnExit() {
    // Needed for a guest that leaves while still waiting: a later table update would otherwise
    // claim a chair for it in the middle of another state.
    if (dataPool->tableManager)
        dataPool->tableManager->onTablesUpdated.Unsubscribe(this);
    if (dataPool->noSeatBubble)
        dataPool->noSeatBubble->SetActive(false);
}

// Sitting

OnTableState::OnTableState(TableCustomerDataPool& pool)
    : TableCustomerState(pool), _emoteController(pool.emoteTransform, pool.emoteText) {}

void OnTableState::OnEnter() {
    TableCustomer& customer = *dataPool->customer;
    Chair& chair = *dataPool->currentChair;
    dataPool->tableCustomerSpawner->StartSpawn();
    // Chairs stand off the walkable floor: the agent rests while the guest sits, or it would pull the guest off.
    dataPool->agent->isStopped = true;
    dataPool->agent->SetEnabled(false);
    Object& guest = customer.GetObject();
    // The guest becomes the chair's sibling, so the chair's local rotation can be copied as it is.
    guest.SetParent(chair.GetObject().Parent());
    guest.SetLocalRotation(chair.GetObject().LocalRotation());
    guest.SetPosition(chair.GetObject().Position());
    // Armed before the eating action starts, so that its first action event isn't missed.
    ArmSeatMotion();
    if (CharacterAnimationHandler* animation = dataPool->animationHandler.Get()) {
        animation->SetMovementFloat(0);
        animation->SetAction(AnimationActionType::Eating);
    }
    dataPool->agent->avoidance = Avoidance::None;
    // The bubble stays over the seated guest without the order in it; the emotes pop up in its place.
    if (dataPool->requiredChocoBackground)
        dataPool->requiredChocoBackground->SetActive(false);
    customer.ShowBubble();
    // Empties the hands into the table's storage. A refused item ends the loop, which would
    // otherwise spin forever on the same item.
    while (dataPool->stackHandler->IsCarryingAt(StackPlaces::Hand) && dataPool->inputStorage)
        if (!dataPool->stackHandler->TryDropResourceItem(*dataPool->inputStorage))
            break;
    chair.SetSittingCustomer(&customer);
    chair.onCustomerSit(chair);
    _timer = kFirstEmote;
    // One emote starts on sitting down; _timer counts toward the next.
    customer.Start(_emoteController.ShowEmote());
}

// The first action event of sitting down slides the seat out, the second slides it back in.
void OnTableState::ArmSeatMotion() {
    CharacterAnimationHandler* animation = dataPool->animationHandler.Get();
    if (!animation)
        return;
    // Drops a listener left from an earlier sitting, so the slide always starts with the outward
    // move.
    animation->onAnimationAction.Unsubscribe(this);
    animation->onAnimationAction.Subscribe(this, [this] {
        CharacterAnimationHandler& handler = *dataPool->animationHandler;
        // The first listener goes before the second is added, or the second event would slide the
        // seat out again.
        handler.onAnimationAction.Unsubscribe(this);
        if (dataPool->currentChair)
            dataPool->currentChair->MoveChairForward();
        handler.onAnimationAction.Subscribe(this, [this] {
            dataPool->animationHandler->onAnimationAction.Unsubscribe(this);
            if (dataPool->currentChair)
                dataPool->currentChair->MoveChairBack();
        });
    });
}

void OnTableState::OnUpdate() {
    // Copied every tick, so the guest keeps turning with its chair.
    if (dataPool->currentChair)
        dataPool->transform->SetLocalRotation(dataPool->currentChair->GetObject().LocalRotation());
    _timer -= Time::Delta();
    if (_timer > 0)
        return;
    dataPool->customer->Start(_emoteController.ShowEmote());
    // The modulo adds 0, 1 or 2 whole seconds: a clock at millisecond 500 gives 500 % 3 = 2, so 7
    // s in all.
    _timer = kEmotePause + static_cast<float>(ClockMillisecondModulo(kEmotePauseSpread));
}

// Undoes the emote, bubble, seat listener and parent. The agent isn't switched back on here, so
// the next state receives it disabled.
void OnTableState::OnExit() {
    _emoteController.HideEmote();
    dataPool->customer->HideBubbleAtOnce();
    // A guest may leave before both action events have come; a listener left behind would still
    // move the chair.
    if (dataPool->animationHandler)
        dataPool->animationHandler->onAnimationAction.Unsubscribe(this);
    dataPool->transform->SetParent(nullptr);
}

// Leaving

Vec3 OnGoToExitState::ExitPoint() const {
    return dataPool->tableCustomerSpawner->exitPoint;
}

void OnGoToExitState::Leave() {
    // The spawner takes the guest back; the state itself destroys nothing.
    dataPool->tableCustomerSpawner->RemoveCustomer(*dataPool->customer);
}

} // namespace Game
