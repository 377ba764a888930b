/*
 * Binds the JSON keys of the progress records to their members, with the range that numbers must
 * keep to. Records nest: a list or map of records runs the Describe of its elements, so each level
 * checks its own numbers. The keys are a contract with the stored defaults and the servers,
 * whereas members can be renamed freely.
 */
#include "framework/core/remote/progress_records.h"

#include "framework/core/remote/remote_ranges.h"

namespace VornikStudio {

using namespace RemoteRange;

void LevelSystemConfigs::Describe(Fields& fields) {
    fields("is_active", isActive);
    // The key is matched as spelled here, although the member is spelled differently.
    fields("is_starts_collectable", isStarsCollectable);
    fields("given_money_on_level", givenMoneyOnLevel, kMoney);
    fields("building_costs", buildingCosts, kMoney);
    fields("level_costs", levelCosts, kMoney);
}

void FieldSpawnConfig::Describe(Fields& fields) {
    fields("id", fieldId);
    // This key fills the upper limit for the field, not a current amount.
    fields("diamond_amount", maxSpawnAmount, kCount);
    fields("spawn_timer", spawnTimer, kTimer);
}

void DiamondConfigs::Describe(Fields& fields) {
    fields("field_diamond_spawner", fieldSpawnConfigs);
    fields("unlocked_buildings", buildings);
    fields("required_diamonds", diamondCosts, kCount);
}

void RemoteCost::Describe(Fields& fields) {
    fields("money_cost", cost, kMoney);
    fields("ticket_cost", ticketCost, kCount);
}

// The price is a record of its own, so a slot reads as {"cost": {"money_cost": 50, "ticket_cost":
// 1}, "value": 2}.
void RemoteUpgradeSlot::Describe(Fields& fields) {
    fields("cost", cost);
    fields("value", value, kAmount);
}

void RemoteFeatureItem::Describe(Fields& fields) {
    fields("upgrade_list", upgrades);
}

void RemoteSelectableMap::Describe(Fields& fields) {
    fields("is_available", isAvailable);
    fields("description", description);
    fields("locked_map_description", lockedMapDescription);
}

void CameraProgressionTargetSize::Describe(Fields& fields) {
    fields("count", progressionCount, kCount);
    fields("target_ortho", targetOrthoSize, kCameraSize);
}

void CameraProgressionConfigData::Describe(Fields& fields) {
    fields("is_open", isOpen);
    fields("progression_target_size", cameraProgressionTargetSizes);
    fields("target_buildings", targetBuildings);
}

} // namespace VornikStudio
