// A land's side of the levels: its records say what each level opens here. When the level rises to one of them it
// announces the level-up with its money prize (the level-up pop-up answers) and raises `onLevelZoneReached`, which the
// land's expansion zones answer by becoming available. At every land start it raises that again for each level
// already reached, so that a level reached in another land, or by stars credited at launch, still opens its zone.
// The land's wiring initialises it once the buildings and the saved extra data have loaded.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

#include <optional>
#include <set>

namespace Game {

class LevelProgressionHandler;

struct LevelProgressionData {
    int level = 1; // From which this record applies.
    bool isLandOpener = false;
    bool isShowingWithCamera = true;
    bool isZooming = true;
    Event<> onUnlock; // When the level is reached in this land.

    void Describe(Fields& fields);
};

class LandLevelConnector : public Component {
public:
    static constexpr int kDefaultLevelPrize = 50; // Money, for a level that remote configuration leaves out.

    Event<int, int> onLevelUp;     // The level reached and its money prize.
    Event<int> onLevelZoneReached; // A level whose expansion zone is to be made available now.

    void Describe(Fields& fields) override;

    // `levels` is the run's level handler; the connector listens to it until the land is left.
    void Initialize(LevelProgressionHandler& levels, bool isStarPlayer);

    int GetLevel() const;
    // The last record whose level is at most `level`.
    const LevelProgressionData* GetProgressionData(int level) const;
    const LevelProgressionData* GetCurrentLevelProgressionData() const;
    static int PrizeOf(int level);

private:
    void CheckLevel(int level);
    void Announce(const LevelProgressionData& record, int level);
    void StopListening();

    std::vector<LevelProgressionData> _levelProgressions;
    Ref<LevelProgressionHandler> _levels;
    std::string _levelUpSound = "level-up";
    std::set<int> _announced; // Levels whose zone has been made available in this land's life.
};

} // namespace Game
