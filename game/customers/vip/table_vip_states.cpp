/*
 * Carries a table VIP whose prize was taken through the queue, the counter, the walk to a chair
 * and the way out. The slap state freezes the spawner's queue, waits until the guest at index 1
 * stands on its slot, walks up to it and plays the slap, whose animation event performs the swap.
 * Both the swap and the fallback without one lift the freeze and end in the queue state. The later
 * states take their order and exit points from the shared spawner, and the walk to a chair also
 * ticks the trail of bills.
 */
#include "game/customers/vip/table_vip_states.h"

#include "engine/navigation/nav_agent.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/idle/characters/character_animation_handler.h"
#include "game/customers/table_customer_side_states.h"
#include "game/customers/table_customer_spawner.h"
#include "game/world/feedback/one_shot.h"
#include "game/world/items/sellable_item.h"
#include "game/world/stands/selling_stand.h"
#include "game/world/storages/bills.h"

namespace Game {

// Pushing into the queue

void OnSlapCustomer::OnEnter() {
    isOnTargetOnce = isSetDestination = isReachedTarget = isSlapped = false;
    TableCustomerSpawner& spawner = *dataPool->tableCustomerSpawner;
    // The freeze has to be lifted on each way out of this state. JoinQueueWithoutSlap and
    // HitAction both clear it before they switch to the queue state, and a new way out must do the
    // same.
    spawner.isQueueFrozen = true;
    NavAgent& agent = *dataPool->agent;
    agent.SetEnabled(true);
    agent.speed = TableVipCustomer::kSlapSpeed;
    TableCustomer* target = spawner.FindCustomerOnTargetIndex(1);
    // A guest that holds index 1 but isn't in its queue state counts as nobody to push.
    if (!target || target->GetStateMachine().CurrentStateKey() != CustomerStateMachine::OnQueueStateKey) {
        JoinQueueWithoutSlap();
        return;
    }
    _targetCustomer = target;
    _targetPosition = target->GetObject().Position();
    agent.isStopped = false;
    CustomerStateMachine& targetStates = target->GetStateMachine();
    _targetOnTableQueueState =
        dynamic_cast<OnTableQueueState*>(targetStates.StateAt(CustomerStateMachine::OnQueueStateKey));
    _earlyQueueLeft = dynamic_cast<OnEarlyQueueLeft*>(targetStates.StateAt(CustomerStateMachine::OnEarlyQueueLeft));
    target->Agent().avoidance = Avoidance::None;
    if (_earlyQueueLeft)
        _earlyQueueLeft->SetLookTarget(*dataPool->transform);
    // A guest still walking to its slot is left alone here; OnUpdate waits for its isOnTarget and
    // then makes the same call.
    if (_targetOnTableQueueState && _targetOnTableQueueState->isOnTarget)
        StopTargetOnItsSpot();
}

// Sets both flags, so that OnUpdate goes straight on to the approach and doesn't stop the guest a
// second time.
void OnSlapCustomer::StopTargetOnItsSpot() {
    _targetCustomer->GetStateMachine().SetState(CustomerStateMachine::OnEarlyQueueLeft);
    isOnTargetOnce = isSetDestination = true;
    dataPool->agent->SetDestination(_targetCustomer->GetObject().Position());
}

// Also the fallback when the target's reference has turned null before the push lands.
void OnSlapCustomer::JoinQueueWithoutSlap() {
    TableCustomerSpawner& spawner = *dataPool->tableCustomerSpawner;
    spawner.isQueueFrozen = false;
    dataPool->queueData = spawner.GetQueueHandler().GetFrontPosition(dataPool->queueIndex, true);
    spawner.JoinActiveCustomers(*dataPool->customer);
    dataPool->stateMachine->SetState(CustomerStateMachine::OnQueueStateKey);
}

// The flags latch each step, so a frame resumes where the last one stopped: wait for the guest to
// stand, close in, slap. Once isSlapped is set this does nothing more, and the animation's event
// continues in HitAction.
void OnSlapCustomer::OnUpdate() {
    if (isSlapped)
        return;
    if (!_targetCustomer) {
        JoinQueueWithoutSlap(); // The guest it was after has gone.
        return;
    }
    if (!isOnTargetOnce) {
        if (!_targetOnTableQueueState || !_targetOnTableQueueState->isOnTarget)
            return;
        isOnTargetOnce = true;
        if (!isSetDestination)
            StopTargetOnItsSpot();
    }
    NavAgent& agent = *dataPool->agent;
    if (!isReachedTarget) {
        agent.isStopped = false;
        _targetPosition = _targetCustomer->GetObject().Position();
        TurnToward(*dataPool->transform, _targetPosition);
        // Both sides are squared: a guest 0.8 metres away gives 0.64 and is in reach, one at 1.2
        // metres gives 1.44 and is not.
        if (SquaredDistance(dataPool->transform->Position(), _targetPosition) > kReachDistance)
            return;
        agent.isStopped = true;
        agent.avoidance = Avoidance::None;
        isReachedTarget = true;
    }
    isSlapped = true;
    CharacterAnimationHandler* animation = dataPool->animationHandler.Get();
    if (!animation) {
        HitAction(); // A VIP without a slap to show pushes at once, or the queue would stay frozen.
        return;
    }
    animation->onAnimationAction.Subscribe(this, &OnSlapCustomer::HitAction);
    animation->SetAction(AnimationActionType::Slap);
}

void OnSlapCustomer::HitAction() {
    // An event that comes after the VIP has left this state must not swap places again.
    if (dataPool->stateMachine->CurrentState() != this)
        return;
    TableCustomerSpawner& spawner = *dataPool->tableCustomerSpawner;
    TableCustomer& vip = *dataPool->customer;
    // Clear drops every listener of the event, not just this state's.
    if (CharacterAnimationHandler* animation = dataPool->animationHandler.Get())
        animation->onAnimationAction.Clear();
    if (!_targetCustomer) {
        JoinQueueWithoutSlap();
        return;
    }
    TableCustomer& target = *_targetCustomer;
    // The VIP takes over index 1 together with the guest's own queueData, so it asks the queue for
    // no new slot.
    dataPool->queueIndex = 1;
    spawner.isQueueFrozen = false;
    dataPool->queueData = target.DataPool().queueData;
    // The pushed guest holds no slot any more: the VIP took it over.
    target.DataPool().queueIndex = TableCustomerDataPool::kLeftQueueIndex;
    spawner.TakePlaceOf(target, vip);
    // The push's origin is stored before SetState, so that it is in place when the hit state
    // begins.
    if (auto* hit = dynamic_cast<OnTakeHit*>(target.GetStateMachine().StateAt(CustomerStateMachine::OnTakeHit)))
        hit->pushTransform = *dataPool->transform;
    target.GetStateMachine().SetState(CustomerStateMachine::OnTakeHit);
    PlayOneShot("kick", kKickVolume);
    dataPool->stateMachine->SetState(CustomerStateMachine::OnQueueStateKey);
    // The queue resumes only after the guest is out of it and the VIP is in its queue state.
    spawner.ResumeQueue();
    if (dataPool->kapowParticle) {
        dataPool->kapowParticle->GetObject().SetPosition(target.GetObject().Position());
        dataPool->kapowParticle->Play();
    }
    _targetCustomer = nullptr;
}

// Buying

int OnVipSellingStandState::RequestOrderAmount() {
    return dataPool->tableCustomerSpawner->customerOrderHandler.RequestVipOrderAmount();
}

void OnVipSellingStandState::DropMoney(const ResourceItem& item) {
    // An item that is no SellableItem casts to null and pays nothing either.
    const auto* sellable = dynamic_cast<const SellableItem*>(&item);
    if (!sellable || (sellable->sellableItemType != SellableItemType::GoldenMelvra &&
                      sellable->sellableItemType != SellableItemType::GoldenPlommi))
        return;
    PayBills(*dataPool->customer, *dataPool->moneyOutputStorage, PayPriceOf(sellable->sellableItemType));
}

// Walking to a chair, and out

void OnVipGoToTableState::OnEnter() {
    // Restarts the full cooldown, so the first bill falls about 0.65 seconds into this walk,
    // whatever time an earlier one left over.
    _trail.Reset();
    OnGoToTableState::OnEnter();
}

void OnVipGoToTableState::OnUpdate() {
    // No bill falls before a target is set. Once the tip is spent, the same tick sets the agent's
    // speed instead of dropping a bill.
    if (IsTargetSet())
        _trail.Tick(_vip.DataPool(), _vip.GetObject(), _vip.Agent());
    OnGoToTableState::OnUpdate();
}

Vec3 OnVipGoToExitDoor::WalkOutPoint() const {
    return dataPool->tableCustomerSpawner->vipFirstExitPoint;
}

Vec3 OnVipFinishRewarded::ExitPoint() const {
    return dataPool->tableCustomerSpawner->exitPoint;
}

// The removal comes first, because listeners of onExitReached are promised a VIP that has already
// left.
void OnVipFinishRewarded::Leave() {
    dataPool->tableCustomerSpawner->RemoveCustomer(*dataPool->customer);
    onExitReached();
}

} // namespace Game
