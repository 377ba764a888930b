/*
 * Hands the game's own types to the caller's registry, one Add call per type, with no branches, no
 * return value and no state kept between calls. The list names more types than there are headers
 * above it, so some headers bring in several types, and an include that matches no entry by name
 * may still be needed. A misspelled type stops the build, but a forgotten one does not, because
 * nothing else in the function refers to it. The compiler therefore can't tell whether the list is
 * complete.
 */
#include "app/types/types.h"
#include "engine/content/type_registry.h"
#include "game/customers/cars/car_customer.h"
#include "game/customers/cars/car_spawner.h"
#include "game/customers/cleaning/cleaner_zone.h"
#include "game/customers/cleaning/dirt_progress_bar.h"
#include "game/customers/cleaning/dust_cleaner.h"
#include "game/customers/cleaning/dust_producer.h"
#include "game/customers/cleaning/table_dirt_handler.h"
#include "game/customers/cleaning/trash.h"
#include "game/customers/cleaning/tutorial_dust.h"
#include "game/customers/customer_sleeping_system.h"
#include "game/customers/plommi_table_customer_spawner.h"
#include "game/customers/queue_handler.h"
#include "game/customers/roads/customer_road.h"
#include "game/customers/roads/road_controller.h"
#include "game/customers/roads/road_manager.h"
#include "game/customers/stand_customer.h"
#include "game/customers/stand_customer_spawner.h"
#include "game/customers/table_customer.h"
#include "game/customers/table_customer_spawner.h"
#include "game/customers/vip/rich_table_vip_customer.h"
#include "game/customers/vip/stand_customer_vip.h"
#include "game/customers/vip/table_vip_customer.h"
#include "game/customers/vip/vip_car.h"
#include "game/customers/vip/vip_duration_timer.h"
#include "game/features/cosmetics/cosmetic_card_popup.h"
#include "game/features/cosmetics/table_model_handler.h"
#include "game/features/daily/daily_features_opener.h"
#include "game/features/daily/daily_quest_controller.h"
#include "game/features/daily/daily_quest_pop_up.h"
#include "game/features/daily/daily_reward.h"
#include "game/features/prize_granter.h"
#include "game/features/prizes/auto_cleaner.h"
#include "game/features/prizes/customer_reward.h"
#include "game/features/prizes/moneybag_daily_reward.h"
#include "game/features/prizes/reward_countdowns.h"
#include "game/features/prizes/reward_kinds.h"
#include "game/features/prizes/reward_pop_up.h"
#include "game/features/prizes/rewarded_spawner.h"
#include "game/features/prizes/tap_to_claim_pop_up.h"
#include "game/features/prizes/vip_opener.h"
#include "game/features/shop/reward_offers.h"
#include "game/features/shop/shop.h"
#include "game/features/shop/time_based_rewards.h"
#include "game/features/track/pass_prizes.h"
#include "game/lands/building_manager.h"
#include "game/lands/economy_manager.h"
#include "game/lands/initial_event_sender.h"
#include "game/lands/land_indicators.h"
#include "game/lands/land_system_container.h"
#include "game/lands/logo_intro.h"
#include "game/lands/map/map_pop_up_opener.h"
#include "game/lands/map/map_selection_panel.h"
#include "game/lands/map/selectable_maps.h"
#include "game/lands/map_controller.h"
#include "game/lands/not_saving_notice.h"
#include "game/lands/preland_system_container.h"
#include "game/lands/product_stand_manager.h"
#include "game/lands/progression/diamond.h"
#include "game/lands/progression/diamond_droppers.h"
#include "game/lands/progression/diamond_manager.h"
#include "game/lands/progression/diamond_teleport_handler.h"
#include "game/lands/progression/key_spawner.h"
#include "game/lands/progression/land_level_connector.h"
#include "game/lands/progression/level_environment.h"
#include "game/lands/progression/level_lock_indicator.h"
#include "game/lands/progression/level_progress_pop_up.h"
#include "game/lands/progression/level_progression_handler.h"
#include "game/lands/progression/level_progression_zone.h"
#include "game/lands/progression/map_progression_recorder.h"
#include "game/lands/progression/star.h"
#include "game/lands/progression/star_currency_bar.h"
#include "game/lands/progression/star_dropper.h"
#include "game/lands/progression/star_manager.h"
#include "game/lands/scene_change_button.h"
#include "game/lands/scene_change_panel_effect.h"
#include "game/lands/scene_loader.h"
#include "game/lands/scene_transition.h"
#include "game/lands/scene_wiring.h"
#include "game/lands/sdk_initializer.h"
#include "game/lands/splash.h"
#include "game/lands/table_manager.h"
#include "game/workers/cafe_side_worker.h"
#include "game/workers/crunda/crunda_worker_manager.h"
#include "game/workers/crunda/crunda_workers.h"
#include "game/workers/crunda/storage_references.h"
#include "game/workers/crunda/worker_hitter.h"
#include "game/workers/farmer_worker.h"
#include "game/workers/fields/corn_cutter.h"
#include "game/workers/fields/corn_field.h"
#include "game/workers/fields/grass_cutter.h"
#include "game/workers/fields/grass_field.h"
#include "game/workers/stand_workers.h"
#include "game/workers/super/super_worker.h"
#include "game/workers/tractor/tracktor.h"
#include "game/workers/tractor/tracktor_cutters.h"
#include "game/workers/tractor/tracktor_hitter.h"
#include "game/workers/tractor/tracktor_movement.h"
#include "game/workers/worker_manager.h"
#include "game/world/buildings/band_feeder.h"
#include "game/world/buildings/cacao_tile_machine.h"
#include "game/world/buildings/converters.h"
#include "game/world/buildings/egg_carrier_band.h"
#include "game/world/buildings/milk_carrier_band.h"
#include "game/world/buildings/milkshake_machine.h"
#include "game/world/buildings/one_for_one_crafter.h"
#include "game/world/buildings/plommi_pack_machine.h"
#include "game/world/cafe/chair.h"
#include "game/world/cafe/recycler.h"
#include "game/world/cafe/table.h"
#include "game/world/cafe/table_garbage_storage.h"
#include "game/world/cafe/tutorial_table.h"
#include "game/world/camera/camera_manager.h"
#include "game/world/camera/compass_button.h"
#include "game/world/farm/chickens/chicken.h"
#include "game/world/farm/chickens/chicken_flocks.h"
#include "game/world/farm/chickens/chicken_pack.h"
#include "game/world/farm/cow.h"
#include "game/world/farm/cow_farm_openers.h"
#include "game/world/farm/cow_model_handler.h"
#include "game/world/farm/door.h"
#include "game/world/farm/grass_building.h"
#include "game/world/grove/cacao_tree.h"
#include "game/world/indicators/indicator_listener.h"
#include "game/world/indicators/indicator_system.h"
#include "game/world/items/collectable_item.h"
#include "game/world/items/sellable_item.h"
#include "game/world/items/starter_money.h"
#include "game/world/player/player.h"
#include "game/world/player/player_canvas.h"
#include "game/world/player/player_hitter.h"
#include "game/world/player/player_model_handler.h"
#include "game/world/player/wall_jumper.h"
#include "game/world/stands/crunda_customer_box.h"
#include "game/world/stands/crunda_selling_stand.h"
#include "game/world/stands/player_place.h"
#include "game/world/stands/product_stand.h"
#include "game/world/stands/selling_stand.h"
#include "game/world/storages/chicken_trough.h"
#include "game/world/storages/grid_storages.h"
#include "game/world/storages/on_boarding_money_storage.h"
#include "game/world/storages/tile_machine_piles.h"
#include "game/world/templates/audio_source_controller.h"
#include "game/world/templates/camera_changer.h"
#include "game/world/templates/collectibles.h"
#include "game/world/templates/gates.h"
#include "game/world/templates/ground_look.h"
#include "game/world/templates/hinge_door.h"
#include "game/world/zones/availability_setter.h"
#include "game/world/zones/episode_lock.h"
#include "game/world/zones/hire_zone.h"
#include "game/world/zones/land_gate_zones.h"
#include "game/world/zones/locked_pop_up_zone.h"
#include "game/world/zones/pop_up_zone.h"
#include "game/world/zones/reward_zone.h"
#include "game/world/zones/scene_changer_zone.h"
#include "game/world/zones/upgrade_zone.h"

