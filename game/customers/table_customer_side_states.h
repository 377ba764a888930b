// The side roads of a table guest's visit: pushed out of the queue by a VIP, watching the VIP go by, and asleep at the
// table until the player wakes it.
#pragma once

#include "game/customers/table_customer_states.h"

namespace Game {

class OnTakeHit : public TableCustomerState {
public:
    static constexpr float kPushDistance = 2.5f;

    using TableCustomerState::TableCustomerState;
    void OnEnter() override;
    void OnUpdate() override;

    Ref<Object> pushTransform; // The VIP who pushes.

private:
    Vec3 _target{0};
};

class OnEarlyQueueLeft : public TableCustomerState {
public:
    using TableCustomerState::TableCustomerState;
    void OnUpdate() override;
    void SetLookTarget(Object& vip) { _lookTarget = vip; }

private:
    Ref<Object> _lookTarget;
};

class OnSleepingState : public TableCustomerState {
public:
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr std::string_view kSleepingState = "SleepingSitting";

    using TableCustomerState::TableCustomerState;
    void OnEnter() override;
    void OnExit() override;
};

} // namespace Game
