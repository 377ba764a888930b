#include "framework/core/remote/world_records.h"

namespace VornikStudio {

void RecyclerRemoteData::Describe(Fields& fields) {
    fields("is_system_open", isActive);
    fields("recycle_time", generationTime);
    fields("required_trash", requiredTrashForMoney);
}

void MilkTankConfig::Describe(Fields& fields) {
    fields("generated_milk_per_bottle", generatedMilkPerBottle);
    fields("used_milk_per_crunda", usedMilkPerCrunda);
    fields("full_milk_amount", fullMilkAmount);
}

void TableCustomerConfig::Describe(Fields& fields) {
    fields("map", map);
    fields("is_eating_alone", isEatingAlone);
    fields("eating_time", eatingTime);
}

void CustomerConfigs::Describe(Fields& fields) {
    fields("table_customer_configs", tableCustomerConfigs);
}

void TableCleaningConfigs::Describe(Fields& fields) {
    fields("is_active", isActive);
    fields("table_cleaning_time", tableCleaningTime);
}

void CleaningLevelConfigs::Describe(Fields& fields) {
    fields("complete_clear_threshold", cleanedCompletelyThreshold);
    fields("maximum_produced_thrash_count", maximumProducedThrashCount);
    fields("time_before_start_dusting", delayToStartDusting);
    fields("time_for_full_dust", timeForFullDust);
}

void CleaningMapConfigs::Describe(Fields& fields) {
    fields("is_active_on_map", isActive);
    fields("cleaning_radius", cleaningRadius);
    fields("speed_multiplier", speedMultiplier);
    fields("cleaning_level_configs", cleaningLevelConfigs);
}

void CleaningSystemConfigs::Describe(Fields& fields) {
    fields("is_active", isActive);
    fields("cleaning_volume", cleaningVolume);
    fields("map_configs", mapConfigs);
}

} // namespace VornikStudio
