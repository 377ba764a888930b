// A star player's level, as a function of the star total: an ordered table of thresholds maps stars to levels. It
// lives in the persistent scene for the whole run, watches the star total and raises `onLevelChanged` when the level
// rises. The level never falls within a run, and levels passed in an earlier run raise nothing again.
#pragma once

#include "framework/core/singleton.h"
#include "game/prelude.h"

#include <utility>

namespace VornikStudio {
class Currency;
}

namespace Game {

struct LevelStarConnection {
    int level = 1;
    int starCount = 0; // Stars needed to reach it.

    void Describe(Fields& fields);
};

class LevelProgressionHandler : public Singleton<LevelProgressionHandler> {
public:
    static constexpr int kNoNextLevel = -1;

    Event<int> onLevelChanged; // With the new level.

    void Describe(Fields& fields) override;

    // Once a run, after the star manager. `isStarPlayer` is the install's variant.
    void Initialize(bool isStarPlayer);

    // The level now; raises `onLevelChanged` when it has risen.
    int Level();
    // The level of the star total without events: 0 below the first threshold, and the top level for a diamond player,
    // to whom every level-gated part of the game behaves as at the top.
    int GetLevel() const;
    const LevelStarConnection& UpdateLevel() const;
    // The last entry reached by `starAmount`, or the first when none is.
    const LevelStarConnection& DetermineCurrentLevel(int starAmount) const;
    // The stars of the current level and of the next, or `kNoNextLevel` at the top.
    std::pair<int, int> GetStarCounts() const;

    const std::vector<LevelStarConnection>& Thresholds() const { return _levelStarConnections; }

private:
    void OnDestroy() override;
    void CheckCurrency(Currency& currency, int amount);
    static int StarTotal();

    std::vector<LevelStarConnection> _levelStarConnections;
    int _currentLevel = 0;
    bool _isStarPlayer = true;
};

} // namespace Game
