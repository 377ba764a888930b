// What a land change carries over, for the rest of the run: the contents of each land's carried storages and a
// running ride, kept under the land that was left and given back when the player enters it again. Memory only: what
// lasts beyond the run is the economy, which is saved at every change.
#pragma once

#include "framework/core/game_scenes.h"
#include "game/prelude.h"

#include <map>

namespace VornikStudio {
class Currency;
class Storage;
} // namespace VornikStudio

namespace Game {

class ICleaningRobot;
class Player;

// The timed boosts that a land change carries, by the names of their prize kinds.
inline constexpr std::string_view kVehicle = "Vehicle";
inline constexpr std::string_view kVacuumCleaner = "VacuumCleaner";

struct RewardedDataContainer {
    std::string rewardedType;
    float leftTime = 0; // Seconds.
    float speedBoost = 1;
    bool isActive = false;
};

class SceneChangeDataHandler {
public:
    using StorageContents = std::vector<Ref<Currency>>; // Bottom first.

    // Both work on the land `land`: the one being left, or the one being entered.
    void SaveStorageData(GameScenes land, const std::vector<Ref<Storage>>& storages);
    // Each item comes from its currency's template.
    void LoadStorageDataToScene(GameScenes land, const std::vector<Ref<Storage>>& storages) const;

    const std::vector<StorageContents>* StoredFor(GameScenes land) const;

    void SetRewardedData(GameScenes land, RewardedDataContainer data); // Replaces the record of its type.
    const RewardedDataContainer* GetRewardedData(GameScenes land, std::string_view type) const;

    void SaveRideableData(GameScenes land, const Player& player);
    // Only where the land offers the ride: `offersVehicle` is false for a land whose prizes leave it out.
    void LoadRideableData(GameScenes land, Player& player, bool offersVehicle) const;

    // The cleaning robot's run is carried only with enough of it left to be worth resuming.
    static constexpr float kMinCarriedCleanerSeconds = 5;
    void SaveCleanerData(GameScenes land, const ICleaningRobot& robot);
    void LoadCleanerData(GameScenes land, ICleaningRobot& robot) const;

private:
    std::map<GameScenes, std::vector<StorageContents>> _resourceContainers;
    std::map<GameScenes, std::vector<RewardedDataContainer>> _rewardedData;
};

} // namespace Game
