#include "game/lands/preland_system_container.h"

#include "engine/content/fields.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/core/saves/extra_data_handler.h"
#include "framework/core/saves/persist_manager.h"
#include "framework/core/saves/saves.h"
#include "game/lands/map_controller.h"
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

// The cross-land services in their order. The tester gate, the map progression record, the diamond and star
// managers, the level progression and the prize track join here, around the dictionary, as they are built.
void PrelandSystemContainer::Initialize() {
    if (const Ref<LandEventHandler> events = LandEventHandler::Instance())
        events->SetReferences();
    ExtraDataHandler& extraData = Shared<ExtraDataHandler>();
    extraData.LoadFromSaveStore();
}

void PrelandSystemContainer::OnLandStarted() {
    // The diamond manager, then the star manager, then the prize track hear of each land start, once they exist.
}

} // namespace Game
