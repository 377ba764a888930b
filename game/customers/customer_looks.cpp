/*
 * Next picks a look and remembers its index, Wear books that index under the customer's object id,
 * and TakeOff drops the booking. The counts are taken afresh from the bookings each time, so a
 * customer that is never taken off goes on weighing against its look.
 */
#include "game/customers/customer_looks.h"

#include "engine/scene/object.h"
#include "engine/scene/random.h"

#include <algorithm>

namespace Game {

const ObjectTemplate& CustomerLooks::Next(const Template<>& fallback) {
    if (templates.empty())
        return fallback.Source();
    std::vector<std::size_t> looksOut;
    looksOut.reserve(_lookOfCustomer.size());
    for (const auto& [customer, look] : _lookOfCustomer)
        looksOut.push_back(look);
    // Kept so that Wear books the very look handed out here.
    _nextLook = LeastWornLook(templates.size(), looksOut);
    return templates[_nextLook].Source();
}

void CustomerLooks::Wear(const Object& customer) {
    if (!templates.empty())
        _lookOfCustomer[customer.Id()] = _nextLook;
}

void CustomerLooks::TakeOff(const Object& customer) {
    _lookOfCustomer.erase(customer.Id());
}

// With three looks and looksOut 0, 0, 2 the counts are 2, 0, 1, so look 1 is the only candidate.
std::size_t CustomerLooks::LeastWornLook(std::size_t lookCount, const std::vector<std::size_t>& looksOut) {
    std::vector<int> worn(lookCount, 0);
    for (const std::size_t look : looksOut)
        if (look < lookCount)
            ++worn[look];
    // The minimum of an empty range is undefined, hence the separate case for no looks.
    const int fewest = lookCount == 0 ? 0 : std::ranges::min(worn);
    std::vector<std::size_t> least;
    for (std::size_t look = 0; look < lookCount; ++look)
        if (worn[look] == fewest)
            least.push_back(look);
    return least.empty() ? 0 : Random::Pick(least);
}

} // namespace Game
