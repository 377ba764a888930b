// The machinery behind the world prizes of one land. The land's container wires its `RewardedManager` and ticks it
// once a frame; the manager owns the spawner, which keeps one timer per prize family, the location handler, which
// picks the prize points, the type selector, which picks the kind inside a family, and the trial bookkeeping.
// Tutorials, the VIP opener and other features open families, pause them with blockers and turn the camera to a new
// prize through the spawner.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/game_scenes.h"
#include "game/features/prizes/rewarded_records.h"
#include "game/prelude.h"

#include <map>
#include <optional>

namespace VornikStudio {
class PopUpCanvas;
}

namespace Game {

class Player;
class RewardObject;
class WorkerManager;
class RewardedCooldown;
class RewardedManager;
class RewardedSpawner;

// The spawn timer of one family. It runs only while the family is open, unblocked and has no active status.
class RewardedTimeContainer {
public:
    RewardedFamily family = RewardedFamily::Money;
    float cooldown = 0; // Seconds.
    int spawnBlockers = 0;
    bool isRewardedFamilyOpen = false;

    RewardedTimeContainer(RewardedSpawner& spawner, RewardedFamily family, float cooldown);

    void UpdateTimer(float dt);
    void OnStatusChanged(RewardedFamily changed, bool isActive);
    float LeftTime() const { return _leftTime; }
    void SetLeftTime(float seconds) { _leftTime = seconds; }
    bool IsStatusActive() const { return _isStatusActive; }

private:
    RewardedSpawner* _spawner;
    float _leftTime = 0;
    bool _isStatusActive = false;
};

class RewardedLocationHandler {
public:
    std::vector<RewardedPoint> rewardedPoints; // Earlier points win ties.

    void SetReferences(Player& player) { _player = player; }

    // The free point for the family nearest the player.
    RewardedPoint* GetClosestAvailableRewardedPoint(RewardedFamily family);
    // For a prize standing at `currentPosition`: only a point at least as near the player as the prize.
    RewardedPoint* GetClosestAvailableRewardedPoint(RewardedFamily family, Vec3 currentPosition);

private:
    Ref<Player> _player;
};

class RewardedTrialRequest {
public:
    TypeTrialDictionary typeTrialDictionary;

    static constexpr std::string_view kSaveKey = "reward_trials";

    void Load();
    RequestedTrial RequestTrial(const RewardedContainer& container);
    void SetTrialCompleted(const RewardedContainer& container);
};

class RewardedTypeSelector {
public:
    CustomerSpawnHelper customerSpawnHelper;
    std::vector<RewardedContainer> rewardedContainers;
    std::vector<VipTemplateContainer> vipTemplateContainers;

    // Lays the remote records over the designer's and groups the kinds by family.
    void SetReferences(RewardedManager& manager);

    // The kind and the template to spawn for a family; no template when none fits.
    std::pair<RewardedContainer*, const Template<>*> GetContainer(RewardedFamily family);

    const std::vector<RewardedContainer*>& Family(RewardedFamily family) { return _typeRewardedDictionary[family]; }

private:
    RewardedContainer* ByMargin(RewardedFamily family, const std::vector<RewardedContainer*>& candidates);
    int CheapestRemainingCost() const;

    std::map<RewardedFamily, std::vector<RewardedContainer*>> _typeRewardedDictionary;
    std::vector<std::pair<RewardedContainer*, int>> _remainingCostDictionary; // In the order entered.
    RewardedManager* _rewardedManager = nullptr;
};

class RewardedSpawner : public Tracked {
public:
    static constexpr std::string_view kAvailabilityKey = "available_rewardeds_";

    // (family, active): a family whose status is active does not spawn, as while a duck ride runs.
    Event<RewardedFamily, bool> onRewardedStatusChanged;
    Event<RewardedFamily> onRewardedSpawned;

    std::vector<RewardObject*> activeRewardedObjects;
    std::map<RewardedFamily, int> activeRewardedCount;
    std::map<RewardedFamily, int> maxRewardedCount;
    std::vector<RewardCapacity> rewardsSpawnData;
    std::vector<std::unique_ptr<RewardedTimeContainer>> spawnTimers;
    std::map<std::string, bool> availableRewardedFamilies;
    std::map<RewardedFamily, std::string> rewardedFamilyKeyConnector;

    void SetReferences(RewardedManager& manager);
    void Tick(float dt);
    void TearDown();

    void MakeSpawnTypeAvailable(RewardedFamily family);
    void SetSpawnTimer(RewardedFamily family, float seconds);
    void ResetSpawnTimer(RewardedFamily family);
    RewardedTimeContainer* Timer(RewardedFamily family);
    bool IsFamilyOpen(RewardedFamily family);

    bool SpawnTargetType(RewardedFamily family);
    void DespawnTargetRewardFamily(RewardedFamily family);
    RewardObject* GetRewardedRewardObject(RewardedFamily family) const;
    // A tester's spawn: no capacity, availability or type checks, and not counted.
    void SpawnRewardObject(RewardedFamily family);

    void RemoveFromActiveRewardObjects(RewardObject& prize);
    void DecreaseActiveRewardedFamilyCount(RewardedFamily family);

    int ActiveCount(RewardedFamily family) const;

private:
    void LoadAvailability();
    bool IsAtCapacity(RewardedFamily family) const;
    RewardObject& Place(const Template<>& source, RewardedContainer& container, RewardedPoint& point);

    RewardedManager* _rewardedManager = nullptr;
    Ref<PopUpCanvas> _popUpCanvas;
};

// The land's owner of its world prizes.
class RewardedManager : public Component {
public:
    Ref<Player> player;
    RewardedSpawner rewardedSpawner;
    RewardedLocationHandler rewardedLocationHandler;
    RewardedTypeSelector rewardedTypeSelector;
    Ref<RewardedCooldown> rewardedCooldown;
    RewardedTrialRequest rewardedTrialRequest;
    Ref<WorkerManager> workerManager;         // For the super worker; a land without worker prizes leaves it empty.
    GameScenes land = GameScenes::MelvraLand; // Names the availability record, and the golden kind.
    std::vector<PrizeFamilyOpening> familyOpenings;

    void Describe(Fields& fields) override;

    void SetReferences(Player& player);
    void Initialize();
    void Tick(float dt) { rewardedSpawner.Tick(dt); }

    // The level that decides a star player's points; 0 where the land has none.
    int CurrentLevel() const;

    // Opens a family now, its first prize due after `firstWait` seconds (below 0: its cooldown).
    void OpenFamily(RewardedFamily family, float firstWait);

private:
    void OnDestroy() override;
    void ListenForOpenings();

    bool _isRideableBlockedByTracktor = false;
};

} // namespace Game
