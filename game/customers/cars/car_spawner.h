// Keeps `carCount` cars coming through the drive-through's lane. It sits under the drive-through stand, whose pile
// the cars buy from and whose money pile they pay into. Once the stand is open it sends the cars in one to
// `longestPause` seconds apart; afterwards each car that leaves at the end of the way out is replaced at once at the
// end of the lane.
#pragma once

#include "engine/content/template.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "game/world/stands/customer_spawner.h"

namespace VornikStudio {
class InputStorage;
class OutputStorage;
} // namespace VornikStudio

namespace Game {

class CarCustomer;
class QueueHandler;
class SellingStand;

class CarSpawner : public Component, public ICustomerSpawner {
public:
    int carCount = 8;             // Cars sent at the start; each one leaving sends the next.
    int longestPause = 3;         // Seconds between the first cars: one to this many.
    int mostProducts = 3;         // Each car orders one to this many.
    std::vector<Color> carPaints; // One drawn at random for each car's body.
    Ref<QueueHandler> queueHandler;
    Template<CarCustomer> carTemplate;
    std::vector<Ref<CarCustomer>> activeCustomers; // In spawn order.
    Ref<SellingStand> sellingStand;
    Ref<InputStorage> customerInputStorage;
    Ref<OutputStorage> customerOutputStorage;
    std::vector<Ref<Object>> exitPoints; // The way out, in order.

    void Describe(Fields& fields) override;

    // The stand calls it once it is open, or when it starts open.
    void StartSpawn() override;
    void DestroyCustomers() override;
    Event<Character&>& OnCustomerSpawned() override { return _onCustomerSpawned; } // Cars never raise it.

    void RemoveCustomer(CarCustomer& customer);
    void UpdateQueueOrder(CarCustomer& leftCustomer);
    std::vector<Vec3> ExitRoute() const;

private:
    void OnUpdate() override;
    Routine SpawnCars();
    void SpawnCustomer();

    Event<Character&> _onCustomerSpawned;
    bool _isSpawning = false;
};

} // namespace Game
