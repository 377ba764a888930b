// Keeps the walkers of every road in order, front first, and moves them between roads. Each road's walkers follow
// the one ahead of them; at a road's end a walker goes on to the connected road with the fewest walkers.
#pragma once

#include "framework/core/singleton.h"
#include "game/prelude.h"

#include <map>

namespace Engine {
class Spline;
}

namespace Game {

class CustomerRoad;
class RoadController;

// A point of a road's spline where walkers stop.
struct RoadStopPoint {
    Ref<CustomerRoad> road;
    int point = 0;

    void Describe(Fields& fields);
};

class RoadManager : public Singleton<RoadManager> {
public:
    float maxFollowDistance = 0.2f; // World units between walkers.
    std::vector<RoadStopPoint> stoppingCPs;
    std::vector<Ref<CustomerRoad>> customerRoads;

    void Describe(Fields& fields) override;

    void CreateCustomer(CustomerRoad& road);
    void EnqueueCustomer(RoadController& walker, CustomerRoad& road);
    void DequequeCustomer(RoadController& walker, CustomerRoad& road);
    CustomerRoad* FindCustomerRoadWithSpline(const Spline* spline) const;
    bool ControlCp(const Spline* spline, int point) const;
    // The road to go on to from the end of `road`, or none; `isPaused` tells whether none was found.
    CustomerRoad* TryGetEmptySpline(CustomerRoad& road, bool& isPaused) const;

    const std::vector<Ref<RoadController>>& WalkersOn(const CustomerRoad& road) const;

private:
    void OnCreate() override;

    std::map<CustomerRoad*, std::vector<Ref<RoadController>>, std::less<>> _walkers;
};

} // namespace Game
