#include "game/lands/land_readiness.h"

#include "game/lands/land_system_container.h"
#include "game/lands/map/map_selection_panel.h"
#include "game/lands/map_controller.h"
#include "game/lands/sdk_initializer.h"

namespace Game {

namespace {

bool IsOnLandMapAtStart() {
    const Ref<MapController> map = MapController::Instance();
    const Ref<PanelManager> panels = PanelManager::Instance();
    return map && map->CurrentGameScene() == GameScenes::Null && !map->IsChangingScene() && panels &&
           panels->mapSelectionPanel && panels->mapSelectionPanel->IsOpen();
}

} // namespace

bool IsLandPlayable() {
    const Ref<SDKInitializer> chain = SDKInitializer::Instance();
    if (!chain)
        return true;
    // A returning player may start on the land map, with no land loaded until they pick one.
    if (IsOnLandMapAtStart())
        return chain->IsSDKLoadComplete() && !chain->splash;
    const Ref<LandSystemContainer> land = LandSystemContainer::Instance();
    return chain->IsSDKLoadComplete() && land && land->IsSceneLoadComplete();
}

} // namespace Game
