// The states of a third-land shopper, in the order of its visit: walking to a shelf, being served there, queueing at
// the cashier, having its box packed, and leaving with it.
#pragma once

#include "game/customers/stand_customer.h"

namespace Game {

using StandCustomerState = CustomerState<StandCustomerDataPool>;

class OnGoToProductStandState : public StandCustomerState {
public:
    static constexpr float kRetargetSeconds = 3; // The walk is asked for again this often.
    static constexpr float kArrivalDistance = 1; // Squared metres.

    using StandCustomerState::StandCustomerState;
    void OnEnter() override;
    void OnUpdate() override;

private:
    Vec3 _target{0};
    float _timer = 0;
};

class OnProductStandState : public StandCustomerState {
public:
    static constexpr float kShelfSpeed = 3.1f;    // Metres a second, from the first shelf on.
    static constexpr float kBubbleSeconds = 0.3f; // The order's icon grows and shrinks over this.

    using StandCustomerState::StandCustomerState;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    // The shelf's turn at the shopper's place: one item, while the shopper is here and still wants some.
    void GetItem();
    int RequiredItemCount() const { return _requiredItemCount; }

private:
    void UpdateCountText() const;

    int _requiredItemCount = 1;
    bool _isFulfilled = false;
};

class OnBuyQueueState : public StandCustomerState {
public:
    static constexpr float kFrontWait = 0.5f;         // Seconds on the front slot before paying.
    static constexpr float kOnTargetDistance = 0.32f; // Squared metres.
    static constexpr float kStoppingDistance = 0.4f;  // Metres.

    using StandCustomerState::StandCustomerState;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    bool isOnTarget = false;

private:
    // False while the queue is full: the shopper waits where it is until a slot frees.
    bool TakeSlot();

    float _timer = 0;
    float _savedStoppingDistance = 0;
};

class OnCrundaSellingStandState : public StandCustomerState {
public:
    static constexpr float kCooldown = 0.3f;    // Seconds at the cashier before the box comes.
    static constexpr float kStepSeconds = 0.2f; // Between the steps of packing.
    static constexpr float kBoxGrowSeconds = 0.2f;

    // Raised with the shopper as it leaves the cashier.
    static Event<StandCustomer&>& onOrderComplete();

    using StandCustomerState::StandCustomerState;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    bool IsFillingBox() const { return _isFillingBox; }

private:
    // Runs on the shopper, so that it ends with it and with the states the shopper owns.
    Routine FillBox();
    void DropMoney(const ResourceItem& item);

    float _timer = 0;
    bool _isFillingBox = false;
};

class OnCrundaGoToExitState : public CustomerExitState<StandCustomerDataPool> {
public:
    using CustomerExitState::CustomerExitState;

protected:
    Vec3 ExitPoint() const override;
    void Leave() override; // The box goes back to its pool with the shopper.
};

} // namespace Game
