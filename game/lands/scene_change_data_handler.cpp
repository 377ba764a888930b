/*
 * Keeps, for each land, the currencies of its carried items and its timed boosts, and rebuilds
 * both on request. Storages are matched by their position in the list alone, so a land must pass
 * them in the same order when saving and loading. Ride and cleaner share one list of records per
 * land, told apart by the type string. Loading does not use a record up: it stays until a later
 * save replaces it.
 */
#include "game/lands/scene_change_data_handler.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/pool.h"
#include "framework/idle/economy/currency.h"
#include "framework/idle/items/resource_item.h"
#include "framework/idle/storages/storage.h"
#include "game/customers/cleaning/cleaning_robot.h"
#include "game/world/player/player.h"
#include "platform/log.h"

namespace Game {

namespace {

constexpr float kRefillSeconds = 0.1f;

} // namespace

// Keeps each item's currency instead of the item, so the record holds no reference to the item
// objects of the land being left.
void SceneChangeDataHandler::SaveStorageData(GameScenes land, const std::vector<Ref<Storage>>& storages) {
    std::vector<StorageContents> contents;
    for (const Ref<Storage>& storage : storages) {
        // A missing storage still gets an empty entry, which keeps the positions aligned: with the
        // second of three storages missing, the third stays at index 2.
        StorageContents& items = contents.emplace_back();
        if (storage)
            for (const Ref<ResourceItem>& item : storage->Items())
                items.push_back(item->currency);
    }
    _resourceContainers[land] = std::move(contents);
}

void SceneChangeDataHandler::LoadStorageDataToScene(GameScenes land, const std::vector<Ref<Storage>>& storages) const {
    const std::vector<StorageContents>* stored = StoredFor(land);
    if (!stored)
        return;
    // Stops at the shorter list: three stored entries and two storages restore indexes 0 and 1.
    for (std::size_t index = 0; index < stored->size() && index < storages.size(); ++index) {
        Storage* storage = storages[index].Get();
        if (!storage || !storage->GetObject().IsActive())
            continue;
        for (const Ref<Currency>& currency : (*stored)[index]) {
            // Items appear at the first slot, or at the storage itself when it has no slots, and
            // AddItem moves them from there.
            Object* firstSlot = storage->slots.empty() ? &storage->GetObject() : storage->slots.front().Get();
            ResourceItem* item = currency && currency->templateObject
                                     ? Pool::Spawn(currency->templateObject, firstSlot).Get<ResourceItem>()
                                     : nullptr;
            if (!item) {
                Platform::Log::Error("{}: a carried item's currency has no item template", storage->GetObject().Path());
                continue;
            }
            // Started without waiting, so the loop hands over all items in stored order, bottom
            // first.
            storage->Start(storage->AddItem(*item, kRefillSeconds, ProduceMethod::JumpOut));
        }
    }
}

// The pointer leads into the map; saving the same land again replaces what it points to.
const std::vector<SceneChangeDataHandler::StorageContents>* SceneChangeDataHandler::StoredFor(GameScenes land) const {
    const auto found = _resourceContainers.find(land);
    return found == _resourceContainers.end() ? nullptr : &found->second;
}

// Replacing in place keeps at most one record of each type per land, so the first match in
// GetRewardedData is the only one.
void SceneChangeDataHandler::SetRewardedData(GameScenes land, RewardedDataContainer data) {
    std::vector<RewardedDataContainer>& records = _rewardedData[land];
    for (RewardedDataContainer& record : records)
        if (record.rewardedType == data.rewardedType) {
            record = std::move(data);
            return;
        }
    records.push_back(std::move(data));
}

// Use the result before the next SetRewardedData for the same land, since adding a record can move
// the vector's elements.
const RewardedDataContainer* SceneChangeDataHandler::GetRewardedData(GameScenes land, std::string_view type) const {
    const auto found = _rewardedData.find(land);
    if (found == _rewardedData.end())
        return nullptr;
    for (const RewardedDataContainer& record : found->second)
        if (record.rewardedType == type)
            return &record;
    return nullptr;
}

void SceneChangeDataHandler::SaveRideableData(GameScenes land, const Player& player) {
    // Written even when no ride is running: the inactive record overwrites an earlier active one,
    // which would otherwise be resumed.
    const PlayerRewardedBoostHandler& boosts = player.playerRewardedBoostHandler;
    SetRewardedData(land, {.rewardedType = std::string(kVehicle),
                           .leftTime = boosts.LeftRewardedTime(),
                           .speedBoost = boosts.CurrentSpeedBoost(),
                           .isActive = boosts.IsOnRideable()});
}

void SceneChangeDataHandler::LoadRideableData(GameScenes land, Player& player, bool offersVehicle) const {
    const RewardedDataContainer* ride = GetRewardedData(land, kVehicle);
    // The cast drops the fraction, so 42.9 seconds left resume as 42.
    if (ride && ride->isActive && offersVehicle)
        player.playerRewardedBoostHandler.StartRideable(static_cast<int>(ride->leftTime), ride->speedBoost);
}

void SceneChangeDataHandler::SaveCleanerData(GameScenes land, const ICleaningRobot& robot) {
    // A run with 4.9 seconds left is stored as inactive and one with exactly 5 as active, so
    // LoadCleanerData needs no limit of its own.
    SetRewardedData(land, {.rewardedType = std::string(kVacuumCleaner),
                           .leftTime = robot.LeftTime(),
                           .isActive = robot.IsActivated() && robot.LeftTime() >= kMinCarriedCleanerSeconds});
}

void SceneChangeDataHandler::LoadCleanerData(GameScenes land, ICleaningRobot& robot) const {
    const RewardedDataContainer* run = GetRewardedData(land, kVacuumCleaner);
    if (run && run->isActive)
        robot.GrantLeftoverReward(run->leftTime);
}

} // namespace Game
