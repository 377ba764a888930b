/*
 * Sums up timings by percentile, reads memory figures from the process's status file and counts
 * what is active in the scenes.
 */
#include "benchmarks/land/figures.h"

#include "engine/scene/scenes.h"
#include "framework/idle/characters/character.h"
#include "framework/idle/items/resource_item.h"
#include "game/customers/cars/car_customer.h"
#include "game/customers/customer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace Bench {
namespace {

// Finds the line "field:" and turns its kilobytes into megabytes: "VmRSS: 204800 kB" gives 200.
// The colon must follow directly, so a longer name that starts the same doesn't match. The
// number's parsing skips the blanks before it and stops at the unit. Without such a line the
// result is 0.
double StatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
            return std::stod(line.substr(field.size() + 1)) / 1024;
    return 0;
}

template <class T>
int CountActive() {
    return static_cast<int>(Engine::FindAll<T>().size());
}

} // namespace

// Takes its own copy of the values, because finding the nth one reorders them.
double Percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    // The nearest rank, counted from 1, with no interpolation: of 30 values, a share of 0.5 picks
    // the 15th smallest and 0.99 the 30th, the largest. The clamp lets a share of 0 pick the
    // smallest.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    const auto nth = values.begin() + static_cast<std::ptrdiff_t>(std::clamp<std::size_t>(rank, 1, values.size()) - 1);
    std::ranges::nth_element(values, nth);
    return *nth;
}

double ResidentMegabytes() {
    return StatusMegabytes("VmRSS");
}

double PeakResidentMegabytes() {
    return StatusMegabytes("VmHWM");
}

Platform::Json CountPopulation() {
    const int guests = CountActive<Game::Customer>();
    const int cars = CountActive<Game::CarCustomer>();
    // Every character that is neither a guest nor a car: the player and the workers.
    const int characters = CountActive<VornikStudio::Character>();
    // The subtraction relies on guests and cars both being found as characters too, and on no car
    // being counted among the guests.
    return {{"guests", guests},
            {"cars", cars},
            {"playerAndWorkers", characters - guests - cars},
            {"items", CountActive<VornikStudio::ResourceItem>()},
            {"objects", Engine::ObjectCount()}};
}

} // namespace Bench
