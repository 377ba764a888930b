/*
 * Counts down one timer per prize family and turns a timer that runs out into a prize on the land.
 * SpawnTargetType takes a point from the location handler, then a kind and template from the type
 * selector, places the prize, counts it and raises onRewardedSpawned. A family at its capacity
 * holds its timer until DecreaseActiveRewardedFamilyCount makes room.
 * RewardedManager::SetReferences has to run before Initialize, since opening a family needs timers
 * that already exist. Points and kinds are handed around as raw pointers into the manager's
 * vectors, so those vectors must not grow or shrink after wiring.
 */
#include "game/features/prizes/rewarded_spawner.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/pool.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/core/saves/extra_data_handler.h"
#include "framework/core/saves/saves.h"
#include "framework/core/utilities/v_logger.h"
#include "framework/idle/buildings/building.h"
#include "framework/idle/economy/items.h"
#include "game/features/prizes/reward_countdowns.h"
#include "game/features/prizes/reward_object.h"
#include "game/lands/building_manager.h"
#include "game/lands/land_system_container.h"
#include "game/lands/map_controller.h"
#include "game/lands/progression/land_level_connector.h"
#include "game/workers/tractor/tracktor.h"
#include "game/workers/worker_manager.h"
#include "game/world/player/player.h"
#include "game/world/zones/progression_mode.h"

#include <climits>
#include <cmath>
#include <stdexcept>

