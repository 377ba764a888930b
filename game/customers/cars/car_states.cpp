/*
 * Moves a car through queueing, buying and leaving. Each state reads the shared data pool and asks
 * the machine for the next state, except the last, which hands the car to the spawner to be
 * replaced. Ticks come from the spawner through CarCustomer. A car keeps its slot while it buys,
 * and the lane moves up only once it enters the exit state.
 */
#include "game/customers/cars/car_states.h"

#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/idle/stacks/stack_handler.h"
#include "framework/idle/storages/storage.h"
#include "game/customers/cars/car_customer.h"
#include "game/customers/cars/car_spawner.h"
#include "game/customers/clock_pick.h"
#include "game/world/items/sellable_item.h"
#include "game/world/stands/selling_stand.h"
#include "game/world/storages/bills.h"

namespace Game {
namespace {

// A product that knows no price of its own is paid as the milkshake it stands in for.
SellableItemType PriceKindOf(const ResourceItem& item) {
    // Casting a pointer gives null for another type, where casting a reference would throw.
    const auto* sellable = dynamic_cast<const SellableItem*>(&item);
    return sellable ? sellable->sellableItemType : SellableItemType::Milkshake;
}

} // namespace

CarStateMachine::CarStateMachine(CarDataPool& dataPool, CarCustomer& customer)
    : _dataPool(dataPool), _customer(customer) {
    // The states must exist before one can be entered. Virtual calls made in a constructor stop at
    // this class, so an override further down would not run.
    InitializeStates();
    SetState(OnQueueStateKey);
}

void CarStateMachine::InitializeStates() {
    AddState<OnDriveThroughQueueState>(OnQueueStateKey, _dataPool);
    AddState<OnDriveThroughSellingStandState>(OnSellingStandStateKey, _dataPool);
    AddState<OnGoToCarExitState>(OnGoToExitStateKey, _dataPool);
}

void CarStateMachine::SetState(std::string_view stateKey) {
    // While the new state is being entered, currentState still holds the old key, because it is
    // written only afterwards.
    StateMachine::SetState(stateKey);
    _customer.currentState = stateKey;
}

void OnDriveThroughQueueState::OnEnter() {
    _timer = kWaitAtFront;
}

void OnDriveThroughQueueState::OnUpdate() {
    Object& car = *dataPool.transform;
    const Vec3 slot = dataPool.queueData.position;
    // The slot is read afresh each tick, as the spawner moves it forward when a car leaves. The
    // car goes on creeping toward it after it counts as arrived.
    car.SetPosition(StepToward(car.Position(), slot, Time::Delta() * kQueueSpeed));
    const bool isThere = SquaredDistance(car.Position(), slot) < kArrivedSquared;
    dataPool.carCustomer->ShowDriving(!isThere);
    // Only the car in slot 0 runs down its wait, and only once it has arrived. Cars further back
    // keep the full half second for their own turn.
    if (!isThere || dataPool.queueIndex != 0)
        return;
    _timer -= Time::Delta();
    if (_timer <= 0)
        dataPool.stateMachine->SetState(CarStateMachine::OnSellingStandStateKey);
}

void OnDriveThroughSellingStandState::OnEnter() {
    // With mostProducts at 3 the draw is 0 to 2, which makes an order of 1 to 3.
    requiredMilkshakeCount = ClockMillisecondModulo(dataPool.carSpawner->mostProducts) + 1;
    if (dataPool.noSeatIcon)
        dataPool.noSeatIcon->SetActive(false);
    if (dataPool.requiredChocoBackground)
        dataPool.requiredChocoBackground->SetActive(true);
    if (dataPool.desiredItemImage)
        dataPool.desiredItemImage->picture =
            ItemSprite::Find(dataPool.desiredItemSprites, dataPool.sellingStand->soldItemType);
    Object& bubble = *dataPool.customerBackgroundImage;
    bubble.SetActive(true);
    // A closing tween left from an earlier visit would shrink the bubble again and deactivate it.
    Tweens::Kill(bubble);
    Tweens::Scale(bubble, 1, kBubbleSeconds).From(0).Ease(Ease::OutBack);
    UpdateCountText();
}

void OnDriveThroughSellingStandState::UpdateCountText() const {
    if (dataPool.customerOrderCountText)
        dataPool.customerOrderCountText->SetText(std::to_string(requiredMilkshakeCount));
}

void OnDriveThroughSellingStandState::OnUpdate() {
    // After the last product the car stays in this state for the leave delay and must not buy
    // more.
    if (requiredMilkshakeCount <= 0)
        return;
    ResourceItem* product = dataPool.sellingStand->ServeOne(dataPool.carCustomer->characterType, *dataPool.stackHandler,
                                                            *dataPool.milkshakeInputStorage, _timer);
    if (!product)
        return;
    --requiredMilkshakeCount;
    // Each product is paid for as it is handed over, so an order of 3 makes three payments.
    PayBills(*dataPool.carCustomer, *dataPool.moneyOutputStorage, PayPriceOf(PriceKindOf(*product)));
    _timer = kCooldown;
    if (requiredMilkshakeCount > 0) {
        // Skipped for the last product: an order of 3 shows 3, 2, 1 and drives off without ever
        // showing 0.
        UpdateCountText();
        return;
    }
    // A car put back in the pool meanwhile, by a stand that closed, stays put.
    const Ref<CarCustomer> car = dataPool.carCustomer;
    Tweens::Delay(car, kLeaveDelay, [car] {
        if (car && car->GetObject().IsActive() && car->currentState == CarStateMachine::OnSellingStandStateKey)
            car->StateMachine().SetState(CarStateMachine::OnGoToExitStateKey);
    }).Unscaled();
}

void OnGoToCarExitState::OnEnter() {
    _targetPoint = dataPool.carSpawner->ExitRoute();
    _currentPointIndex = 0;
    // Done on entry, so the next car rolls up while this one is still on its way out.
    dataPool.carSpawner->UpdateQueueOrder(*dataPool.carCustomer);
    const Ref<Object> bubble = dataPool.customerBackgroundImage;
    Tweens::Kill(bubble);
    Tweens::Scale(bubble, 0, OnDriveThroughSellingStandState::kBubbleSeconds).OnComplete(bubble.Get(), [bubble] {
        bubble->SetActive(false);
    });
    dataPool.carCustomer->ShowDriving(true);
}

void OnGoToCarExitState::OnUpdate() {
    // Without a route the car is replaced on its first tick here. Return at once, since the
    // replacement may be this same car, already back in the queue.
    if (_targetPoint.empty()) {
        dataPool.carSpawner->RemoveCustomer(*dataPool.carCustomer);
        return;
    }
    Object& car = *dataPool.transform;
    const Vec3 target = _targetPoint[_currentPointIndex];
    car.SetPosition(StepToward(car.Position(), target, Time::Delta() * kRouteSpeed));
    // At almost no distance the direction means nothing, so the car keeps its heading.
    if (const Vec3 ahead = Flat(target - car.Position()); glm::dot(ahead, ahead) > 1e-6f)
        car.SetRotation(Slerp(car.Rotation(), Facing(ahead), std::clamp(Time::Delta() * kTurnRate, 0.0f, 1.0f)));
    if (SquaredDistance(car.Position(), target) >= kArrivedSquared)
        return;
    // With three points, reaching the last one raises the index from 2 to 3 and the car is
    // replaced. Nothing may touch the car after that call.
    if (++_currentPointIndex >= static_cast<int>(_targetPoint.size()))
        dataPool.carSpawner->RemoveCustomer(*dataPool.carCustomer);
}

void OnGoToCarExitState::OnExit() {
    // RemoveCustomer changes no state itself, so the load is dropped when the reused car is sent
    // back to the queue.
    dataPool.stackHandler->ClearStacks();
}

} // namespace Game
