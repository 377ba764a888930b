// The records a café-worker test needs: the currencies it handles, the café worker's kind and its hire zone.
#pragma once

#include <string_view>

namespace Testing {

inline constexpr std::string_view kCafeWorkerReferences =
    R"({ "type": "IdleReferences", "moneyCurrency": "currencies/money",
    "ticketCurrency": "currencies/ticket", "diamondCurrency": "currencies/diamond", "keyCurrency": "currencies/key",
    "currencies": ["currencies/money", "currencies/ticket", "currencies/diamond", "currencies/key",
                   "currencies/chocolate", "currencies/milkshake", "currencies/garbage"],
    "characters": ["economy/melvra#cafe_worker"], "zones": ["workers/hire_zones#cafe_worker"] })";

} // namespace Testing
