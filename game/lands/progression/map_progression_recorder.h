// How far the player has come across the lands: which are opened (may be entered, and are offered on the land map)
// and which are paid (their gate is bought for good). The persistent scene holds it for the whole run; it is loaded
// once at start-up and every mark is written at once.
#pragma once

#include "framework/core/game_scenes.h"
#include "game/prelude.h"

namespace Game {

struct ProgressedMap {
    GameScenes progressedMap = GameScenes::Null;
    bool isMapOpened = false; // Opened in the one list, paid in the other.

    void Describe(Fields& fields);
};

class MapProgressionRecorder : public Component {
public:
    static constexpr std::string_view kMapProgression = "map_progressions";
    static constexpr std::string_view kBoughtMapsKey = "map_progressionsdiamond";

    // Seeded by the scene with one entry per land in land order; the first land opened from the start.
    std::vector<ProgressedMap> progressedMaps;
    std::vector<ProgressedMap> boughtMaps;

    void Describe(Fields& fields) override;

    // Once a run. A second land opened by an earlier teleport, as the player settings remember, is marked here too.
    void LoadProgress();
    void SaveProgress() const;

    void MarkMapAsOpened(GameScenes gameScene);
    void MarkMapAsPaid(GameScenes gameScene);
    bool IsMapOpened(GameScenes gameScene) const;
    bool IsMapPaid(GameScenes gameScene) const;

    // The furthest opened land in list order, or none when nothing is opened.
    const ProgressedMap* GetCurrentMap() const;
};

} // namespace Game
