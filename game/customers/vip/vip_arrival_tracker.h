// Whether a table VIP has ever stood on its prize in this land. The first arrival is a moment the land's other
// prizes wait for: listeners added to `OnVipArrived` hear it once, and a listener added after it, in this run or a
// later one, is called at once. Each land keeps its own flag in the save.
#pragma once

#include "framework/core/game_scenes.h"
#include "game/prelude.h"

#include <functional>
#include <string>
#include <vector>

namespace Game {

class VipArrivalTracker : public Tracked {
public:
    bool isFirstVipArrived = false;

    // By the land's container as it wires the land, and as the land goes.
    void Initialize(GameScenes land);
    void Teardown();

    void AddOnVipArrived(std::function<void()> listener);
    void InvokeOnVipArrived();

    void SaveExtraData() const;
    void LoadExtraData();
    std::string SaveKey() const;

private:
    std::vector<std::function<void()>> _onVipArrived;
    GameScenes _land = GameScenes::Null;
};

} // namespace Game
