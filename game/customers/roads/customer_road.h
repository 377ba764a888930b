// One road of background walkers: a spline that walkers follow from its start to its end, where they go on to the
// least crowded of its connected roads, or vanish if it is a last road. A spawning road creates walkers on a timer,
// up to its capacity. Roads, their links and their walkers are laid out in scenes; `RoadManager` keeps the order.
#pragma once

#include "engine/base/enum_names.h"
#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Engine {
class Spline;
}

namespace Game {

class RoadController;

enum class RoadState { Full, Idle, Empty };
ENGINE_ENUM_NAMES(RoadState, Full, Idle, Empty)

class CustomerRoad : public Component {
public:
    bool isSpawner = false;
    bool spawnRandomly = false;
    float min = 1; // Seconds between spawns when drawn at random.
    float max = 3;
    std::vector<Template<RoadController>> walkerTemplates; // Each walker is one of them, drawn at random.
    bool autoConfigMaxCustomerCount = true;                // From the spline's length and the walkers' gap.
    int maxCustomerCount = 0;
    float spawnTime = 1.5f; // Seconds.
    float delayTime = 1.5f; // Seconds before the first spawn.
    std::vector<Ref<CustomerRoad>> connectedRoads;
    int currentCustomerCount = 0;
    bool isBridge = false;   // Taken only when a road behind it has room for the walker too.
    bool isLastRoad = false; // Walkers that reach its end are gone.

    void Describe(Fields& fields) override;

    RoadState CurrentRoadState();
    void SetRoadState() { CurrentRoadState(); }
    bool IsAtCapacity() const { return currentCustomerCount >= maxCustomerCount; }
    void ChangeSpawnTime();

    Spline* GetSpline() const { return _spline.Get(); }

private:
    void OnCreate() override;
    void OnStart() override;
    Routine SpawnWalkers();

    Ref<Spline> _spline;
    RoadState _roadState = RoadState::Empty;
};

} // namespace Game
