// The state machine that every walking customer runs on. Its keys are shared by all kinds of customer, so that a
// table, a shop or a VIP can send any customer into a state that another kind registered. Each customer fills the
// table of states itself, once, when its pooled object is created.
#pragma once

#include "framework/core/states/state_machine.h"
#include "game/prelude.h"

namespace Game {

class CustomerStateMachine : public OwnerFilledStateMachine {
public:
    // Matched exactly, case and all.
    static constexpr std::string_view OnQueueStateKey = "OnQueue";
    static constexpr std::string_view OnSellingStandStateKey = "OnSellingStand";
    static constexpr std::string_view OnGoToTableStateKey = "OnGoToTable";
    static constexpr std::string_view OnTableStateKey = "OnTable";
    static constexpr std::string_view OnGoToExitStateKey = "OnGoToExit";
    static constexpr std::string_view OnTakeHit = "OnTakeHit";
    static constexpr std::string_view OnEarlyQueueLeft = "OnEarlyQueueLeft";
    static constexpr std::string_view OnSleepingState = "OnSleepingState";
    static constexpr std::string_view OnGoToRewardStateKey = "OnGoToReward";
    static constexpr std::string_view OnGoToFinishRewardKey = "OnToFinishReward";
    static constexpr std::string_view OnRewardStateKey = "OnRewardState";
    static constexpr std::string_view OnSlapCustomer = "OnSlapCustomer";
    static constexpr std::string_view OnGoToRewardAfterCar = "onGoToRewardAfterCar";
    static constexpr std::string_view OnGoToProductStand = "OnGoToProductStand";
    static constexpr std::string_view OnProductStand = "OnProductStand";
};

} // namespace Game
