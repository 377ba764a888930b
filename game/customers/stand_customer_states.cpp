/*
 * Moves a shopper along by letting each state pick up what the previous one left in a shared data
 * pool: the claimed shelf place, the queue slot, the items in hand. At a shelf, progress comes
 * through GetItem, while the queue and cashier states advance from their own OnUpdate. The agent's
 * stopped flag and avoidance outlive the state that set them, so the walking states set both again
 * on entry. Leaving the cashier gives up the queue place and starts the spawner again.
 */
#include "game/customers/stand_customer_states.h"

#include "engine/navigation/nav_agent.h"
#include "engine/scene/pool.h"
#include "engine/scene/time.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/settings/game_settings.h"
#include "framework/idle/stacks/stack_handler.h"
#include "game/customers/stand_customer_spawner.h"
#include "game/world/items/sellable_item.h"
#include "game/world/stands/crunda_customer_box.h"
#include "game/world/stands/crunda_selling_stand.h"
#include "game/world/storages/bills.h"

namespace Game {

// Walking to a shelf

void OnGoToProductStandState::OnEnter() {
    dataPool->agent->avoidance = Avoidance::None;
    dataPool->agent->isStopped = false;
    ProductStand* stand = dataPool->currentProductStand.Get();
    CustomerStandPlace* place = stand ? stand->TryGetEmptyStandPlace() : nullptr;
    if (!place || !place->placeTransform) {
        // The registry offers only shelves with room, in this very frame; a shelf that has none after all counts as
        // served, and the shopper moves on.
        dataPool->customer->OnStandingProductOrderFulfilled();
        return;
    }
    // The place is claimed when the walk starts, not on arrival, and stays claimed until
    // OnProductStandState::OnExit frees it.
    place->SetOccupied(*dataPool->customer);
    dataPool->customerStandPlace = place;
    _target = place->placeTransform->Position();
    dataPool->agent->SetDestination(_target);
    _timer = 0;
}

// Asks for the same destination again whenever more than 3 seconds have passed. The target is
// fixed on entry, so the shopper does not switch to another place on the way.
void OnGoToProductStandState::OnUpdate() {
    _timer += Time::Delta();
    if (_timer > kRetargetSeconds) {
        _timer = 0;
        dataPool->agent->SetDestination(_target);
    }
    if (SquaredDistance(dataPool->transform->Position(), _target) <= kArrivalDistance)
        dataPool->stateMachine->SetState(CustomerStateMachine::OnProductStand);
}

// At a shelf

void OnProductStandState::OnEnter() {
    NavAgent& agent = *dataPool->agent;
    agent.speed = kShelfSpeed;
    const SoldItemType kind = dataPool->currentProductStand->soldItemType;
    // Asked for once per shelf visit, and before UpdateCountText, which shows this number.
    _requiredItemCount = dataPool->standCustomerSpawner->orderHandler.RequestOrderAmount(kind);
    if (Object* bubble = dataPool->customerBackgroundImage.Get())
        bubble->SetActive(true);
    if (dataPool->desiredItemImage)
        dataPool->desiredItemImage->picture = ItemSprite::Find(dataPool->desiredItemSprites, kind);
    if (Object* order = dataPool->requiredChocoBackground.Get()) {
        // A shrink still running from the previous shelf would end by switching the icon off, so
        // it is stopped before the icon grows again.
        Tweens::Kill(*order);
        order->SetActive(true);
        Tweens::Scale(*order, 1, kBubbleSeconds).From(0);
    }
    agent.avoidance = Avoidance::Low;
    UpdateCountText();
    _isFulfilled = false;
}

void OnProductStandState::OnUpdate() {
    // The order's bubble is drawn facing the camera; the shopper turns to the shelf.
    if (const CustomerStandPlace* place = dataPool->customerStandPlace)
        TurnToward(*dataPool->transform, dataPool->transform->Position() + place->placeTransform->Forward());
}

// Counts the order down by one for each item collected. An order of 3 shows 3, 2, 1; the third
// item brings the count to 0 and completes the order without showing the 0. Once fulfilled,
// further calls take nothing, so the customer is told only once per visit.
void OnProductStandState::GetItem() {
    if (_isFulfilled)
        return;
    // When nothing can be collected the count stays as it is, and a later call tries again.
    if (!dataPool->stackHandler->TryCollectResourceItem(*dataPool->currentProductStand->inputGridStorage))
        return;
    if (--_requiredItemCount > 0) {
        UpdateCountText();
        return;
    }
    _isFulfilled = true;
    dataPool->customer->OnStandingProductOrderFulfilled();
}

void OnProductStandState::OnExit() {
    if (dataPool->customerStandPlace)
        dataPool->customerStandPlace->SetFree();
    // Dropped once freed, because the place may then be given to another shopper.
    dataPool->customerStandPlace = nullptr;
    if (Object* order = dataPool->requiredChocoBackground.Get()) {
        Tweens::Kill(*order);
        // The callback runs only after the shrink, when the icon may be gone, so it holds a Ref
        // and tests it instead of keeping the bare pointer.
        const Ref<Object> orderRef = order;
        Tweens::Scale(*order, 0, kBubbleSeconds).OnComplete(dataPool->customer.Get(), [orderRef] {
            if (orderRef)
                orderRef->SetActive(false);
        });
    }
}

void OnProductStandState::UpdateCountText() const {
    if (dataPool->customerOrderCountText)
        dataPool->customerOrderCountText->SetText(std::to_string(_requiredItemCount));
}

// Queueing at the cashier

void OnBuyQueueState::OnEnter() {
    NavAgent& agent = *dataPool->agent;
    // Must be read before the queue's own value overwrites it below; OnExit puts it back.
    _savedStoppingDistance = agent.stoppingDistance;
    dataPool->standCustomerSpawner->queueManager.EnterQueue(*dataPool->customer);
    isOnTarget = false;
    agent.avoidance = Avoidance::Low;
    agent.stoppingDistance = kStoppingDistance;
    agent.isStopped = false;
    _timer = kFrontWait;
    TakeSlot();
}

// Does nothing when a slot is already held, so it can be called on entry and again every frame. A
// shopper that found the queue full on entry gets its slot here on a later frame.
bool OnBuyQueueState::TakeSlot() {
    QueueHandler& queue = *dataPool->queueHandler;
    if (!dataPool->HasQueueSlot()) {
        if (queue.IsQueueFull())
            return false;
        dataPool->queueData = queue.GetFrontPosition(dataPool->queueIndex, true);
        dataPool->agent->SetDestination(dataPool->queueData.position);
    }
    return true;
}

void OnBuyQueueState::OnUpdate() {
    NavAgent& agent = *dataPool->agent;
    if (!TakeSlot()) {
        agent.isStopped = true; // Out of the way, until someone leaves the cashier.
        return;
    }
    Object& shopper = *dataPool->transform;
    // Both sides are squared: 0.32 is about 0.57 metres. The agent's stopping distance of 0.4
    // metres lies inside that, so a shopper that halts there still counts as having arrived.
    isOnTarget = SquaredDistance(shopper.Position(), dataPool->queueData.position) < kOnTargetDistance;
    agent.isStopped = isOnTarget;
    if (!isOnTarget)
        return;
    TurnToward(shopper, shopper.Position() + dataPool->queueData.forward);
    if (dataPool->queueIndex != 0)
        return;
    // Runs only while the shopper stands on the front slot. Stepping off pauses the wait but does
    // not restart it.
    _timer -= Time::Delta();
    if (_timer <= 0)
        dataPool->stateMachine->SetState(CustomerStateMachine::OnSellingStandStateKey);
}

void OnBuyQueueState::OnExit() {
    dataPool->agent->stoppingDistance = _savedStoppingDistance;
    dataPool->agent->avoidance = Avoidance::None;
}

// At the cashier

Event<StandCustomer&>& OnCrundaSellingStandState::onOrderComplete() {
    static Event<StandCustomer&> event;
    return event;
}

void OnCrundaSellingStandState::OnEnter() {
    dataPool->agent->avoidance = Avoidance::None;
    // The queue state leaves the agent stopped once it is on its slot, so it is released here
    // before it gets a destination.
    dataPool->agent->isStopped = false;
    dataPool->agent->SetDestination(dataPool->queueData.position);
    _timer = kCooldown;
    _isFillingBox = false;
}

// Waits for a worker to be available, then for the cooldown, and then starts packing once;
// _isFillingBox blocks every later frame until the routine is done.
void OnCrundaSellingStandState::OnUpdate() {
    if (_isFillingBox)
        return;
    IWorkerPlace* spot = dataPool->crundaSellingStand->OnStandPlace();
    CharacterType buyer = CharacterType::Player;
    if (!spot || !spot->RequestWorkerAction(buyer, AnimationActionType::SellingStand))
        return;
    // Counted only on frames when the worker request is granted, so 0.3 seconds means time with a
    // worker ready, not time since the shopper arrived.
    if (_timer > 0) {
        _timer -= Time::Delta();
        return;
    }
    spot->UseAction();
    _isFillingBox = true;
    dataPool->customer->Start(FillBox());
}

// Packs the hand's items one by one, paying for each as it goes in, then puts the box in the
// emptied hand. With 3 items the whole routine takes about 1.8 seconds: 0.2 to grow, then eight
// steps of 0.2.
Routine OnCrundaSellingStandState::FillBox() {
    const CrundaSellingStand& cashier = *dataPool->crundaSellingStand;
    const Object& point = *cashier.customerBoxPoint;
    auto& box = PartOf<CrundaCustomerBox>(
        Pool::Spawn(GameSettings::Current().crundaCustomerBox.Source(), point.Position(), point.Rotation(), nullptr));
    co_await Tweens::Scale(box.GetObject(), 1, kBoxGrowSeconds).From(0).Ease(Ease::OutBack);
    box.OpenBox();
    co_await Seconds(kStepSeconds);
    BaseStack& hand = dataPool->stackHandler->GetStackByType(StackPlaces::Hand);
    while (!hand.IsEmpty()) {
        // A copy of the Ref, since RemoveItem takes the entry off the very stack it was read from.
        // Items go from the back, the last one first.
        const Ref<ResourceItem> item = hand.ItemsOnTheStack().back();
        hand.RemoveItem(*item);
        box.AddProduct(*item);
        DropMoney(*item);
        co_await Seconds(kStepSeconds);
    }
    box.CloseBox();
    co_await Seconds(kStepSeconds);
    hand.ForceAddItem(box);
    co_await Seconds(kStepSeconds);
    box.ClearProducts();
    co_await Seconds(kStepSeconds);
    co_await Seconds(kStepSeconds);
    dataPool->stateMachine->SetState(CustomerStateMachine::OnGoToExitStateKey);
    // Cleared only after the state has changed, so OnUpdate cannot begin a second box in between.
    _isFillingBox = false;
}

// An item that is not a SellableItem is paid for at the Crunda price.
void OnCrundaSellingStandState::DropMoney(const ResourceItem& item) {
    const auto* sellable = dynamic_cast<const SellableItem*>(&item);
    PayBills(*dataPool->customer, *dataPool->moneyOutputStorage,
             PayPriceOf(sellable ? sellable->sellableItemType : SellableItemType::Crunda));
}

// Runs however the state ends, not just after packing. The kind count and the queue are updated
// before StartSpawn, so the spawner starts with this shopper already out of both.
void OnCrundaSellingStandState::OnExit() {
    StandCustomer& customer = *dataPool->customer;
    onOrderComplete()(customer);
    StandCustomerSpawner& spawner = *dataPool->standCustomerSpawner;
    if (customer.IsCountedByKinds())
        spawner.DecreaseTypeRequester(customer.TargetRequestTypeCount());
    spawner.queueManager.LeftTheQueue(customer);
    spawner.StartSpawn();
}

// Leaving

Vec3 OnCrundaGoToExitState::ExitPoint() const {
    return dataPool->standCustomerSpawner->RandomSpawnPoint();
}

void OnCrundaGoToExitState::Leave() {
    // The hands are emptied first, so the shopper holds nothing when the spawner takes it back.
    dataPool->stackHandler->ClearStacks();
    dataPool->standCustomerSpawner->RemoveCustomer(*dataPool->customer);
}

} // namespace Game
