/*
 * Ties the fields of the machine, guest and cleaning records to their names in remote content,
 * with a range for each plain number. CleaningSystemConfigs nests map records, which in turn nest
 * level records, and each layer checks its own numbers.
 */
#include "framework/core/remote/world_records.h"

#include "framework/core/remote/remote_ranges.h"

namespace VornikStudio {

using namespace RemoteRange;

void RecyclerRemoteData::Describe(Fields& fields) {
    fields("is_system_open", isActive);
    // kTimer starts at 0.1, so a recycle time of 0 is turned down.
    fields("recycle_time", generationTime, kTimer);
    // The lower bound of 1 keeps out a zero divisor.
    fields("required_trash", requiredTrashForMoney, kAtLeastOne);
}

void MilkTankConfig::Describe(Fields& fields) {
    fields("generated_milk_per_bottle", generatedMilkPerBottle, kAmount);
    fields("used_milk_per_crunda", usedMilkPerCrunda, kAmount);
    fields("full_milk_amount", fullMilkAmount, kAmount);
}

void TableCustomerConfig::Describe(Fields& fields) {
    fields("map", map);
    fields("is_eating_alone", isEatingAlone);
    fields("eating_time", eatingTime, kSeconds);
}

void CustomerConfigs::Describe(Fields& fields) {
    fields("table_customer_configs", tableCustomerConfigs);
}

void TableCleaningConfigs::Describe(Fields& fields) {
    fields("is_active", isActive);
    fields("table_cleaning_time", tableCleaningTime, kSeconds);
}

void CleaningLevelConfigs::Describe(Fields& fields) {
    fields("complete_clear_threshold", cleanedCompletelyThreshold, kPercent);
    fields("maximum_produced_thrash_count", maximumProducedThrashCount, kCount);
    // Zero is allowed here, for dusting without a delay, but not for the full dust time below,
    // whose range starts at 0.1.
    fields("time_before_start_dusting", delayToStartDusting, kSeconds);
    fields("time_for_full_dust", timeForFullDust, kTimer);
}

void CleaningMapConfigs::Describe(Fields& fields) {
    fields("is_active_on_map", isActive);
    fields("cleaning_radius", cleaningRadius, kMetres);
    fields("speed_multiplier", speedMultiplier, kFactor);
    // No range is passed for the map; CleaningLevelConfigs names those of its numbers.
    fields("cleaning_level_configs", cleaningLevelConfigs);
}

void CleaningSystemConfigs::Describe(Fields& fields) {
    fields("is_active", isActive);
    fields("cleaning_volume", cleaningVolume, kFactor);
    fields("map_configs", mapConfigs);
}

} // namespace VornikStudio
