// How many items a spawner's customers ask for, by kind. The designer gives one range a kind; the first three orders
// of a land visit are of one item each, so that a new player meets easy customers first.
#pragma once

#include "engine/content/fields.h"
#include "game/prelude.h"
#include "game/world/stands/sold_item_type.h"

#include <map>
#include <vector>

namespace Game {

struct RequestedAmount {
    int minAmount = 1;
    int maxAmount = 2; // Excluded.

    void Describe(Fields& fields) { fields("minAmount", minAmount)("maxAmount", maxAmount); }
};

struct RequestTypeAmount {
    SoldItemType soldItemType = SoldItemType::Melvra;
    RequestedAmount requestedAmount;

    void Describe(Fields& fields) { fields("soldItemType", soldItemType)("requestedAmount", requestedAmount); }
};

class CustomerOrderHandler {
public:
    static constexpr int kEasyOrders = 3;

    std::vector<RequestTypeAmount> requestTypeAmounts;
    int vipOrderCount = 3;

    void Describe(Fields& fields) { fields("requestTypeAmounts", requestTypeAmounts)("vipOrderCount", vipOrderCount); }

    // Once, by the owning spawner. Two rows of one kind are a mistake of the designer's.
    void SetReferences();
    // A kind without a row is a mistake too, whatever the order's number.
    int RequestOrderAmount(SoldItemType soldItemType);
    int RequestVipOrderAmount() const { return vipOrderCount; }

    int OrderCount() const { return _orderCount; }

private:
    std::map<SoldItemType, RequestedAmount> _randomRanges;
    int _orderCount = 0; // Of the easy first orders; lives as long as the spawner.
};

} // namespace Game
