#include "framework/core/remote/progress_records.h"

namespace VornikStudio {

void LevelSystemConfigs::Describe(Fields& fields) {
    fields("is_active", isActive);
    fields("is_starts_collectable", isStarsCollectable);
    fields("given_money_on_level", givenMoneyOnLevel);
    fields("building_costs", buildingCosts);
    fields("level_costs", levelCosts);
}

void FieldSpawnConfig::Describe(Fields& fields) {
    fields("id", fieldId);
    fields("diamond_amount", maxSpawnAmount);
    fields("spawn_timer", spawnTimer);
}

void DiamondConfigs::Describe(Fields& fields) {
    fields("field_diamond_spawner", fieldSpawnConfigs);
    fields("unlocked_buildings", buildings);
    fields("required_diamonds", diamondCosts);
}

void RemoteCost::Describe(Fields& fields) {
    fields("money_cost", cost);
    fields("ticket_cost", ticketCost);
}

void RemoteUpgradeSlot::Describe(Fields& fields) {
    fields("cost", cost);
    fields("value", value);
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
    fields("count", progressionCount);
    fields("target_ortho", targetOrthoSize);
}

void CameraProgressionConfigData::Describe(Fields& fields) {
    fields("is_open", isOpen);
    fields("progression_target_size", cameraProgressionTargetSizes);
    fields("target_buildings", targetBuildings);
}

} // namespace VornikStudio
