#include "game/lands/progression/diamond_manager.h"

#include "engine/content/fields.h"
#include "engine/content/template.h"
#include "engine/effects/particle_system.h"
#include "engine/navigation/navigation.h"
#include "framework/core/hud/counter_bar.h"
#include "framework/core/hud/menu_manager.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/core/saves/saves.h"
#include "framework/core/settings/game_settings.h"
#include "framework/core/utilities/vector_extensions.h"
#include "framework/idle/buildings/building.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/economy/items.h"
#include "framework/idle/stacks/swallowing_stacks.h"
#include "game/lands/progression/diamond.h"
#include "game/lands/progression/diamond_teleport_handler.h"
#include "game/lands/progression/level_progression_zone.h"
#include "game/lands/progression/progress_token_motion.h"

namespace Game {

namespace {

// A diamond lands on walkable ground on a ring this far round its source, or stays put when there is none near.
constexpr float kRingInnerRadius = 2.15f;
constexpr float kRingOuterRadius = 2.2f;
constexpr float kGroundSearchRadius = 3;
constexpr float kLandingHeight = 0.6f;

const std::vector<std::string>& ListedBuildings() {
    return RemoteConfigData::Configs().diamondConfigs.buildings;
}

} // namespace

void DiamondSaveContainer::Initialize(const std::vector<std::string>& listedBuildings) {
    for (const std::string& id : listedBuildings)
        _diamondSaveDictionary.try_emplace(id, false);
    Load();
}

// A stored id that remote configuration no longer lists is kept, but as not dropped: should it come back on the list,
// it gives its diamond.
void DiamondSaveContainer::Load() {
    const auto stored = Saves::Load<std::map<std::string, bool>>(kSaveKey);
    for (const auto& [id, dropped] : stored) {
        const auto found = _diamondSaveDictionary.find(id);
        if (found != _diamondSaveDictionary.end())
            found->second = dropped;
        else
            _diamondSaveDictionary.emplace(id, false);
    }
}

void DiamondSaveContainer::Save() const {
    Saves::Save(kSaveKey, _diamondSaveDictionary);
}

void DiamondSaveContainer::SetBuildingsAsDroppedDiamond(const std::string& buildingId) {
    _diamondSaveDictionary[buildingId] = true;
}

bool DiamondSaveContainer::IsBuildingDroppedDiamond(const std::string& buildingId) const {
    const auto found = _diamondSaveDictionary.find(buildingId);
    return found == _diamondSaveDictionary.end() || found->second;
}

void DiamondManager::Describe(Fields& fields) {
    fields.Required("diamondTemplate", _diamondTemplate)("diamondSpawnParticle", _diamondSpawnParticle);
    fields("diamondTeleportHandler", diamondTeleportHandler);
    fields.Status("isDiamondSystemActive", _isDiamondSystemActive)
        .Status("diamondAmount", _diamondAmount)
        .Status("potentialDiamonds", _potentialDiamondSystem.Count());
}

bool DiamondManager::IsDiamondPlayer(bool isFirstSession) {
    if (Saves::Load<bool>(kStarPlayerKey, false))
        return false;
    if (Saves::Load<bool>(kDiamondPlayerKey, false))
        return true;
    if (isFirstSession && RemoteConfigData::Configs().levelSystemConfigs.isActive) {
        Saves::Save(kStarPlayerKey, true);
        return false;
    }
    Saves::Save(kDiamondPlayerKey, true);
    return true;
}

Currency& DiamondManager::DiamondCurrency() const {
    return *GameSettings::Current().diamondCurrency;
}

bool DiamondManager::Initialize(bool isFirstSession) {
    _isDiamondSystemActive = IsDiamondPlayer(isFirstSession);
    ShowDiamondBar();
    if (diamondTeleportHandler)
        diamondTeleportHandler->SetReferences();
    // A star player's last level zone of a land asks for the same journey as a diamond player's gains.
    MapProgressionZone::onTeleportRequested().Subscribe(this, [this] { BeginTeleport(); });
    if (!_isDiamondSystemActive)
        return false;
    // A count below zero is a slip of counting; it never takes diamonds the player holds.
    _potentialDiamondSystem.Initialize([this](int amount) {
        if (amount > 0)
            EarnDiamond(amount);
    });
    if (diamondTeleportHandler)
        diamondTeleportHandler->Initialize();
    _diamondSaveContainer.Initialize(ListedBuildings());
    GetDiamondCount();
    return true;
}

void DiamondManager::ShowDiamondBar() const {
    const Ref<MenuManager> menu = MenuManager::Instance();
    // A star player sees diamonds only once some have been won (the daily board gives them to both kinds of player).
    if (menu && menu->diamondCurrencyBar)
        menu->diamondCurrencyBar->GetObject().SetActive(_isDiamondSystemActive || IdleInventory::TotalDiamond() > 0);
}

void DiamondManager::OnLandStarted(const DiamondLandStart& start) {
    if (!_isDiamondSystemActive)
        return;
    for (const Ref<Building>& building : _targetBuildings)
        if (building)
            building->onUnlocked.Unsubscribe(this);
    _targetBuildings.clear();
    for (const std::string& id : ListedBuildings())
        for (const Ref<Building>& building : start.buildings)
            if (building && building->buildingItem && building->buildingItem->id == id)
                _targetBuildings.push_back(building);

    // A building that opened before this land was wired with diamonds on (an earlier version, or a list that grew)
    // is paid its diamond at once, but in the first land, whose early buildings open before a diamond means anything.
    for (const Ref<Building>& building : _targetBuildings) {
        const std::string& id = building->buildingItem->id;
        if (!building->IsUnlocked()) {
            building->onUnlocked.Unsubscribe(this);
            building->onUnlocked.Subscribe(this, &DiamondManager::GenerateDiamondFromBuildingUnlock);
            continue;
        }
        if (_diamondSaveContainer.IsBuildingDroppedDiamond(id))
            continue;
        if (start.land != GameScenes::MelvraLand)
            EarnDiamond(1);
        _diamondSaveContainer.SetBuildingsAsDroppedDiamond(id);
    }
    _diamondSaveContainer.Save();

    if (start.playerStack)
        start.playerStack->onDiamondCollected.Subscribe(this, [this](IProgressToken::Kind kind) {
            // A star picked up by a diamond player is no diamond and must not uncount one.
            if (kind == IProgressToken::Kind::Diamond)
                _potentialDiamondSystem.OnPotentialDiamondCollected();
        });
    GetDiamondCount();

    if (!diamondTeleportHandler)
        return;
    diamondTeleportHandler->OnLandStarted();
    if (start.routineHost && diamondTeleportHandler->mapChangeActivator.IsZoneChangeActivated(_diamondAmount))
        diamondTeleportHandler->BeginSceneChange(*start.routineHost);
}

// Whatever the building's mark says: a building that opens in this run was locked when the land was wired, and a mark
// written before a kill may stand for a diamond whose opening never reached the disk.
void DiamondManager::GenerateDiamondFromBuildingUnlock(Building& building) {
    building.onUnlocked.Unsubscribe(this);
    if (!building.buildingItem)
        return;
    _diamondSaveContainer.SetBuildingsAsDroppedDiamond(building.buildingItem->id);
    _diamondSaveContainer.Save();
    SpawnDiamond(building.GetObject());
}

bool DiamondManager::BeginTeleport() {
    return diamondTeleportHandler && diamondTeleportHandler->BeginSceneChange(*this);
}

int DiamondManager::GetDiamondCount() {
    _diamondAmount = IdleInventory::GetCurrencyAmountBy(DiamondCurrency());
    return _diamondAmount;
}

void DiamondManager::EarnDiamond(int amount) {
    IdleInventory::EarnCurrency(amount, DiamondCurrency());
    GetDiamondCount();
}

void DiamondManager::SpendDiamond(int amount) {
    IdleInventory::SpendCurrency(amount, DiamondCurrency());
    GetDiamondCount();
}

void DiamondManager::SpawnDiamond(const Object& source) {
    _potentialDiamondSystem.GeneratePotentialDiamond();
    const Vec3 origin = source.Position();
    PlaySpawnParticle(origin);
    Object& object = CreateProgressToken(_diamondTemplate.Source(), origin);
    // Where no ground is near, the diamond stays out of reach; its promise is kept at the next start of the game.
    const std::optional<Vec3> ground = Navigation::Sample(
        VectorExtensions::GetRandomPointAroundSphere(origin, kRingInnerRadius, kRingOuterRadius), kGroundSearchRadius);
    if (!ground)
        return;
    IdleProgressToken(object);
    DropProgressToken(object.Require<Diamond>(), *ground + kUp * kLandingHeight);
}

void DiamondManager::PlaySpawnParticle(Vec3 position) {
    PlaySparklesAt(_diamondSpawnParticle.Get(), position);
}

} // namespace Game
