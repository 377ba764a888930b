// What a stand needs of the spawner that sends it customers; the customers' own code implements it.
#pragma once

#include "game/prelude.h"

namespace VornikStudio {
class Character;
}

namespace Game {

class ICustomerSpawner {
public:
    virtual ~ICustomerSpawner() = default;

    virtual void StartSpawn() = 0;       // Unless it spawns already or its object is inactive.
    virtual void DestroyCustomers() = 0; // Clears their stacks and removes them from the scene.
    virtual Event<Character&>& OnCustomerSpawned() = 0;
};

} // namespace Game
