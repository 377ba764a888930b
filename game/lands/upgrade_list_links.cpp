#include "game/lands/upgrade_list_links.h"

#include "framework/idle/upgrades/upgrade_links.h"
#include "game/lands/map_controller.h"
#include "game/lands/progression/level_progression_handler.h"

namespace Game {

void ConnectUpgradeList(Component& land) {
    UpgradeLinks& links = Shared<UpgradeLinks>();
    MapController::onMapChange().Subscribe(&land, [] { Shared<UpgradeLinks>().onMapChange(); });
    // A star player at the first level sees no exclamation mark on the opener yet; a diamond player counts as at the
    // top level, and a scene without levels holds nothing back.
    links.playerLevel = []() -> std::optional<int> {
        if (const Ref<LevelProgressionHandler> levels = LevelProgressionHandler::Instance())
            return levels->GetLevel();
        return std::nullopt;
    };
    if (const Ref<LevelProgressionHandler> levels = LevelProgressionHandler::Instance())
        levels->onLevelChanged.Subscribe(&land, [](int level) { Shared<UpgradeLinks>().onPlayerLevelChange(level); });
}

} // namespace Game
