// The looks a spawner dresses its customers in. Each look has its own pool, which keeps as many copies as that look
// ever had out at once: drawn freely, every look in turn would now and then have many out, and the pools would go on
// growing. The least worn look comes next, so that each pool holds about its share of the customers.
#pragma once

#include "engine/content/template.h"
#include "game/prelude.h"

#include <unordered_map>
#include <vector>

namespace Game {

class CustomerLooks {
public:
    std::vector<Template<>> templates; // None: the spawner's one default customer.

    // What the next customer is made from: a least worn look, or `fallback` without looks. `Wear` it once spawned.
    const ObjectTemplate& Next(const Template<>& fallback);
    void Wear(const Object& customer); // The look that `Next` last chose.
    void TakeOff(const Object& customer);
    void Clear() { _lookOfCustomer.clear(); }

    // Of `lookCount` looks, where `looksOut` holds the look of each customer out now, a look that the fewest wear,
    // drawn at random among those.
    static std::size_t LeastWornLook(std::size_t lookCount, const std::vector<std::size_t>& looksOut);

private:
    std::unordered_map<int, std::size_t> _lookOfCustomer; // By the customer's object id.
    std::size_t _nextLook = 0;
};

} // namespace Game
