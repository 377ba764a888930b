// Diamonds are a diamond player's progress: listed buildings drop one each as they open, fields drop a few while they
// are cut, and enough of them held take the player to the next land. The diamond manager lives in the persistent scene
// for the whole run. It decides once per install whether the player collects diamonds or stars, keeps the record of
// which buildings have dropped their diamond, spawns diamonds into the world and counts those on their way
// (`PotentialDiamondSystem`). The preland container initialises it once a run and tells it of every land start.
#pragma once

#include "engine/content/template.h"
#include "engine/math/vectors.h"
#include "engine/scene/object.h"
#include "framework/core/game_scenes.h"
#include "framework/core/singleton.h"
#include "game/lands/progression/potential_diamonds.h"
#include "game/prelude.h"

#include <map>

namespace Engine {
class ParticleSystem;
}

namespace VornikStudio {
class Building;
class Currency;
class DiamondStack;
} // namespace VornikStudio

namespace Game {

class Diamond;
class DiamondTeleportHandler;

// Which listed buildings have given their diamond, kept for good in the save store's default file.
class DiamondSaveContainer {
public:
    static constexpr std::string_view kSaveKey = "diamond_save_dictionary";

    // Lists every remotely named building as not yet dropped, then lays the stored record over that.
    void Initialize(const std::vector<std::string>& listedBuildings);
    void Load();
    void Save() const;

    void SetBuildingsAsDroppedDiamond(const std::string& buildingId);
    // An id that is not listed counts as dropped: it has nothing to give.
    bool IsBuildingDroppedDiamond(const std::string& buildingId) const;

    const std::map<std::string, bool>& Dictionary() const { return _diamondSaveDictionary; }

private:
    std::map<std::string, bool> _diamondSaveDictionary;
};

// What a land tells the diamond manager as it starts.
struct DiamondLandStart {
    GameScenes land = GameScenes::Null;
    std::vector<Ref<Building>> buildings; // The land's registry, in its order.
    DiamondStack* playerStack = nullptr;  // Where the land's player collects diamonds.
    Component* routineHost = nullptr;     // A component of the land, which a teleport started now ends with.
};

class DiamondManager : public Singleton<DiamondManager> {
public:
    // The variant, written once per install and never cleared: at most one of the two is ever set.
    static constexpr std::string_view kStarPlayerKey = "player_from_star_system";
    static constexpr std::string_view kDiamondPlayerKey = "player_from_diamond_system";

    Ref<DiamondTeleportHandler> diamondTeleportHandler;

    void Describe(Fields& fields) override;

    // The variant of this install. An undecided install is a star player only on its very first session and only while
    // remote configuration switches the level system on; any other becomes a diamond player. Writes its answer.
    static bool IsDiamondPlayer(bool isFirstSession);

    bool IsDiamondSystemActive() const { return _isDiamondSystemActive; }
    // Once a run, after the extra-data dictionary and the lands' record are loaded. Answers the variant.
    bool Initialize(bool isFirstSession);
    // At the end of every land's wiring.
    void OnLandStarted(const DiamondLandStart& start);

    int GetDiamondCount();
    void EarnDiamond(int amount);
    void SpendDiamond(int amount); // Never below zero.

    // The teleport to the next land, hosted here, for whoever asks for it; false while one is under way.
    bool BeginTeleport();

    // One diamond thrown out of `source` onto walkable ground nearby, where the player can pick it up.
    void SpawnDiamond(const Object& source);
    void PlaySpawnParticle(Vec3 position);

    PotentialDiamondSystem& PotentialDiamonds() { return _potentialDiamondSystem; }
    const DiamondSaveContainer& SaveContainer() const { return _diamondSaveContainer; }
    const std::vector<Ref<Building>>& TargetBuildings() const { return _targetBuildings; }

private:
    Currency& DiamondCurrency() const;
    void ShowDiamondBar() const;
    void GenerateDiamondFromBuildingUnlock(Building& building);

    Template<Diamond> _diamondTemplate;
    Ref<ParticleSystem> _diamondSpawnParticle;
    DiamondSaveContainer _diamondSaveContainer;
    PotentialDiamondSystem _potentialDiamondSystem;
    std::vector<Ref<Building>> _targetBuildings;
    int _diamondAmount = 0;
    bool _isDiamondSystemActive = true;
};

} // namespace Game
