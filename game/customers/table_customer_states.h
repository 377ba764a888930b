// The states of a table guest, in the order of its visit: queueing, buying, walking to a chair, sitting, leaving.
// The side roads of its visit are in `table_customer_side_states.h`.
#pragma once

#include "framework/idle/items/resource_item.h"
#include "game/customers/emote_controller.h"
#include "game/customers/table_customer.h"

namespace Game {

using TableCustomerState = CustomerState<TableCustomerDataPool>;

class OnTableQueueState : public TableCustomerState {
public:
    static constexpr float kFrontWait = 0.15f;        // Seconds on the front slot before buying.
    static constexpr float kOnTargetDistance = 0.16f; // Squared metres.

    using TableCustomerState::TableCustomerState;
    void OnEnter() override;
    void OnUpdate() override;

    bool isOnTarget = false;

private:
    float _timer = 0;
    Vec3 _facingTarget{0};
};

class OnTableSellingStandState : public TableCustomerState {
public:
    static constexpr float kCooldown = 0.15f; // Seconds between two items.
    static constexpr float kLeaveDelay = 0.3f;

    static Event<>& onSellingStand();
    // The guest has all it wanted: it sets off for a chair a moment later.
    static void HeadForTableSoon(TableCustomer& served);

    using TableCustomerState::TableCustomerState;
    void OnEnter() override;
    void OnUpdate() override;

    int requiredChocolateCount = 1;

protected:
    // How many items the guest wants, asked once as it reaches the counter; and what it pays for one.
    virtual int RequestOrderAmount();
    virtual void DropMoney(const ResourceItem& item);

private:
    void UpdateCountText() const;

    float _timer = 0;
};

class OnGoToTableState : public TableCustomerState {
public:
    static constexpr float kWalkLimit = 10;      // Seconds before the guest is put on its chair.
    static constexpr float kArrivalDistance = 1; // Squared metres.

    static Event<>& onNoSellingStand();      // No free chair was found.
    static Event<>& onCustomerGoesToTable(); // A guest leaves the counter, chair or not.

    using TableCustomerState::TableCustomerState;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

protected:
    virtual float WalkLimit() const { return kWalkLimit; }
    bool IsTargetSet() const { return _isTargetSet; }

private:
    bool FindChair();
    void ClaimSeat(Chair& chair, bool isRetry);
    void RetryChair();

    bool _isTargetSet = false;
    Vec3 _target{0};
    float _timer = 0;
};

class OnTableState : public TableCustomerState {
public:
    static constexpr float kFirstEmote = 3;     // Seconds.
    static constexpr float kEmotePause = 5;     // Seconds, and up to two more:
    static constexpr int kEmotePauseSpread = 3; // the clock's millisecond modulo this.

    explicit OnTableState(TableCustomerDataPool& pool);
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    void ArmSeatMotion();

    EmoteController _emoteController;
    float _timer = 0;
};

class OnGoToExitState : public CustomerExitState<TableCustomerDataPool> {
public:
    using CustomerExitState::CustomerExitState;

protected:
    Vec3 ExitPoint() const override;
    void Leave() override;
};

} // namespace Game
