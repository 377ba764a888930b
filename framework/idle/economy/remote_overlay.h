// Reshapes the economy's prices and levels from the remote configuration, once at start, after the items' own prices.
// An entry that makes no sense ends the overlay of its record alone, with a warning; what came before it stays.
#pragma once

#include "framework/idle/economy/idle_data.h"

namespace VornikStudio::RemoteOverlay {

void Apply(BuildingPersistData& record);
void Apply(CharacterPersistData& record, const IdleData& state); // Its mutual kinds take copies of its lines.
void Apply(FeaturePersistData& record);
void Apply(ZoneData& zone);

} // namespace VornikStudio::RemoteOverlay
