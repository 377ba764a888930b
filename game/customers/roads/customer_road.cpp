/*
 * Holds one road's capacity, crowd state and spawn timer. OnCreate finds the spline, OnStart
 * settles the capacity from it, and a spawning road then runs a routine that keeps asking the road
 * manager for walkers. The state is worked out from the walker count on each request.
 */
#include "game/customers/roads/customer_road.h"

#include "engine/content/fields.h"
#include "engine/scene/random.h"
#include "engine/splines/spline.h"
#include "game/customers/roads/road_controller.h"
#include "game/customers/roads/road_manager.h"

#include <cmath>

namespace Game {

void CustomerRoad::Describe(Fields& fields) {
    fields("isSpawner", isSpawner)("spawnRandomly", spawnRandomly)("min", min)("max", max);
    fields("walkerTemplates", walkerTemplates)("autoConfigMaxCustomerCount", autoConfigMaxCustomerCount);
    fields("maxCustomerCount", maxCustomerCount)("spawnTime", spawnTime)("delayTime", delayTime);
    fields("connectedRoads", connectedRoads)("isBridge", isBridge)("isLastRoad", isLastRoad);
    fields.Status("currentCustomerCount", currentCustomerCount).Status("roadState", _roadState);
    if (isSpawner && walkerTemplates.empty())
        fields.Fail("a spawning road needs walkerTemplates");
}

RoadState CustomerRoad::CurrentRoadState() {
    // Capacity is tested first, so a road with room for none counts as Full even with no walkers
    // on it.
    if (IsAtCapacity())
        _roadState = RoadState::Full;
    else
        _roadState = currentCustomerCount <= 0 ? RoadState::Empty : RoadState::Idle;
    return _roadState;
}

void CustomerRoad::ChangeSpawnTime() {
    if (spawnRandomly)
        spawnTime = Random::Range(min, max);
}

void CustomerRoad::OnCreate() {
    _spline = GetObject().Get<Spline>();
    SetRoadState();
}

// With the automatic capacity, a spline of length 10 and a follow distance of 3 give floor(3.33) +
// 1, so 4 walkers.
void CustomerRoad::OnStart() {
    const Ref<RoadManager> manager = RoadManager::Instance();
    if (!_spline || !manager)
        throw std::runtime_error(
            fmt::format("{}: a road needs a spline on its object and a road manager in the scene", GetObject().Path()));
    // Room for one walker at every gap along the road, and one at its end.
    if (autoConfigMaxCustomerCount && manager->maxFollowDistance > 0)
        maxCustomerCount = static_cast<int>(std::floor(_spline->Length() / manager->maxFollowDistance)) + 1;
    if (isSpawner) {
        ChangeSpawnTime();
        Start(SpawnWalkers());
    }
}

Routine CustomerRoad::SpawnWalkers() {
    // The delay comes on top of the first spawn time: with the defaults, the first request is made
    // after 3 seconds.
    co_await Seconds(delayTime);
    for (;;) {
        // Drawn again each round so that random gaps vary; otherwise spawnTime stays as set.
        ChangeSpawnTime();
        co_await Seconds(spawnTime);
        RoadManager::Instance()->CreateCustomer(*this);
    }
}

} // namespace Game
