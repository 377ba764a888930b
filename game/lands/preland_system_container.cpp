#include "game/lands/preland_system_container.h"

#include "engine/content/fields.h"
#include "framework/core/hud/tester_gate.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/core/saves/extra_data_handler.h"
#include "framework/core/saves/persist_manager.h"
#include "framework/core/saves/saves.h"
#include "framework/idle/stacks/stack_handler.h"
#include "framework/idle/stacks/swallowing_stacks.h"
#include "game/features/track/pass_prizes.h"
#include "game/lands/building_manager.h"
#include "game/lands/economy_manager.h"
#include "game/lands/land_system_container.h"
#include "game/lands/map_controller.h"
#include "game/lands/progression/diamond_manager.h"
#include "game/lands/progression/level_progression_handler.h"
#include "game/lands/progression/map_progression_recorder.h"
#include "game/lands/progression/star_manager.h"
#include "game/world/player/player.h"
#include "game/world/zones/progression_mode.h"
#include "services/events/land_event_handler.h"
#include "services/publishing_sdk/zephrin.h"

#include <algorithm>

namespace Game {

using BrindelleEvents::LandEventHandler;

void MapConfig::Describe(Fields& fields) {
    fields("gameScene", gameScene)("availableRewardedTypes", availableRewardedTypes)("remoteID", remoteID);
}

bool MapConfig::Offers(std::string_view rewardedType) const {
    return std::ranges::find(availableRewardedTypes, rewardedType) != availableRewardedTypes.end();
}

void PrelandSystemContainer::Describe(Fields& fields) {
    fields.Required("mapController", mapController);
    fields("diamondManager", diamondManager)("starManager", starManager)("levelProgressionHandler",
                                                                         levelProgressionHandler);
    fields("mapProgressionRecorder", mapProgressionRecorder)("passSystemController", passSystemController);
    fields.Status("isFirstSession", _isFirstSession);
}

void PrelandSystemContainer::StartGame() {
    const Ref<PersistManager> persist = PersistManager::Instance();
    _isFirstSession = !persist || !persist->IsOpenedBefore();
    if (_isFirstSession)
        Saves::Save(kApplicationVersionKey, ZephrinSDK::Core::Zephrin::GetAppVersion());
    Initialize();
    // The land map at start-up is for a returning player, and only when remote configuration asks for it.
    const bool isDefaultEntrance = _isFirstSession || !RemoteConfigData::Configs().isMapSelectionOpensOnEntrance;
    Start(mapController->HandleInitialization(isDefaultEntrance));
    // Only the first session has anything to write: a returning player's record stays as it is on disk.
    if (persist && _isFirstSession)
        persist->SetIsOpenedBefore(true);
}

// The cross-land services in their order. The variant is decided once the dictionary and the lands' record are in,
// and everything after it reads the answer. A scene without a diamond manager takes the variant the player settings
// hold, and a new install there is a star player.
void PrelandSystemContainer::Initialize() {
    if (const Ref<LandEventHandler> events = LandEventHandler::Instance())
        events->SetReferences();
    // A listed tester may play the other variant: remote configuration says which, before the variant is decided.
    if (const TesterGate& gate = Shared<TesterGate>(); gate.isPremiumUser && gate.isPremiumUser()) {
        RemoteConfig& remote = RemoteConfigData::Configs();
        remote.levelSystemConfigs.isActive = remote.isActiveForPremiumUsers;
    }
    ExtraDataHandler& extraData = Shared<ExtraDataHandler>();
    extraData.LoadFromSaveStore();
    if (mapProgressionRecorder)
        mapProgressionRecorder->LoadProgress();
    const Ref<PersistManager> persist = PersistManager::Instance();
    const bool isDiamondPlayer =
        diamondManager ? diamondManager->Initialize(_isFirstSession) : persist && persist->IsDiamondSystemActive();
    // The HUD's bars read the variant from the player settings.
    if (persist && persist->IsDiamondSystemActive() != isDiamondPlayer)
        persist->SetIsDiamondSystemActive(isDiamondPlayer);
    Shared<ProgressionMode>().isStarSystemActive = !isDiamondPlayer;
    if (starManager)
        starManager->Initialize(isDiamondPlayer);
    if (levelProgressionHandler)
        levelProgressionHandler->Initialize(!isDiamondPlayer);
    if (passSystemController)
        passSystemController->Initialize();
}

// The diamond manager, then the star manager, then the prize track hear of each land start.
void PrelandSystemContainer::OnLandStarted() {
    DiamondStack* playerStack = nullptr;
    const Ref<LandSystemContainer> land = LandSystemContainer::Instance();
    if (land && land->player)
        if (const Ref<StackHandler> stacks = land->player->stackHandler)
            playerStack = dynamic_cast<DiamondStack*>(stacks->FindStack(StackPlaces::Diamond));
    if (diamondManager) {
        DiamondLandStart start{.playerStack = playerStack};
        if (mapController)
            start.land = mapController->CurrentGameScene();
        if (land && land->buildingManager)
            start.buildings = land->buildingManager->Buildings();
        if (land && land->economyManager)
            start.routineHost = land->economyManager.Get();
        diamondManager->OnLandStarted(start);
    }
    if (starManager)
        starManager->OnLandStarted(playerStack);
    if (passSystemController)
        passSystemController->OnLandStarted();
}

} // namespace Game
