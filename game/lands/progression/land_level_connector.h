// A land's side of the levels: its records say what each level opens here, the expansion zone and the dressing from
// that level on. When the level rises to one of them it opens the level-up pop-up with its money prize and, once that
// has closed, flies the camera to the level's zone and makes it available to be bought. At every land start every
// zone whose level is already reached is available from the start, so that a level reached in another land, or by
// stars credited at launch, still opens its zone here; and the dressing of the highest bought zone is shown at once.
// The camera's opening flight over the land shows the zones that wait to be bought first. The land's wiring
// initialises it once the buildings and the saved extra data have loaded.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

#include <functional>
#include <optional>
#include <set>

namespace Game {

class LevelEnvironment;
class LevelEnvironmentManager;
class LevelProgressionHandler;
class LevelProgressionZone;

struct LevelProgressionData {
    int level = 1; // From which this record applies.
    bool isLandOpener = false;
    bool isShowingWithCamera = true;
    bool isZooming = true;
    bool isUnlocked = false; // Its zone is bought; refreshed when the land is wired.
    Ref<LevelProgressionZone> targetProgressionZone;
    Ref<LevelEnvironment> levelEnvironment;
    Event<> onUnlock; // When the level is reached in this land.

    void Describe(Fields& fields);
};

class LandLevelConnector : public Component {
public:
    static constexpr int kDefaultLevelPrize = 50; // Money, for a level that remote configuration leaves out.
    static constexpr float kRevealSeconds = 0.9f;
    static constexpr float kRevealDelay = 0.35f; // After the camera has arrived.
    static constexpr float kRevealZoom = 9.5f;
    static constexpr int kRevealZoomPriority = 4;

    Event<int, int> onLevelUp;     // The level reached and its money prize.
    Event<int> onLevelZoneReached; // A level whose expansion zone is made available now.
    Event<> onLevelShowComplete;   // The camera has shown a newly revealed zone.

    void Describe(Fields& fields) override;

    // `levels` is the run's level handler; the connector listens to it until the land is left.
    void Initialize(LevelProgressionHandler& levels, bool isStarPlayer);

    int GetLevel() const;
    // The last record whose level is at most `level`.
    const LevelProgressionData* GetProgressionData(int level) const;
    const LevelProgressionData* GetCurrentLevelProgressionData() const;
    static int PrizeOf(int level);
    const std::vector<LevelProgressionData>& Records() const { return _levelProgressions; }

    // By a level zone once it has been bought: the dressing changes, then `onComplete` runs.
    void SetUnlocked(LevelProgressionZone& zone, std::function<void()> onComplete);
    // Developer tools: the current level's zone is bought at once.
    void SkipLevel();

private:
    void CheckLevel(int level);
    void Announce(const LevelProgressionData& record, int level);
    void StopListening();
    void SetUnlockedLevels();
    void CollectLevelZones(std::vector<Ref<Object>>& targets) const;
    void InitializeLevelEnvironment(bool isStarPlayer);
    void Reveal(const LevelProgressionData& record);

    std::vector<LevelProgressionData> _levelProgressions;
    Ref<LevelProgressionHandler> _levels;
    Ref<LevelEnvironmentManager> _levelEnvironmentManager;
    std::string _levelUpSound = "level-up";
    std::set<int> _announced; // Levels whose zone has been made available in this land's life.
};

} // namespace Game
