#include "app/types/types.h"
#include "engine/content/type_registry.h"
#include "game/world/zones/availability_setter.h"
#include "game/world/zones/hire_zone.h"
#include "game/world/zones/reward_zone.h"
#include "game/world/zones/upgrade_zone.h"

namespace App {

void RegisterGameTypes([[maybe_unused]] Engine::TypeRegistry& types) {
    // Grouped by folder.
    types.Add<Game::AvailabilitySetter>();
    types.Add<Game::GenericDropZone>();
    types.Add<Game::MoneyDropZone>();
    types.Add<Game::WorkerHireMeGenericDropZone>();
    types.Add<Game::UpgradeZone>();
    types.Add<Game::UpgradeZoneWithExtras>();
    types.Add<Game::RewardZone>();
}

} // namespace App
