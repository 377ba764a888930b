// Buildings brought up outside a land, in the land's own order.
#pragma once

#include "framework/idle/buildings/building.h"

#include <initializer_list>

namespace Testing {

// Every building finds its parts, then every one reads its save, then every one starts: so a building that looks at
// another's parts as it starts finds them ready, as it does in the land.
inline void StartBuildings(std::initializer_list<VornikStudio::Building*> buildings) {
    for (VornikStudio::Building* building : buildings)
        building->SetReferences();
    for (VornikStudio::Building* building : buildings)
        building->LoadData();
    for (VornikStudio::Building* building : buildings)
        building->Initialize();
}

} // namespace Testing
