#include "app/types/types.h"
#include "engine/content/type_registry.h"
#include "framework/idle/buildings/openers.h"
#include "framework/idle/buildings/producer.h"
#include "framework/idle/economy/idle_events.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/economy/save_manager.h"
#include "framework/idle/zones/drop_zone.h"

namespace App {

void RegisterIdleTypes([[maybe_unused]] Engine::TypeRegistry& types) {
    // Grouped by folder.
    types.Add<VornikStudio::Currency>();
    types.Add<VornikStudio::BuildingItem>();
    types.Add<VornikStudio::PlayerItem>();
    types.Add<VornikStudio::WorkerItem>();
    types.Add<VornikStudio::FeatureItem>();
    types.Add<VornikStudio::ZoneData>();
    types.Add<VornikStudio::IdleReferences>();
    types.Add<VornikStudio::IdleInventory>();
    types.Add<VornikStudio::IdleEvents>();
    types.Add<VornikStudio::SaveManager>();
    types.Add<VornikStudio::Zone>();
    types.Add<VornikStudio::DropZone>();
    types.Add<VornikStudio::ProgressUI>();
    types.Add<VornikStudio::Building>();
    types.Add<VornikStudio::Producer>();
    types.Add<VornikStudio::Crafter>();
    types.Add<VornikStudio::BaseOpener>();
    types.Add<VornikStudio::DefaultOpener>();
    types.Add<VornikStudio::ChickenPackOpener>();
}

} // namespace App