namespace App {

// The folder grouping is loose. The list opens with types from the customers folder, leaves it
// after the roads, and comes back to it at QueueHandler, far below. Search for a type's name
// before adding it, since its entry may sit well away from its neighbours on disk.
void RegisterGameTypes([[maybe_unused]] Engine::TypeRegistry& types) {
    // Grouped by folder.
    types.Add<Game::CarCustomer>();
    types.Add<Game::CarSpawner>();
    types.Add<Game::TableDirtHandler>();
    // ---- Dust, trash and the vacuum ----
    types.Add<Game::DustProducer>();
    // A template argument names exactly one type, so the line for DustProducer says nothing about
    // this one. The tutorial types are therefore spelled out beside the plain ones, as with
    // TutorialCleanerZone after CleanerZone and TutorialTable after Table.
    types.Add<Game::TutorialDustProducer>();
    types.Add<Game::DustProgressHandler>();
    types.Add<Game::TextureFader>();
    types.Add<Game::DustCleaner>();
    types.Add<Game::CleanerDevice>();
    types.Add<Game::CleanerZone>();
    types.Add<Game::TutorialCleanerZone>();
    types.Add<Game::CleanerZoneOpener>();
    types.Add<Game::DirtProgressBar>();
    // From here to StrawTrash run eight trash types, while the includes hold a single header with
    // trash in its name, cleaning/trash.h. Expect a change to that header or its include to touch
    // this whole run and not just one line.
    types.Add<Game::EnvironmentTrashManager>();
    types.Add<Game::TutorialTrashManager>();
    types.Add<Game::RangeBoundedTrashProducer>();
    types.Add<Game::BuildingTrashProducer>();
    types.Add<Game::MeshBoundedTrashProducer>();
    types.Add<Game::TutorialTrashProducer>();
    types.Add<Game::LeafTrash>();
    types.Add<Game::StrawTrash>();
    types.Add<Game::CustomerRoad>();
    types.Add<Game::RoadController>();
    types.Add<Game::RoadManager>();
    types.Add<Game::BuildingManager>();
    types.Add<Game::EconomyManager>();
    // A land is spread over several groups of this list. Crundaland, for example, has
    // CrundalandSystemContainer here, CrundalandMap in the map group and CrundalandGroundLook
    // among the Templates types. Plommiland has the same three places, while Melvraland has a
    // container and a map but no ground type. Check each of these groups when a land is added,
    // renamed or removed.
    types.Add<Game::LandSystemContainer>();
    types.Add<Game::TableOrientedSystem>();
    types.Add<Game::MelvralandSystemContainer>();
    types.Add<Game::PlommilandSystemContainer>();
    types.Add<Game::CrundalandSystemContainer>();
    types.Add<Game::MapController>();
    types.Add<Game::NotSavingNotice>();
    types.Add<Game::PrelandSystemContainer>();
    types.Add<Game::ProductStandManager>();
    types.Add<Game::DiamondManager>();
    types.Add<Game::Diamond>();
    types.Add<Game::SpendDiamond>();
    types.Add<Game::DiamondTeleportHandler>();
    types.Add<Game::GrassFieldsDiamondDropper>();
    types.Add<Game::CornFieldDiamondDropper>();
    // Its header lies directly in the features folder, although the entries around it come from
    // lands/progression. Look for it here and not beside the prize types further down.
    types.Add<Game::PrizeGranter>();
    types.Add<Game::StarManager>();
    types.Add<Game::Star>();
    types.Add<Game::StarDropper>();
    types.Add<Game::CowStarDropper>();
    types.Add<Game::GrassBuildingStarDropper>();
    types.Add<Game::StarCurrencyBar>();
    types.Add<Game::StarCurrencyOpener>();
    types.Add<Game::LevelProgressionHandler>();
    types.Add<Game::MapProgressionRecorder>();
    // There is no header named after Key alone; key_spawner.h is the one include with that word in
    // its name. KeyDropZone is a separate type and is listed with the other drop zones.
    types.Add<Game::Key>();
    types.Add<Game::KeySpawner>();
    types.Add<Game::LandLevelConnector>();
    types.Add<Game::LevelProgressPopUp>();
    types.Add<Game::LevelProgressionZone>();
    types.Add<Game::PassiveLevelZone>();
    types.Add<Game::MapProgressionZone>();
    types.Add<Game::LevelZoneIndicator>();
    types.Add<Game::LevelLockIndicator>();
    types.Add<Game::LevelEnvironment>();
    types.Add<Game::LevelEnvironmentManager>();
    types.Add<Game::SceneChangeButton>();
    types.Add<Game::SceneChangePanelEffect>();
    types.Add<Game::SceneLoader>();
    types.Add<Game::SDKInitializer>();
    types.Add<Game::Splash>();
    types.Add<Game::TableManager>();
    types.Add<Game::SceneWiring>();
    // The land map and its button.
    types.Add<Game::PanelManager>();
    types.Add<Game::MapSelectionPanel>();
    types.Add<Game::MelvralandMap>();
    types.Add<Game::LockedMap>();
    types.Add<Game::PlommilandMap>();
    types.Add<Game::CrundalandMap>();
    types.Add<Game::MapPopUpOpener>();
    types.Add<Game::ProgressIndicatorHandler>();
    types.Add<Game::OneForOneCrafter>();
    // The header is in world/cafe, yet the entry stands among the machines from world/buildings.
    // The other cafe types, such as Chair and Table, come near the end of the list.
    types.Add<Game::Recycler>();
    types.Add<Game::MilkCarrierBand>();
    types.Add<Game::MilkshakeMachine>();
    types.Add<Game::EggCarrierBand>();
    types.Add<Game::BandFeeder>();
    types.Add<Game::PlommiPackMachine>();
    types.Add<Game::CacaoTileMachine>();
    // This type and the four after it, down to CrundashakeConverter, have no include that carries
    // their own name; converters.h is the header to look in first. Don't confuse CupcakeProducer
    // and CrundashakeConverter with Cupcake and Crundashake, which are types of their own with
    // entries among the items.
    types.Add<Game::AutoMilkGenerator>();
    types.Add<Game::CheesecakeConverter>();
    types.Add<Game::CupcakeProducer>();
    types.Add<Game::IcecreamConverter>();
    types.Add<Game::CrundashakeConverter>();
    types.Add<Game::CacaoTree>();
    types.Add<Game::TreeBatch>();
    types.Add<Game::TreeOpener>();
    // No include is named after MoneyStorage itself, so its declaration arrives through another
    // header. Keep that in mind before dropping on_boarding_money_storage.h or a storage header
    // that seems to serve just one entry.
    types.Add<Game::MoneyStorage>();
    types.Add<Game::OnBoardingMoneyStorage>();
    types.Add<Game::InputGridStorage>();
    types.Add<Game::OutputGridStorage>();
    // Three names here are easy to mix up: OutputGridStorage, TileMachineOutputGridStorage and
    // TileMachineOutputStorage. They are distinct types, and the last two differ by the word Grid
    // alone, so swapping or merging them would still compile while leaving one type out of the
    // registry.
    types.Add<Game::TileMachineOutputGridStorage>();
    types.Add<Game::TileMachineOutputStorage>();
    types.Add<Game::ChickenInputGridStorage>();
    types.Add<Game::PlayerPlace>();
    types.Add<Game::SellingStand>();
    types.Add<Game::ProductStand>();
    types.Add<Game::CrundaSellingStand>();
    types.Add<Game::CrundaCustomerBox>();
    types.Add<Game::AvailabilitySetter>();
    // The drop zones in the Game namespace start here. The plain DropZone and Zone belong to
    // VornikStudio and are added by RegisterIdleTypes, so they are not repeated in this function.
    types.Add<Game::GenericDropZone>();
    types.Add<Game::MoneyDropZone>();
    types.Add<Game::DiamondDropZone>();
    // EpisodeLockZone, EpisodeLockChangerZone and EpisodeLock are three types, and other zones
    // stand between their lines. Removing one as a supposed duplicate would drop a type without
    // any build error here.
    types.Add<Game::EpisodeLockZone>();
    types.Add<Game::KeyDropZone>();
    types.Add<Game::SceneChangerZone>();
    types.Add<Game::EpisodeLockChangerZone>();
    types.Add<Game::EpisodeLock>();
    types.Add<Game::WorkerHireMeGenericDropZone>();
    types.Add<Game::UpgradeZone>();
    types.Add<Game::UpgradeZoneWithExtras>();
    types.Add<Game::RewardZone>();
    // World prizes
    types.Add<Game::RewardedManager>();
    // From here to CrundaCustomerReward each kind of reward has its own line. A new kind needs a
    // line as well, since declaring it in a header doesn't add it to the registry through this
    // function.
    types.Add<Game::CurrencyReward>();
    types.Add<Game::GoldenCollectableReward>();
    types.Add<Game::RideableReward>();
    types.Add<Game::WorkerReward>();
    types.Add<Game::CustomerReward>();
    types.Add<Game::CrundaCustomerReward>();
    types.Add<Game::VipOpener>();
    types.Add<Game::RewardPopUp>();
    types.Add<Game::RewardedCooldown>();
    types.Add<Game::WorkerCooldown>();
    types.Add<Game::AutoCleaner>();
    types.Add<Game::CleanerDurationTimer>();
    types.Add<Game::TapToClaimPopUp>();
    // This daily reward comes from the prizes folder, which is why it is listed here and not with
    // DailyReward and its companions at the end.
    types.Add<Game::MoneybagDailyReward>();
    types.Add<Game::PopUpZone>();
    types.Add<Game::UpgradePopUpZone>();
    // Note the spelling: Popup with a small u here and in CosmeticCardPopup, but PopUp in the
    // neighbouring zones and in most of the list. A search that respects case needs both forms to
    // find them all.
    types.Add<Game::FarmerUpgradePopupZone>();
    types.Add<Game::BuildingLockedPopUpZone>();
    types.Add<Game::ZoneLockedPopUpZone>();
    types.Add<Game::CrundaLockedZone>();
    types.Add<Game::IndicatorSystem>();
    types.Add<Game::StorageInputIndicator>();
    types.Add<Game::IndicatorListener>();
    types.Add<Game::CameraManager>();
    types.Add<Game::StarterMoney>();
    // Spelled with an a, as are CollectableGrass and the other item types in this group. The
    // Templates scope has CollectibleItem, spelled with an i, which is a different type with its
    // own entry below.
    types.Add<Game::CollectableItem>();
    types.Add<Game::CollectableGrass>();
    types.Add<Game::RainbowGrass>();
    types.Add<Game::SellableItem>();
    types.Add<Game::CollectablePlommiPack>();
    types.Add<Game::CollectableMilkshake>();
    types.Add<Game::Cupcake>();
    types.Add<Game::Crundashake>();
    types.Add<Game::Player>();
    types.Add<Game::PlayerCanvas>();
    types.Add<Game::PlayerHitter>();
    types.Add<Game::PlayerModelHandler>();
    types.Add<Game::AreaChecker>();
    types.Add<Game::WallJumper>();
    // CompassButton belongs to the camera folder, like CameraManager, but is listed after the
    // player types, so the two camera entries are some way apart.
    types.Add<Game::CompassButton>();
    types.Add<Game::Cow>();
    types.Add<Game::ChickenPack>();
    types.Add<Game::Chicken>();
    types.Add<Game::ChickenSystem>();
    types.Add<Game::LevelChickens>();
    types.Add<Game::CowModelHandler>();
    // ---- Cosmetic cards ----
    types.Add<Game::CosmeticCard>();
    types.Add<Game::CosmeticCardPopup>();
    types.Add<Game::TableModelHandler>();
    // ---- Shop ----
    types.Add<Game::ShopPopUp>();
    types.Add<Game::ShopController>();
    types.Add<Game::ShopButton>();
    types.Add<Game::ShopButtonOpener>();
    types.Add<Game::TimeBasedRewardedSystem>();
    // The name has no d after Base, unlike TimeBasedRewardedSystem just above and the header
    // time_based_rewards.h. Copy it exactly, because the corrected spelling would not name this
    // type.
    types.Add<Game::TimeBaseReward>();
    types.Add<Game::RewardOfferManager>();
    // ---- Prize track ----
    types.Add<Game::PassSystemController>();
    types.Add<Game::PassSystemPopUp>();
    types.Add<Game::PassButton>();
    // The track types come in matching sets: PassRow, PlaceHolderRow and GrottleRow, then
    // PassPrize, PlaceHolderPrize and GrottlePrize. A further kind that follows this pattern needs
    // two entries, one row and one prize. The PlaceHolder types are added by the same call as the
    // others.
    types.Add<Game::PassRow>();
    types.Add<Game::PlaceHolderRow>();
    types.Add<Game::GrottleRow>();
    types.Add<Game::PassPrize>();
    types.Add<Game::PlaceHolderPrize>();
    types.Add<Game::GrottlePrize>();
    types.Add<Game::MilkMachineObstacle>();
    types.Add<Game::BuildingOpener>();
    types.Add<Game::RadialDoor>();
    types.Add<Game::SlidingDoor>();
    types.Add<Game::AnimatedDoor>();
    // VornikStudio has a WorkerManager too. This one is added without a string, while
    // RegisterIdleTypes adds the other with the explicit string BaseWorkerManager. Look at both
    // lines before renaming either class or changing that string.
    types.Add<Game::WorkerManager>();
    types.Add<Game::WorkerBrain>();
    types.Add<Game::CafeSideWorker>();
    // Four workers have a second type for the drop zone route, each with a line of its own. The
    // naming is uneven: the cafe side worker and the farmer use FromGenericDropZone, while the two
    // Crunda workers use FromDropZone, so searching for the longer suffix finds just half of them.
    types.Add<Game::CafeSideWorkerFromGenericDropZone>();
    types.Add<Game::FarmerWorker>();
    types.Add<Game::FarmerFromGenericDropZone>();
    // The grass and corn cutters are split by who carries them: the Worker pair is here, the
    // Tracktor pair with the tracktor types, and the Player pair after the fields. A third crop
    // handled in the same way would need a line in each of the three places.
    types.Add<Game::WorkerGrassCutter>();
    types.Add<Game::WorkerCornCutter>();
    types.Add<Game::SellingStandWorker>();
    types.Add<Game::CrundaStandingWorker>();
    types.Add<Game::IcecreamStandingWorker>();
    types.Add<Game::CrundashakeStandingWorker>();
    types.Add<Game::MilkshakeMachineStandWorker>();
    types.Add<Game::PlommiPackMachineStandWorker>();
    types.Add<Game::CrundaWorkerManager>();
    types.Add<Game::StorageReferences>();
    types.Add<Game::CrundaCafeWorker>();
    types.Add<Game::CrundaCafeWorkerFromDropZone>();
    types.Add<Game::CrundaFarmWorker>();
    types.Add<Game::CrundaFarmWorkerFromDropZone>();
    types.Add<Game::WorkerHitter>();
    types.Add<Game::Tracktor>();
    types.Add<Game::TracktorAvailability>();
    types.Add<Game::TracktorMovement>();
    types.Add<Game::TracktorGrassCutter>();
    types.Add<Game::TracktorCornCutter>();
    types.Add<Game::ParentTracktorCutter>();
    // HitterTracktor and TracktorHitter are two different types despite the reversed words, and
    // both lines are needed. The folder is spelled tractor, but the headers and classes use
    // tracktor, so a search for the usual spelling misses these entries.
    types.Add<Game::HitterTracktor>();
    types.Add<Game::TracktorHitter>();
    types.Add<Game::SuperWorker>();
    types.Add<Game::SuperWorkerBrain>();
    types.Add<Game::QueueHandler>();
    types.Add<Game::TableCustomer>();
    types.Add<Game::TableCustomerSpawner>();
    types.Add<Game::PlommiTableCustomerSpawner>();
    types.Add<Game::StandCustomer>();
    types.Add<Game::StandCustomerSpawner>();
    types.Add<Game::CustomerSleepingSystem>();
    types.Add<Game::TableVipCustomer>();
    types.Add<Game::RichTableVipCustomer>();
    types.Add<Game::StandCustomerVip>();
    types.Add<Game::VipCar>();
    types.Add<Game::VipDurationTimer>();
    types.Add<Game::Chair>();
    types.Add<Game::Table>();
    types.Add<Game::TutorialTable>();
    types.Add<Game::TableGarbageStorage>();
    types.Add<Game::GrassBuilding>();
    // FieldData and TextureRecovery have no include named after them, while GrassField and
    // CornField do. The field headers above must stay even if their own entries were to go, unless
    // these two types are still declared some other way.
    types.Add<Game::FieldData>();
    types.Add<Game::GrassField>();
    types.Add<Game::CornField>();
    types.Add<Game::TextureRecovery>();
    types.Add<Game::PlayerGrassCutter>();
    types.Add<Game::PlayerCornCutter>();
    types.Add<Game::InitialEventSender>();
    // LogoAnimationEvents and LogoHandler live in the nested VornikIntro scope, so the qualifier
    // is needed: this function sits in App and has no using directive that would shorten the name.
    types.Add<Game::VornikIntro::LogoAnimationEvents>();
    types.Add<Game::VornikIntro::LogoHandler>();
    types.Add<Game::SceneTransition>();
    // From here to HingePush the types belong to the nested Templates scope. The qualifier carries
    // meaning, because short names such as Door and Collectible say little alone and sit close to
    // Game types such as SlidingDoor and CollectableItem.
    types.Add<Game::Templates::AudioSourceController>();
    types.Add<Game::Templates::CameraChanger>();
    // The name ends in Test, but the type is registered by the same unconditional call as the
    // rest, so it is part of the normal list in every build that compiles this function.
    types.Add<Game::Templates::PlommilandGroundTest>();
    types.Add<Game::Templates::CrundalandGroundLook>();
    types.Add<Game::Templates::CollectibleItem>();
    types.Add<Game::Templates::CollectibleManager>();
    types.Add<Game::Templates::Collectible>();
    types.Add<Game::Templates::Door>();
    types.Add<Game::Templates::HingeDoor>();
    types.Add<Game::Templates::HingePush>();
    // The daily login reward and the daily quests.
    types.Add<Game::DailyReward>();
    // Day seven is the one day with a type of its own in this list; no other day has a separate
    // entry.
    types.Add<Game::DailyRewardDaySeven>();
    types.Add<Game::DailyRewardPopUp>();
    types.Add<Game::DailyRewardButton>();
    types.Add<Game::DailyRewardZone>();
    types.Add<Game::DailyQuestController>();
    types.Add<Game::DailyQuestPanel>();
    types.Add<Game::DailyQuestPopUp>();
    types.Add<Game::DailyQuestButton>();
    types.Add<Game::DailyFeaturesOpener>();
}

} // namespace App
