// The table VIP who arrives by car: it starts its visit in the front seat of the land's VIP car, jumps out beside the
// bay once the car has parked, and from there on is a table VIP like any other. The car drives off a while later.
#pragma once

#include "game/customers/vip/table_vip_customer.h"

namespace Game {

class VipCar;

class RichTableVipCustomer : public TableVipCustomer {
public:
    Ref<VipCar> vipCar; // The states use the land's car, whatever this says.

    void Describe(Fields& fields) override;

protected:
    void InitializeStateMachine(CustomerStateMachine& machine) override;
};

class RidingCarState : public CustomerState<VipCustomerDataPool> {
public:
    static constexpr std::string_view kGetOutClip = "Armature_CarDrivingJumpFinal";
    static constexpr std::string_view kSittingState = "sitting";
    static constexpr std::string_view kGetOutState = "carDriving";
    static constexpr std::string_view kWalkingState = "Default-Movement";
    static constexpr float kJumpDelay = 1.5f;  // Seconds into the get-out clip, which the jump ends with.
    static constexpr float kTurnDelay = 1.2f;  // And the turn toward the bay's way out.
    static constexpr float kLandingSearch = 3; // Metres around the landing point in which the floor is looked for.

    using CustomerState::CustomerState;
    void OnEnter() override;

    // The car has parked.
    void LeaveTheCar();

    float clipLenght = 2.5f;
};

} // namespace Game
