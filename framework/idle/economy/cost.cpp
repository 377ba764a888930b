/*
 * Reads a price, copies it and measures how far it is paid. The price and the paid counters are
 * kept apart: copying touches just the price, and `Unpaid` relies on that.
 */
#include "framework/idle/economy/cost.h"

#include "engine/content/fields.h"
#include "framework/core/utilities/arithmetic.h"
#include "framework/idle/economy/currency.h"

#include <fmt/format.h>

namespace VornikStudio {

void Cost::Describe(Fields& fields) {
    fields("isFibonacciIncrement", isFibonacciIncrement)("costType", costType)("currency", currency);
    fields("amount", amount)("rewardAmount", rewardAmount)("ticketAmount", ticketAmount);
    fields.Status("paidAmount", paidAmount);
    if (amount < 0 || rewardAmount < 0 || ticketAmount < 0)
        fields.Fail("a price cannot be negative");
}

Cost Cost::Unpaid() const {
    // A new `Cost` starts with zero counters, and `CopyFrom` leaves them so.
    Cost unpaid;
    unpaid.CopyFrom(*this);
    return unpaid;
}

void Cost::CopyFrom(const Cost& other) {
    isFibonacciIncrement = other.isFibonacciIncrement;
    costType = other.costType;
    currency = other.currency;
    amount = other.amount;
    rewardAmount = other.rewardAmount;
    ticketAmount = other.ticketAmount;
}

float Cost::PaidShare() const {
    // Testing for fully paid first also catches a price of 0, which would otherwise divide by
    // zero, and caps overpayment at 1. Paying 30 of 120 gives 0.25.
    return paidAmount >= amount ? 1 : static_cast<float>(paidAmount) / static_cast<float>(amount);
}

int Cost::Fib(int multiplier) const {
    // Any fraction is cut off, and as a float an amount above 16,777,216 may lose its last digits.
    return static_cast<int>(Fibonacci::Simple(static_cast<float>(amount), static_cast<float>(multiplier)));
}

std::string Cost::ToString() const {
    return fmt::format("currency: Paid {} in amount of {}, remaining {}", paidAmount, amount, RemainingAmount());
}

} // namespace VornikStudio
