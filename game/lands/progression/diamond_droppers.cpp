/*
 * Drops diamonds while the player cuts a field, limited by a timer and by a saved count per field.
 * `OnStart` finds the field, takes its settings and count, and then subscribes to the field's
 * progress. From there `OnUpdate` runs the timer down, and each progress event goes through
 * `TrySpawningDiamond`, which checks every condition before it spawns. The grass and corn droppers
 * differ only in the kind of player cutter they look for.
 */
#include "game/lands/progression/diamond_droppers.h"

#include "engine/content/fields.h"
#include "engine/scene/time.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/core/saves/extra_data_handler.h"
#include "framework/idle/buildings/building.h"
#include "framework/idle/economy/items.h"
#include "game/lands/land_system_container.h"
#include "game/lands/progression/diamond_manager.h"
#include "game/workers/fields/collectable_field.h"
#include "game/workers/fields/corn_cutter.h"
#include "game/workers/fields/corn_field.h"
#include "game/workers/fields/field_progress_handler.h"
#include "game/workers/fields/grass_cutter.h"
#include "game/workers/fields/grass_field.h"
#include "game/world/player/player.h"

#include <fmt/format.h>

#include <algorithm>

namespace Game {

void DiamondDropper::SpawnDiamond(const Object& spawnTransform) {
    if (const Ref<DiamondManager> diamonds = DiamondManager::Instance())
        diamonds->SpawnDiamond(spawnTransform);
}

void FieldDiamondDropper::Describe(Fields& fields) {
    fields.Required("field", _field);
    fields("diamondReproductionTimer", _diamondReproductionTimer)("spawnLimit", _spawnLimit);
    fields.Status("leftTime", _leftTime).Status("spawnedDiamonds", _currentlySpawnedDiamondCount);
}

// The field's item id comes first, so each item has its own count; without an item the key is the
// suffix alone.
std::string FieldDiamondDropper::SaveKey() const {
    return fmt::format("{}{}", _field && _field->buildingItem ? _field->buildingItem->id : "", kSaveSuffix);
}

// Only a diamond player's fields drop diamonds; the land is wired by the time this runs.
void FieldDiamondDropper::OnStart() {
    const Ref<DiamondManager> diamonds = DiamondManager::Instance();
    if (!diamonds || !diamonds->IsDiamondSystemActive() || !_field)
        return;
    _collectableField = _field->GetObject().GetInChildren<CollectableField>(Search::IncludeInactive);
    if (!_collectableField)
        throw ContentError(fmt::format("{}: {} holds no field", GetObject().Path(), _field->GetObject().Path()));
    // Remote values come first because the timer below starts from them. Subscribing last means
    // that no progress event arrives before the saved count is loaded.
    GetRemoteConfig();
    Load();
    // The first diamond after a start also has to wait the full time.
    _leftTime = _diamondReproductionTimer;
    _collectableField->GetFieldProgressHandler().onProgressChanged.Subscribe(this,
                                                                             &FieldDiamondDropper::TrySpawningDiamond);
}

void FieldDiamondDropper::OnUpdate() {
    // Stops once below zero, so a ready dropper stays ready until the next spawn resets it.
    if (_leftTime >= 0)
        _leftTime -= Time::Delta();
}

void FieldDiamondDropper::Load() {
    if (const auto saved = Shared<ExtraDataHandler>().LoadExtraData<int>(SaveKey()))
        _currentlySpawnedDiamondCount = *saved;
}

void FieldDiamondDropper::Save() const {
    Shared<ExtraDataHandler>().SaveExtraData(SaveKey(), _currentlySpawnedDiamondCount);
}

// Without an item or a matching entry, the timer and limit set in the content stay in force.
void FieldDiamondDropper::GetRemoteConfig() {
    if (!_field || !_field->buildingItem)
        return;
    const auto& configs = RemoteConfigData::Configs().diamondConfigs.fieldSpawnConfigs;
    const auto found = std::ranges::find(configs, _field->buildingItem->id, &FieldSpawnConfig::fieldId);
    if (found == configs.end())
        return;
    _diamondReproductionTimer = found->spawnTimer;
    _spawnLimit = found->maxSpawnAmount;
}

void FieldDiamondDropper::TrySpawningDiamond(Vec3 /*position*/, Vec3 /*direction*/, float progressRatio) {
    // The cheap checks come first, as this runs on every progress event.
    if (_leftTime > 0 || progressRatio < kMinimumProgress || !_collectableField)
        return;
    const Ref<LandSystemContainer> land = LandSystemContainer::Instance();
    // Progress counts only while one of the player's own cutters is on this field.
    Object* cutter = land && land->player ? PlayerCutterIn(*land->player, *_collectableField) : nullptr;
    if (!cutter)
        return;
    // With a limit of 3, three diamonds spawn and the next event to pass the checks above ends the
    // subscription. The count is saved, so a later session continues from it.
    if (_currentlySpawnedDiamondCount >= _spawnLimit) {
        _collectableField->GetFieldProgressHandler().onProgressChanged.Unsubscribe(this);
        return;
    }
    ++_currentlySpawnedDiamondCount;
    // Written before the diamond appears, so each one spawned is already in the record.
    Save();
    _leftTime = _diamondReproductionTimer;
    SpawnDiamond(*cutter);
}

namespace {

// Finds a player cutter of the given kind whose current field is this very object, compared by
// address. Null means that none is at work here; the object returned still belongs to the cutter.
template <class Cutter>
Object* PlayerCutterOf(const Player& player, const CollectableField& field) {
    for (const Ref<IPlayerFieldCutter>& each : player.fieldCutters) {
        auto* cutter = dynamic_cast<Cutter*>(each.Get());
        if (!cutter)
            continue;
        const CollectableField* current = nullptr;
        // The two kinds name their current field differently, and `if constexpr` compiles only the
        // call that the given cutter has.
        if constexpr (std::is_same_v<Cutter, PlayerGrassCutter>)
            current = cutter->CurrentGrassField();
        else
            current = cutter->CurrentCornField();
        if (current == &field)
            return &cutter->GetObject();
    }
    return nullptr;
}

} // namespace

Object* GrassFieldsDiamondDropper::PlayerCutterIn(const Player& player, const CollectableField& field) const {
    return PlayerCutterOf<PlayerGrassCutter>(player, field);
}

Object* CornFieldDiamondDropper::PlayerCutterIn(const Player& player, const CollectableField& field) const {
    return PlayerCutterOf<PlayerCornCutter>(player, field);
}

} // namespace Game
