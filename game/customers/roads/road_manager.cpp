/*
 * Each road's walkers form a chain that this code builds and takes apart: a list with the front
 * walker first, the road's customer count, and each walker's link to the one ahead. A walker
 * enters a road at the back through `EnqueueCustomer` and leaves it through `DequequeCustomer`;
 * these two change list, count and links together. `TryGetEmptySpline` only chooses the next road,
 * and the caller does the move.
 */
#include "game/customers/roads/road_manager.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/random.h"
#include "engine/splines/spline_follower.h"
#include "game/customers/roads/customer_road.h"
#include "game/customers/roads/road_controller.h"

#include <algorithm>
#include <limits>

namespace Game {

void RoadStopPoint::Describe(Fields& fields) {
    fields.Required("road", road)("point", point);
}

void RoadManager::Describe(Fields& fields) {
    fields("maxFollowDistance", maxFollowDistance)("stoppingCPs", stoppingCPs)("customerRoads", customerRoads);
    if (maxFollowDistance <= 0)
        fields.Fail("maxFollowDistance must be above 0, or no road can work out its capacity");
}

void RoadManager::OnCreate() {
    Singleton::OnCreate();
    for (const Ref<CustomerRoad>& road : customerRoads)
        if (road)
            _walkers[road.Get()] = {};
}

// A road without an entry gets a shared empty list, so asking never adds one. The reference is to
// the live list, which changes as walkers come and go.
const std::vector<Ref<RoadController>>& RoadManager::WalkersOn(const CustomerRoad& road) const {
    static const std::vector<Ref<RoadController>> kNone;
    const auto found = _walkers.find(&road);
    return found == _walkers.end() ? kNone : found->second;
}

// Room is checked before the walker is made, because `EnqueueCustomer` returns silently on a full
// road and would leave the new walker without a road.
void RoadManager::CreateCustomer(CustomerRoad& road) {
    if (road.CurrentRoadState() == RoadState::Full || road.walkerTemplates.empty())
        return;
    RoadController& walker = Random::Pick(road.walkerTemplates).Instantiate();
    walker.maxFollowDistance = maxFollowDistance;
    EnqueueCustomer(walker, road);
}

void RoadManager::EnqueueCustomer(RoadController& walker, CustomerRoad& road) {
    if (road.CurrentRoadState() == RoadState::Full)
        return;
    std::vector<Ref<RoadController>>& walkers = _walkers[&road];
    // Read before the walker is added; afterwards `back()` would be the walker itself and it would
    // follow itself.
    walker.roadControllerInFront = walkers.empty() ? Ref<RoadController>() : walkers.back();
    walkers.emplace_back(walker);
    ++road.currentCustomerCount;
    walker.Follower().SetSpline(road.GetSpline());
}

void RoadManager::DequequeCustomer(RoadController& walker, CustomerRoad& road) {
    std::vector<Ref<RoadController>>& walkers = _walkers[&road];
    const auto found = std::ranges::find(walkers, &walker, [](const Ref<RoadController>& each) { return each.Get(); });
    // A walker that is not on this road changes nothing, so a second call cannot lower the count
    // twice.
    if (found == walkers.end())
        return;
    // The link of the walker behind is cleared before the erase, which invalidates `found`.
    if (std::next(found) != walkers.end())
        (*std::next(found))->roadControllerInFront = {};
    walkers.erase(found);
    --road.currentCustomerCount;
}

// Searches the roads that have a list, including one that got it from `EnqueueCustomer` without
// being in `customerRoads`.
CustomerRoad* RoadManager::FindCustomerRoadWithSpline(const Spline* spline) const {
    for (const auto& [road, walkers] : _walkers)
        if (road->GetSpline() == spline)
            return road;
    return nullptr;
}

bool RoadManager::ControlCp(const Spline* spline, int point) const {
    return std::ranges::any_of(stoppingCPs, [&](const RoadStopPoint& stop) {
        return stop.road && stop.road->GetSpline() == spline && stop.point == point;
    });
}

// Ties go to the earlier road, since only a strictly smaller count replaces the best.
CustomerRoad* RoadManager::TryGetEmptySpline(CustomerRoad& road, bool& isPaused) const {
    int best = std::numeric_limits<int>::max();
    CustomerRoad* choice = nullptr;
    for (const Ref<CustomerRoad>& connected : road.connectedRoads) {
        if (!connected || connected->CurrentRoadState() == RoadState::Full)
            continue;
        if (!connected->GetObject().IsActive())
            continue;
        if (!connected->isBridge) {
            if (connected->currentCustomerCount < best) {
                best = connected->currentCustomerCount;
                choice = connected.Get();
            }
            continue;
        }
        // A bridge is only worth taking if a road behind it can hold the walker as well.
        for (const Ref<CustomerRoad>& beyond : connected->connectedRoads) {
            // The 1 is the walker itself. With 2 on the bridge and 3 beyond, the crowd is 6: it
            // fits a road for 6 but not one for 5. That 6 then competes with the plain counts of
            // roads that are no bridge, so one with 5 walkers wins.
            const int crowd = connected->currentCustomerCount + beyond->currentCustomerCount + 1;
            if (crowd <= beyond->maxCustomerCount && crowd < best) {
                best = crowd;
                choice = connected.Get();
            }
        }
    }
    isPaused = choice == nullptr;
    return choice;
}

} // namespace Game
