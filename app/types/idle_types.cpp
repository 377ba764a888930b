/*
 * Adds the reusable idle-game types from the framework folder to the caller's registry: currencies
 * and saving, upgrades, zones, buildings, storages, stacks and characters. It is a straight run of
 * Add calls that keeps no state and returns nothing. The calls name their type and pass no
 * argument, except the last, which also passes a string.
 */
#include "app/types/types.h"
#include "engine/content/type_registry.h"
#include "framework/idle/buildings/building_feedbacks.h"
#include "framework/idle/buildings/openers.h"
#include "framework/idle/buildings/producer.h"
#include "framework/idle/buildings/tile_machine.h"
#include "framework/idle/characters/character_model_handler.h"
#include "framework/idle/characters/player_brain.h"
#include "framework/idle/characters/simple_animators.h"
#include "framework/idle/characters/worker_manager.h"
#include "framework/idle/economy/economy_starter.h"
#include "framework/idle/economy/idle_events.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/economy/save_manager.h"
#include "framework/idle/hud/currency_bar.h"
#include "framework/idle/hud/trash_ui.h"
#include "framework/idle/stacks/worker_stack_handler.h"
#include "framework/idle/storages/pile_tools.h"
#include "framework/idle/upgrades/character_hire_view.h"
#include "framework/idle/upgrades/upgrade_panel.h"
#include "framework/idle/upgrades/upgrade_panel_button.h"
#include "framework/idle/upgrades/upgrade_panel_controller.h"
#include "framework/idle/upgrades/upgrade_pop_up.h"
#include "framework/idle/upgrades/upgrade_views.h"
#include "framework/idle/zones/drop_zone.h"

namespace App {

// Each type added here lives in VornikStudio, but the namespace alone doesn't decide which list a
// type belongs in: RegisterServiceTypes also adds VornikStudio types. The header's folder does,
// and the ones included here come from framework/idle.
void RegisterIdleTypes([[maybe_unused]] Engine::TypeRegistry& types) {
    // Grouped by folder.
    types.Add<VornikStudio::Currency>();
    types.Add<VornikStudio::CurrencyBar>();
    types.Add<VornikStudio::TicketCurrencyBar>();
    types.Add<VornikStudio::BuildingItem>();
    types.Add<VornikStudio::PlayerItem>();
    types.Add<VornikStudio::WorkerItem>();
    types.Add<VornikStudio::FeatureItem>();
    types.Add<VornikStudio::ZoneData>();
    types.Add<VornikStudio::IdleReferences>();
    // A separate type from IdleReferences, not a second entry for it, so both lines have to stay.
    types.Add<VornikStudio::MoreIdleReferences>();
    types.Add<VornikStudio::IdleInventory>();
    types.Add<VornikStudio::IdleEvents>();
    types.Add<VornikStudio::SaveManager>();
    types.Add<VornikStudio::EconomyStarter>();
    types.Add<VornikStudio::BuildingUpgradeView>();
    types.Add<VornikStudio::MultipleBuildingUpgradeView>();
    types.Add<VornikStudio::CharacterUpgradeView>();
    types.Add<VornikStudio::FeatureUpgradeView>();
    types.Add<VornikStudio::CharacterHireView>();
    // UpgradePanel and TutorialTarget sit in the nested UpgradePanelSystem scope, whereas
    // UpgradePanelController and UpgradePanelButton are directly in VornikStudio. Keep the longer
    // qualifier on these two.
    types.Add<VornikStudio::UpgradePanelSystem::UpgradePanel>();
    types.Add<VornikStudio::UpgradePanelSystem::TutorialTarget>();
    types.Add<VornikStudio::UpgradePanelController>();
    types.Add<VornikStudio::UpgradePopUp>();
    types.Add<VornikStudio::UpgradePanelButton>();
    types.Add<VornikStudio::Zone>();
    types.Add<VornikStudio::DropZone>();
    types.Add<VornikStudio::ProgressUI>();
    types.Add<VornikStudio::Building>();
    types.Add<VornikStudio::Producer>();
    types.Add<VornikStudio::Crafter>();
    types.Add<VornikStudio::TileMachine>();
    types.Add<VornikStudio::MachineSlot>();
    types.Add<VornikStudio::BuildingFeedbacks>();
    types.Add<VornikStudio::BaseOpener>();
    types.Add<VornikStudio::DefaultOpener>();
    types.Add<VornikStudio::ChickenPackOpener>();
    types.Add<VornikStudio::ResourceItem>();
    // The one include from the storages folder is pile_tools.h, and no header here is named after
    // Storage, InputStorage or OutputStorage. Their declarations come in through other includes,
    // so removing one that looks unused can break these lines.
    types.Add<VornikStudio::Storage>();
    types.Add<VornikStudio::InputStorage>();
    types.Add<VornikStudio::OutputStorage>();
    types.Add<VornikStudio::TrashStorage>();
    types.Add<VornikStudio::ResourceLauncher>();
    types.Add<VornikStudio::StackNode>();
    types.Add<VornikStudio::SlotCreator>();
    types.Add<VornikStudio::TrashUI>();
    types.Add<VornikStudio::StackHandler>();
    types.Add<VornikStudio::WorkerStackHandler>();
    types.Add<VornikStudio::PlayerStackHandler>();
    types.Add<VornikStudio::PlommiPlayerStackHandler>();
    types.Add<VornikStudio::Character>();
    types.Add<VornikStudio::CharacterBrainBase>();
    types.Add<VornikStudio::CustomerBrain>();
    types.Add<VornikStudio::PlayerBrain>();
    types.Add<VornikStudio::CharacterAnimationHandler>();
    types.Add<VornikStudio::CharacterModelHandler>();
    types.Add<VornikStudio::CharacterAnimator>();
    types.Add<VornikStudio::CustomerAnimatorController>();
    types.Add<VornikStudio::WorkerCanvas>();
    types.Add<VornikStudio::QueueElement>();
    types.Add<VornikStudio::CharacterSpawner>();
    // Game has a WorkerManager as well, added by RegisterGameTypes without a string. This call
    // passes BaseWorkerManager, so the two classes that share a short name are not both registered
    // in the same plain form. Dropping the argument would remove that difference.
    types.Add<VornikStudio::WorkerManager>("BaseWorkerManager");
}

} // namespace App
