/*
 * Starts the spawn routine on enabling, provided there is a table manager.
 */
#include "game/customers/plommi_table_customer_spawner.h"

namespace Game {

void PlommiTableCustomerSpawner::OnEnable() {
    if (HasTableManager())
        Start(SpawnRoutine());
}

} // namespace Game