namespace Game {

namespace {

bool IsStarPlayer() {
    return Shared<ProgressionMode>().isStarSystemActive;
}

GameScenes CurrentLand(GameScenes fallback) {
    const Ref<MapController> map = MapController::Instance();
    return map ? map->CurrentGameScene() : fallback;
}

int LandLevel() {
    const Ref<LandSystemContainer> land = LandSystemContainer::Instance();
    return land && land->landLevelConnector ? land->landLevelConnector->GetLevel() : 0;
}

// Left squared because callers just compare distances; both sides of a comparison must therefore
// be squared.
float DistanceSquared(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

} // namespace

// ---- Family timers ----

RewardedTimeContainer::RewardedTimeContainer(RewardedSpawner& spawner, RewardedFamily family, float cooldown)
    : family(family), cooldown(cooldown), _spawner(&spawner), _leftTime(cooldown) {}

// A blocked, closed or paused timer keeps its remaining time: stopped at 12 seconds, it goes on
// from 12. The timer fires below zero, not at zero, so 0.2 left and a step of 0.5 gives -0.3 and a
// spawn.
void RewardedTimeContainer::UpdateTimer(float dt) {
    if (_isStatusActive || !isRewardedFamilyOpen || spawnBlockers > 0)
        return;
    _leftTime -= dt;
    if (_leftTime >= 0)
        return;
    // The result is ignored, so an attempt that finds no point or kind also waits a full cooldown
    // before the next. The reset comes after the spawn and overwrites a time that a spawn listener
    // sets on this same timer.
    _spawner->SpawnTargetType(family);
    _leftTime = cooldown;
}

void RewardedTimeContainer::OnStatusChanged(RewardedFamily changed, bool isActive) {
    if (changed == family)
        _isStatusActive = isActive;
}

// ---- Points ----

RewardedPoint* RewardedLocationHandler::GetClosestAvailableRewardedPoint(RewardedFamily family) {
    const int level = LandLevel();
    // Without a player, distances are measured from the world origin.
    const Vec3 player = _player ? _player->GetObject().Position() : Vec3(0);
    const bool isStar = IsStarPlayer();
    RewardedPoint* best = nullptr;
    float bestDistance = 0;
    for (RewardedPoint& point : rewardedPoints) {
        // The level test applies to star players alone; family and occupancy are tested for
        // everyone.
        if ((isStar && !point.IsAvailableInCurrentLevel(level)) || !point.IsAvailableToTargetType(family) ||
            point.isOccupied)
            continue;
        const float distance = DistanceSquared(point.position, player);
        // The test of best comes first because bestDistance holds no real distance until a point
        // has been taken.
        if (!best || distance < bestDistance) {
            best = &point;
            bestDistance = distance;
        }
    }
    return best;
}

RewardedPoint* RewardedLocationHandler::GetClosestAvailableRewardedPoint(RewardedFamily family, Vec3 currentPosition) {
    RewardedPoint* best = GetClosestAvailableRewardedPoint(family);
    if (!best)
        return nullptr;
    const Vec3 player = _player ? _player->GetObject().Position() : Vec3(0);
    // With the prize 5 units from the player (25 squared), a point 4 units away (16) is returned,
    // while one 6 units away (36) gives null.
    return DistanceSquared(currentPosition, player) < DistanceSquared(best->position, player) ? nullptr : best;
}

// ---- Trials ----

void RewardedTrialRequest::Load() {
    // With nothing saved, the dictionary keeps what it already holds.
    if (auto saved = Shared<ExtraDataHandler>().LoadExtraData<TypeTrialDictionary>(kSaveKey))
        typeTrialDictionary = std::move(*saved);
}

// Asking does not use the trial up: requests go on succeeding until SetTrialCompleted marks the
// kind. The container's own flag decides whether a trial is offered, but duration and value come
// from the remote record, so a kind without one gets no trial.
RequestedTrial RewardedTrialRequest::RequestTrial(const RewardedContainer& container) {
    if (!container.rewardedData.rewardTrial.isTrialActive)
        return {};
    const std::string key = EnumExtensions::GetEnumMemberValue(container.type);
    // try_emplace adds false for a kind not yet listed and leaves an existing entry alone, so a
    // used trial stays used.
    const bool isUsed = typeTrialDictionary.typeDictionary.try_emplace(key, false).first->second;
    const RewardedData* remote = RemoteConfigData::Configs().rewardedGainValues.Find(key);
    if (isUsed || !remote)
        return {};
    Shared<ExtraDataHandler>().SaveExtraData(kSaveKey, typeTrialDictionary);
    return {.isSuccessful = true,
            .rewardDuration = remote->rewardTrial.rewardDuration,
            .rewardValue = remote->rewardTrial.rewardValue};
}

void RewardedTrialRequest::SetTrialCompleted(const RewardedContainer& container) {
    // Creates the entry if it is missing, so this also works for a kind whose trial was never
    // requested.
    typeTrialDictionary.typeDictionary[EnumExtensions::GetEnumMemberValue(container.type)] = true;
    Shared<ExtraDataHandler>().SaveExtraData(kSaveKey, typeTrialDictionary);
}

// ---- Kinds ----

void RewardedTypeSelector::SetReferences(RewardedManager& manager) {
    _rewardedManager = &manager;
    const auto& remote = RemoteConfigData::Configs().rewardedGainValues;
    for (RewardedContainer& container : rewardedContainers) {
        // A kind with no remote record keeps the designer's data and is still grouped and offered
        // below.
        if (const RewardedData* record = remote.Find(EnumExtensions::GetEnumMemberValue(container.type))) {
            container.rewardedData = *record;
            container.rewardedUIData.rewardedName = record->name;
        } else {
            VLogger::Log("Config data does not exist");
        }
    }
    _typeRewardedDictionary.clear();
    // Stores addresses of elements in rewardedContainers; adding a kind to that vector later could
    // move them and leave these pointers dangling.
    for (RewardedContainer& container : rewardedContainers)
        _typeRewardedDictionary[container.rewardedFamily].push_back(&container);
    _remainingCostDictionary.clear();
    // The zeros only fix the order of entries. A margin of 0 fails the test in ByMargin, so no
    // kind can win before its real margin is worked out.
    for (const RewardedFamily family : {RewardedFamily::Money, RewardedFamily::Customer})
        for (RewardedContainer* container : _typeRewardedDictionary[family])
            _remainingCostDictionary.emplace_back(container, 0);
    // Has to follow the remote overlay above, which may change isAvailable.
    for (RewardedContainer* container : _typeRewardedDictionary[RewardedFamily::Customer])
        if (!container->rewardedData.isAvailable)
            customerSpawnHelper.RemoveUnavailableType(container->type);
}

// Looks at buildings that are available but still locked. INT_MAX means there is none, which
// pushes ordinary reward values to a negative margin and makes ByMargin fall back to the family's
// first kind.
int RewardedTypeSelector::CheapestRemainingCost() const {
    int cheapest = INT_MAX;
    const Ref<LandSystemContainer> land = LandSystemContainer::Instance();
    if (!land || !land->buildingManager)
        return cheapest;
    for (const Ref<Building>& building : land->buildingManager->Buildings())
        if (building && building->IsAvailable() && !building->IsUnlocked() && building->buildingItem)
            cheapest = std::min(cheapest, building->buildingItem->cost.RemainingAmount());
    return cheapest;
}

// Picks the kind whose reward beats the cheapest remaining cost by the least. With a cost of 100
// and rewards of 80, 130 and 500, the margins are -20, 30 and 400, so 130 wins; a reward of
// exactly 100 has margin 0 and is passed over.
RewardedContainer* RewardedTypeSelector::ByMargin(RewardedFamily family,
                                                  const std::vector<RewardedContainer*>& candidates) {
    const long long cheapest = CheapestRemainingCost();
    for (RewardedContainer* container : candidates) {
        const long long margin = static_cast<long long>(std::trunc(container->rewardedData.rewardValue)) - cheapest;
        // The subtraction is done in 64 bits and then clamped, because a negative reward less
        // INT_MAX would not fit an int. The fraction is dropped first: 130.7 counts as 130.
        const int stored = static_cast<int>(std::clamp<long long>(margin, INT_MIN, INT_MAX));
        // An existing entry is updated in place, which keeps its position; on equal margins the
        // earlier entry wins.
        auto entry = std::ranges::find(_remainingCostDictionary, container, &std::pair<RewardedContainer*, int>::first);
        if (entry == _remainingCostDictionary.end())
            _remainingCostDictionary.emplace_back(container, stored);
        else
            entry->second = stored;
    }
    RewardedContainer* best = nullptr;
    int bestMargin = 0;
    for (const auto& [container, margin] : _remainingCostDictionary) {
        // The list is shared by the money and customer families, so entries of the other family
        // are skipped here.
        if (container->rewardedFamily != family || margin < 1)
            continue;
        if (!best || margin < bestMargin) {
            best = container;
            bestMargin = margin;
        }
    }
    // The fallback looks at the whole family, not at the candidates, so it can return a kind that
    // was not a candidate. Null comes back only for a family with no kinds.
    const std::vector<RewardedContainer*>& all = _typeRewardedDictionary[family];
    return best ? best : (all.empty() ? nullptr : all.front());
}

// The returned pointers refer to the selector's own containers. A call for customers also moves
// their spawn order on, so call this once per intended spawn and after the cheaper checks.
std::pair<RewardedContainer*, const Template<>*> RewardedTypeSelector::GetContainer(RewardedFamily family) {
    const std::vector<RewardedContainer*>& all = _typeRewardedDictionary[family];
    auto withTemplate = [](RewardedContainer* container) {
        return std::pair<RewardedContainer*, const Template<>*>(container,
                                                                container ? &container->rewardedTemplate : nullptr);
    };
    auto firstOf = [&all](RewardedType type) -> RewardedContainer* {
        const auto found = std::ranges::find(all, type, &RewardedContainer::type);
        return found == all.end() ? nullptr : *found;
    };
    switch (family) {
    case RewardedFamily::Money: return withTemplate(ByMargin(family, all));
    case RewardedFamily::Customer: {
        std::vector<RewardedContainer*> due;
        for (RewardedContainer* container : all)
            if (customerSpawnHelper.IsInNextSpawnQueue(container->type))
                due.push_back(container);
        // When no customer kind is due, this still yields the family's first kind. The spawn order
        // advances below whether or not a kind was chosen.
        RewardedContainer* chosen = ByMargin(family, due);
        customerSpawnHelper.IncreaseSpawnOrderIndex();
        // ByMargin scans every stored entry, not just its candidates. Without this clear, a kind
        // due on an earlier call could win again with an old margin.
        _remainingCostDictionary.clear();
        if (!chosen)
            return {nullptr, nullptr};
        // The customer template is looked up by type among the VIP templates, not taken from the
        // container. With no match the source is null and the spawner places nothing.
        const auto vip = std::ranges::find(vipTemplateContainers, chosen->type, &VipTemplateContainer::rewardedType);
        return {chosen, vip == vipTemplateContainers.end() ? nullptr : &vip->vipTemplate};
    }
    case RewardedFamily::Rideable: return withTemplate(all.empty() ? nullptr : all.front());
    case RewardedFamily::GoldenItem:
        // The golden kind follows the land the map reports, and the manager's own land when there
        // is no map controller.
        return withTemplate(
            firstOf(GoldenTypeOf(_rewardedManager ? CurrentLand(_rewardedManager->land) : GameScenes::MelvraLand)));
    case RewardedFamily::Worker: return withTemplate(firstOf(RewardedType::SuperWorker));
    }
    throw std::out_of_range("rewardedFamily");
}

// ---- Spawner ----

void RewardedSpawner::SetReferences(RewardedManager& manager) {
    _rewardedManager = &manager;
    _popUpCanvas = PopUpCanvas::Instance();
    rewardsSpawnData.clear();
    spawnTimers.clear();
    maxRewardedCount.clear();
    activeRewardedCount.clear();
    // Until the remote config is ready there are no settings, hence no timers and no capacities,
    // and IsAtCapacity then blocks SpawnTargetType for every family.
    if (RemoteConfigData::IsReady())
        for (const auto& [key, setting] : RemoteConfigData::Configs().rewardedSpawnGroup) {
            RewardCapacity capacity = setting;
            // The family is taken from the group's key and replaces whatever the record itself
            // carries.
            capacity.rewardFamily = EnumExtensions::GetEnumFromMemberValue<RewardedFamily>(key);
            rewardsSpawnData.push_back(capacity);
        }
    for (const RewardCapacity& setting : rewardsSpawnData) {
        // Held by unique_ptr so that a timer's address stays the same while the vector grows; the
        // status listeners below keep that address.
        spawnTimers.push_back(
            std::make_unique<RewardedTimeContainer>(*this, setting.rewardFamily, setting.spawnCooldown));
        maxRewardedCount.try_emplace(setting.rewardFamily, setting.capacity);
        activeRewardedCount.try_emplace(setting.rewardFamily, 0);
    }
    // Runs after the timers are built, because restoring a saved opening sets a flag on the timer.
    // For other players nothing is restored, and families start closed.
    if (IsStarPlayer())
        LoadAvailability();
    for (const std::unique_ptr<RewardedTimeContainer>& timer : spawnTimers)
        onRewardedStatusChanged.Subscribe(this, [timer = timer.get()](RewardedFamily family, bool isActive) {
            timer->OnStatusChanged(family, isActive);
        });
}

void RewardedSpawner::LoadAvailability() {
    const std::string land(NameOf(CurrentLand(_rewardedManager->land)));
    for (const RewardCapacity& setting : rewardsSpawnData)
        rewardedFamilyKeyConnector.try_emplace(setting.rewardFamily, std::string(NameOf(setting.rewardFamily)) + land);
    // Closed is the default. A successful load below replaces the whole map, so a family absent
    // from the save has no entry and stays closed.
    for (const auto& [family, key] : rewardedFamilyKeyConnector)
        availableRewardedFamilies[key] = false;
    std::map<std::string, bool> saved;
    if (Saves::TryLoad(std::string(kAvailabilityKey) + land, saved))
        availableRewardedFamilies = std::move(saved);
    for (const auto& [key, isOpen] : availableRewardedFamilies) {
        if (!isOpen)
            continue;
        // Saved keys join the family's name and the land's, so the connector is searched backwards
        // to find the family; a key it does not hold is ignored.
        for (const auto& [family, familyKey] : rewardedFamilyKeyConnector)
            if (familyKey == key)
                if (RewardedTimeContainer* timer = Timer(family))
                    timer->isRewardedFamilyOpen = true;
    }
}

void RewardedSpawner::Tick(float dt) {
    // An open pop-up freezes every timer at its present value.
    if (_popUpCanvas && _popUpCanvas->IsAnyPopUpOpen())
        return;
    // By index: a spawn may not add timers, but it reaches listeners that could.
    for (std::size_t i = 0; i < spawnTimers.size(); ++i) {
        RewardedTimeContainer& timer = *spawnTimers[i];
        // A full family's timer stands still. With capacity 1 and a cooldown of 60, the 60 seconds
        // begin to run once the prize has been counted out, not when it appeared.
        if (!IsAtCapacity(timer.family))
            timer.UpdateTimer(dt);
    }
}

void RewardedSpawner::TearDown() {
    onRewardedStatusChanged.Unsubscribe(this);
    // Loops over a copy, so a prize that takes itself off the active list during these calls does
    // not upset the iteration.
    for (RewardObject* prize : std::vector(activeRewardedObjects)) {
        prize->OnPoolDestroy();
        Pool::Despawn(prize->Root());
    }
    activeRewardedObjects.clear();
}

// Null for a family without a spawn setting, so callers have to check.
RewardedTimeContainer* RewardedSpawner::Timer(RewardedFamily family) {
    for (const std::unique_ptr<RewardedTimeContainer>& timer : spawnTimers)
        if (timer->family == family)
            return timer.get();
    return nullptr;
}

bool RewardedSpawner::IsFamilyOpen(RewardedFamily family) {
    const RewardedTimeContainer* timer = Timer(family);
    return timer && timer->isRewardedFamilyOpen;
}

void RewardedSpawner::MakeSpawnTypeAvailable(RewardedFamily family) {
    if (RewardedTimeContainer* timer = Timer(family))
        timer->isRewardedFamilyOpen = true;
    // The connector is filled in LoadAvailability, which runs for star players; for others the
    // timer opens but no entry is set in the map.
    if (const auto key = rewardedFamilyKeyConnector.find(family); key != rewardedFamilyKeyConnector.end())
        availableRewardedFamilies[key->second] = true;
    const GameScenes land = CurrentLand(_rewardedManager ? _rewardedManager->land : GameScenes::MelvraLand);
    // LoadAvailability builds the same key from the prefix and the current land; change both
    // together or saved openings will not be found.
    Saves::Save(std::string(kAvailabilityKey) + std::string(NameOf(land)), availableRewardedFamilies);
}

// Changes the current countdown but not the cooldown used afterwards. With 0 the timer fires on
// its next running tick, as any positive step takes it below zero.
void RewardedSpawner::SetSpawnTimer(RewardedFamily family, float seconds) {
    if (RewardedTimeContainer* timer = Timer(family))
        timer->SetLeftTime(seconds);
}

void RewardedSpawner::ResetSpawnTimer(RewardedFamily family) {
    if (RewardedTimeContainer* timer = Timer(family))
        timer->SetLeftTime(timer->cooldown);
}

int RewardedSpawner::ActiveCount(RewardedFamily family) const {
    const auto found = activeRewardedCount.find(family);
    return found == activeRewardedCount.end() ? 0 : found->second;
}

bool RewardedSpawner::IsAtCapacity(RewardedFamily family) const {
    const auto max = maxRewardedCount.find(family);
    // A family with no configured maximum counts as full.
    return max == maxRewardedCount.end() || ActiveCount(family) >= max->second;
}

RewardObject& RewardedSpawner::Place(const Template<>& source, RewardedContainer& container, RewardedPoint& point) {
    Object& root = Pool::Spawn(source.Source(), point.position, kNoRotation, nullptr);
    RewardObject* prize = root.GetInChildren<RewardObject>(Search::IncludeInactive);
    if (!prize)
        throw std::runtime_error(root.Path() + ": a prize template needs a RewardObject below its zone");
    // Set here so that the prize knows its kind before the caller activates it.
    prize->rewardedContainer = container;
    return *prize;
}

bool RewardedSpawner::SpawnTargetType(RewardedFamily family) {
    // Tick has already tested capacity, but this method is public and can be called directly.
    if (IsAtCapacity(family) || !_rewardedManager)
        return false;
    RewardedPoint* point = _rewardedManager->rewardedLocationHandler.GetClosestAvailableRewardedPoint(family);
    if (!point)
        return false;
    // Comes after the capacity and point checks because choosing a customer kind advances the
    // spawn order, which a refused spawn should not do needlessly.
    const auto [container, source] = _rewardedManager->rewardedTypeSelector.GetContainer(family);
    if (!container || !source || !*source || !container->rewardedData.isAvailable)
        return false;
    RewardObject& prize = Place(*source, *container, *point);
    // The count already includes the prize while Activate runs. The prize joins the active list
    // before the event is raised, so listeners can find it with GetRewardedRewardObject.
    ++activeRewardedCount[family];
    prize.Activate(*_rewardedManager, *point);
    activeRewardedObjects.push_back(&prize);
    onRewardedSpawned(family);
    return true;
}

// Still needs a free point and a template. The prize is not put on the active list, so
// DespawnTargetRewardFamily and TearDown pass it by.
void RewardedSpawner::SpawnRewardObject(RewardedFamily family) {
    if (!_rewardedManager)
        return;
    RewardedPoint* point = _rewardedManager->rewardedLocationHandler.GetClosestAvailableRewardedPoint(family);
    if (!point)
        return;
    const auto [container, source] = _rewardedManager->rewardedTypeSelector.GetContainer(family);
    if (!container || !source || !*source)
        return;
    Place(*source, *container, *point).Activate(*_rewardedManager, *point);
}

void RewardedSpawner::DespawnTargetRewardFamily(RewardedFamily family) {
    // A copy again, since Deactivate may lead to RemoveFromActiveRewardObjects while the loop
    // runs.
    for (RewardObject* prize : std::vector(activeRewardedObjects))
        if (prize->Family() == family)
            prize->Deactivate();
}

// Prizes are listed in spawn order, so this is the oldest active one of the family.
RewardObject* RewardedSpawner::GetRewardedRewardObject(RewardedFamily family) const {
    for (RewardObject* prize : activeRewardedObjects)
        if (prize->Family() == family)
            return prize;
    return nullptr;
}

void RewardedSpawner::RemoveFromActiveRewardObjects(RewardObject& prize) {
    // Leaves the family's count alone; that goes down separately through
    // DecreaseActiveRewardedFamilyCount.
    std::erase(activeRewardedObjects, &prize);
}

void RewardedSpawner::DecreaseActiveRewardedFamilyCount(RewardedFamily family) {
    // Stops at 0. A count of -1 with capacity 1 would let two prizes stand at once.
    if (auto found = activeRewardedCount.find(family); found != activeRewardedCount.end() && found->second > 0)
        --found->second;
}

// ---- Manager ----

void RewardedManager::Describe(Fields& fields) {
    fields("land", land)("rewardedCooldown", rewardedCooldown)("workerManager", workerManager);
    fields("rewardedPoints", rewardedLocationHandler.rewardedPoints);
    fields("rewardedContainers", rewardedTypeSelector.rewardedContainers);
    fields("vipTemplateContainers", rewardedTypeSelector.vipTemplateContainers);
    fields("customerSpawnHelper", rewardedTypeSelector.customerSpawnHelper)("familyOpenings", familyOpenings);
    fields.Method("SpawnMoney", [this] { rewardedSpawner.SpawnRewardObject(RewardedFamily::Money); });
    fields.Method("SpawnRideable", [this] { rewardedSpawner.SpawnRewardObject(RewardedFamily::Rideable); });
    fields.Method("SpawnGoldenItem", [this] { rewardedSpawner.SpawnRewardObject(RewardedFamily::GoldenItem); });
    fields.Method("SpawnWorker", [this] { rewardedSpawner.SpawnRewardObject(RewardedFamily::Worker); });
}

void RewardedManager::SetReferences(Player& landPlayer) {
    player = landPlayer;
    rewardedTypeSelector.SetReferences(*this);
    rewardedSpawner.SetReferences(*this);
    rewardedLocationHandler.SetReferences(landPlayer);
    // The duck ride pauses its own family while it runs, and shows its countdown on the HUD.
    PlayerRewardedBoostHandler& rides = landPlayer.playerRewardedBoostHandler;
    // Unsubscribing first keeps a repeated call from leaving two listeners.
    rides.onRideableBoostStateChanged.Unsubscribe(this);
    rides.onRideableBoostStateChanged.Subscribe(
        this, [this](bool isRiding) { rewardedSpawner.onRewardedStatusChanged(RewardedFamily::Rideable, isRiding); });
    // Once the land's tractor is there the duck is never offered again in this visit.
    TracktorAvailability::OnTracktorAvailable().Unsubscribe(this);
    TracktorAvailability::OnTracktorAvailable().Subscribe(this, [this] {
        // exchange returns the old flag, so the first event does the work and later ones stop here
        // instead of adding more blockers.
        if (std::exchange(_isRideableBlockedByTracktor, true))
            return;
        rewardedSpawner.DespawnTargetRewardFamily(RewardedFamily::Rideable);
        if (RewardedTimeContainer* timer = rewardedSpawner.Timer(RewardedFamily::Rideable))
            ++timer->spawnBlockers;
    });
    rides.onCountdownStarted.Unsubscribe(this);
    rides.onCountdownStarted.Subscribe(this, [this] {
        if (rewardedCooldown)
            rewardedCooldown->StartRewardedTimer();
    });
}

void RewardedManager::Initialize() {
    // A cooldown already assigned takes precedence over the current one.
    if (!rewardedCooldown)
        rewardedCooldown = RewardedCooldown::Current();
    if (rewardedCooldown)
        rewardedCooldown->Initialize();
    rewardedTrialRequest.Load();
    ListenForOpenings();
}

void RewardedManager::OpenFamily(RewardedFamily family, float firstWait) {
    rewardedSpawner.MakeSpawnTypeAvailable(family);
    // A wait of 20 makes the first prize due after 20 seconds of running time; a negative wait
    // leaves the countdown as it stands.
    if (firstWait >= 0)
        rewardedSpawner.SetSpawnTimer(family, firstWait);
}

void RewardedManager::ListenForOpenings() {
    const bool isStar = IsStarPlayer();
    std::vector<PrizeFamilyOpening> waiting;
    for (const PrizeFamilyOpening& opening : familyOpenings) {
        if ((opening.variant == ProgressionVariant::StarOnly && !isStar) ||
            (opening.variant == ProgressionVariant::DiamondOnly && isStar))
            continue;
        // An opening tied to a building that is already unlocked takes effect at once, as its
        // purchase event has passed.
        if (!opening.afterBuilding || opening.afterBuilding->IsUnlocked())
            OpenFamily(opening.family, opening.firstWait);
        else
            waiting.push_back(opening);
    }
    Building::onOpeningEvent().Unsubscribe(this);
    if (waiting.empty())
        return;
    // The list is captured by value because the local vector is gone by the time a building is
    // bought.
    Building::onOpeningEvent().Subscribe(this, [this, waiting](Building& bought, CostType) {
        for (const PrizeFamilyOpening& opening : waiting)
            if (opening.afterBuilding == &bought && !rewardedSpawner.IsFamilyOpen(opening.family))
                OpenFamily(opening.family, opening.firstWait);
    });
}

int RewardedManager::CurrentLevel() const {
    return LandLevel();
}

void RewardedManager::OnDestroy() {
    // These two events are reached through static functions and do not belong to the manager, so
    // its listeners are taken off here.
    TracktorAvailability::OnTracktorAvailable().Unsubscribe(this);
    Building::onOpeningEvent().Unsubscribe(this);
    rewardedSpawner.TearDown();
}

} // namespace Game
