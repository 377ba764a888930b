// Lends a land's upgrade list word of the land being left and of the player's level. Zone hires and what a waiting
// worker's hire zone already holds reach the list from the worker manager itself.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Game {

// For as long as `land` lives.
void ConnectUpgradeList(Component& land);

} // namespace Game
