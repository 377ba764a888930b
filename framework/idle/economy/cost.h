// A price and how much of it has been paid. Content sets the price; only play writes, and only saves hold, the rest.
#pragma once

#include "engine/base/enum_names.h"
#include "engine/base/ref.h"
#include "framework/core/remote/cost_type.h"

#include <string>

namespace VornikStudio {

class Currency;

struct Cost {
    bool isFibonacciIncrement = false;
    CostType costType = CostType::Currency;
    Ref<Currency> currency;
    int amount = 0;
    int rewardAmount = 0; // Rewarded ads to watch.
    int ticketAmount = 0;

    int paidAmount = 0;
    int paidRewardAmount = 0;
    int paidTicketAmount = 0;

    void Describe(Fields& fields);

    Cost Unpaid() const;              // The same price with nothing paid.
    void CopyFrom(const Cost& other); // Takes the other's price and keeps what was paid here.

    int RemainingAmount() const { return amount - paidAmount; }
    int RemainingRewardAmount() const { return rewardAmount - paidRewardAmount; }
    int RemainingTicketAmount() const { return ticketAmount - paidTicketAmount; }
    float PaidShare() const; // 0 to 1; a price of nothing counts as paid.
    int Fib(int multiplier) const;
    std::string ToString() const;
};

} // namespace VornikStudio
