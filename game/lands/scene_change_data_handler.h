// What a land change carries over, for the rest of the run: the contents of each land's carried storages, kept
// under the land that was left and given back when the player enters it again. Memory only: what lasts beyond the
// run is the economy, which is saved at every change.
#pragma once

#include "framework/core/game_scenes.h"
#include "game/prelude.h"

#include <map>

namespace VornikStudio {
class Currency;
class Storage;
} // namespace VornikStudio

namespace Game {

class SceneChangeDataHandler {
public:
    using StorageContents = std::vector<Ref<Currency>>; // Bottom first.

    // Both work on the land `land`: the one being left, or the one being entered.
    void SaveStorageData(GameScenes land, const std::vector<Ref<Storage>>& storages);
    // Each item comes from its currency's template.
    void LoadStorageDataToScene(GameScenes land, const std::vector<Ref<Storage>>& storages) const;

    const std::vector<StorageContents>* StoredFor(GameScenes land) const;

private:
    std::map<GameScenes, std::vector<StorageContents>> _resourceContainers;
};

} // namespace Game
