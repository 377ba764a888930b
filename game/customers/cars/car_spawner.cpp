/*
 * Fills the lane with cars, ticks them and replaces those that have left. StartSpawn runs a
 * routine that sends the first cars, and after that RemoveCustomer keeps the number up by spawning
 * one for each it takes away. Each car holds a slot of the queue handler by its queueIndex, which
 * UpdateQueueOrder passes forward as cars leave. DestroyCustomers empties the lane and allows a
 * new start.
 */
#include "game/customers/cars/car_spawner.h"

#include "engine/content/fields.h"
#include "engine/models/model_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/pool.h"
#include "engine/scene/random.h"
#include "framework/idle/storages/storage.h"
#include "game/customers/cars/car_customer.h"
#include "game/customers/clock_pick.h"
#include "game/customers/queue_handler.h"
#include "game/world/naming/unique_name.h"
#include "game/world/stands/selling_stand.h"

#include <algorithm>

namespace Game {

void CarSpawner::Describe(Fields& fields) {
    fields("carCount", carCount)("longestPause", longestPause)("mostProducts", mostProducts);
    fields("carPaints", carPaints).Required("queueHandler", queueHandler).Required("carTemplate", carTemplate);
    fields.Required("sellingStand", sellingStand).Required("customerInputStorage", customerInputStorage);
    fields.Required("customerOutputStorage", customerOutputStorage).Required("exitPoints", exitPoints);
    fields.Status("activeCustomers", static_cast<int>(activeCustomers.size()));
}

void CarSpawner::StartSpawn() {
    // The flag stays set after the last of the first cars, so repeated calls send no second batch
    // until DestroyCustomers clears it.
    if (_isSpawning || !GetObject().IsActive())
        return;
    _isSpawning = true;
    Start(SpawnCars());
}

Routine CarSpawner::SpawnCars() {
    for (int car = 0; car < carCount; ++car) {
        // Spawned before the pause, so the first car comes at once. With a longestPause of 3, one
        // second is always waited, a second one needs a draw of 1 or 2, and a third needs a 2.
        SpawnCustomer();
        // The clock is read afresh before each second, so shorter pauses come more often than longer ones.
        for (int waited = 0; waited <= ClockMillisecondModulo(longestPause); ++waited)
            co_await Seconds(1);
    }
}

void CarSpawner::SpawnCustomer() {
    const Vec3 end = queueHandler->GetQueueEndPosition();
    const Vec3 towardFront = Flat(queueHandler->GetObject().Position() - end);
    // If the lane's end lies at the handler itself there is no direction to face, so the handler's
    // rotation is used.
    const Quat facing =
        glm::dot(towardFront, towardFront) > 0 ? Facing(towardFront) : queueHandler->GetObject().Rotation();
    CarCustomer& car = Pool::Spawn(carTemplate, end, facing);
    NameCopy(car.GetObject(), carTemplate.Source());
    if (ModelRenderer* body = car.CarMeshRenderer(); body && !carPaints.empty())
        body->SetColor("paint", Random::Pick(carPaints));
    CarDataPool& pool = car.carDataPool;
    // A reused car may have been put back while it stood at the window with its bubble open.
    pool.customerBackgroundImage->SetActive(false);
    activeCustomers.emplace_back(car);
    pool.carSpawner = *this;
    pool.moneyOutputStorage = customerOutputStorage;
    pool.sellingStand = sellingStand;
    pool.milkshakeInputStorage = customerInputStorage;
    pool.queueData = queueHandler->GetFrontPosition(pool.queueIndex, true);
    // Comes last, since the queue state steers by queueData and queueIndex. It also takes a reused
    // car out of the state it was retired in.
    car.StateMachine().SetState(CarStateMachine::OnQueueStateKey);
}

// A car that leaves or buys may change the list, so the cars of this frame are ticked from a copy.
void CarSpawner::OnUpdate() {
    const std::vector<Ref<CarCustomer>> cars = activeCustomers;
    for (const Ref<CarCustomer>& car : cars)
        if (car && car->GetObject().IsActive())
            car->CustomerUpdate();
}

// The cars behind move up as soon as the front car starts to drive off.
void CarSpawner::UpdateQueueOrder(CarCustomer& leftCustomer) {
    // Free the leaver's slot first, so that the next car can have it. With cars in slots 0, 1 and
    // 2, the car in 1 gives up its slot and takes 0, then the car in 2 takes 1. This relies on the
    // list being in spawn order.
    queueHandler->SetQueuePositionOccupancy(leftCustomer.carDataPool.queueIndex, false);
    for (const Ref<CarCustomer>& car : activeCustomers) {
        if (!car || car->currentState != CarStateMachine::OnQueueStateKey)
            continue;
        CarDataPool& pool = car->carDataPool;
        queueHandler->SetQueuePositionOccupancy(pool.queueIndex, false);
        pool.queueData = queueHandler->GetFrontPosition(pool.queueIndex, true);
    }
}

void CarSpawner::RemoveCustomer(CarCustomer& customer) {
    // Taken off the list before it goes back to the pool, because SpawnCustomer may get the same
    // car again and add it anew.
    std::erase_if(activeCustomers, [&](const Ref<CarCustomer>& car) { return car.Get() == &customer; });
    Pool::Despawn(customer);
    SpawnCustomer();
}

void CarSpawner::DestroyCustomers() {
    for (auto car = activeCustomers.rbegin(); car != activeCustomers.rend(); ++car)
        if (*car)
            Pool::Despawn(**car);
    activeCustomers.clear();
    // Slots left taken would send the next cars to the world's origin.
    for (int slot = 0; slot < queueHandler->QueueLenght(); ++slot)
        queueHandler->SetQueuePositionOccupancy(slot, false);
    _isSpawning = false;
}

std::vector<Vec3> CarSpawner::ExitRoute() const {
    std::vector<Vec3> route;
    // Unset points are skipped, so the route can be empty, and the exit state has to allow for
    // that.
    for (const Ref<Object>& point : exitPoints)
        if (point)
            route.push_back(point->Position());
    return route;
}

} // namespace Game
