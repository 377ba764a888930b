/*
 * SetReferences turns the designer's rows into a map by kind and has to run before the first
 * order, which looks its range up there.
 */
#include "game/customers/customer_order_handler.h"

#include "engine/scene/random.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Game {

void CustomerOrderHandler::SetReferences() {
    _randomRanges.clear();
    for (const RequestTypeAmount& row : requestTypeAmounts)
        if (!_randomRanges.emplace(row.soldItemType, row.requestedAmount).second)
            throw std::invalid_argument(
                fmt::format("requestTypeAmounts: a second row for {}", NameOf(row.soldItemType)));
}

int CustomerOrderHandler::RequestOrderAmount(SoldItemType soldItemType) {
    const auto found = _randomRanges.find(soldItemType);
    if (found == _randomRanges.end())
        throw std::invalid_argument(fmt::format("requestTypeAmounts: no row for {}", NameOf(soldItemType)));
    // One count serves all kinds together and stops at kEasyOrders.
    if (_orderCount < kEasyOrders) {
        ++_orderCount;
        return 1;
    }
    // The upper end is excluded: the default range of 1 and 2 gives 1.
    return Random::Range(found->second.minAmount, found->second.maxAmount);
}

} // namespace Game
