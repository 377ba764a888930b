// The second land's table guests. Its counter's guests start coming each time the spawner's object is shown, even if
// a spawn round was cut short when the object was last hidden: a hidden object's routines end, and the round's flag
// would otherwise keep the queue empty for good.
#pragma once

#include "game/customers/table_customer_spawner.h"

namespace Game {

class PlommiTableCustomerSpawner : public TableCustomerSpawner {
protected:
    void OnEnable() override;
};

} // namespace Game
