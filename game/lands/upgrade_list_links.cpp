#include "game/lands/upgrade_list_links.h"

#include "framework/idle/upgrades/upgrade_links.h"
#include "game/lands/map_controller.h"

namespace Game {

void ConnectUpgradeList(Component& land) {
    MapController::onMapChange().Subscribe(&land, [] { Shared<UpgradeLinks>().onMapChange(); });
}

} // namespace Game
