// Lends a land's upgrade list what it needs of the land: what the waiting workers' hire zones already hold, word of
// every hire made on a zone, and of the land being left.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace VornikStudio {
class CharacterItem;
}

namespace Game {

class WorkerManager;

// For as long as `land` lives. `workers` may be null, in a land that has no zone workers.
void ConnectUpgradeList(Component& land, WorkerManager* workers);

// What has been paid into the hire zone of a worker of `kind` that still waits behind it; the last of them counts.
int PaidIntoHireZone(const WorkerManager& workers, const CharacterItem& kind);

} // namespace Game
