/*
 * Names the fields through which zone data is read and written, and does nothing else.
 */
#include "framework/idle/economy/zone_records.h"

#include "engine/content/fields.h"

namespace VornikStudio {

void ZonePersistData::Describe(Fields& fields) {
    fields("zoneID", zoneID)("paidAmount", paidAmount)("isBought", isBought)("isAvailable", isAvailable);
}

void ZoneData::Describe(Fields& fields) {
    // Only zoneID goes through Required; OnLoaded copies it into the nested record.
    fields.Required("zoneID", zoneID)("zoneCost", zoneCost)("zonePersistData", zonePersistData);
}

void MoneyDropZoneData::Describe(Fields& fields) {
    fields("isAvailable", isAvailable)("isBought", isBought)("paidAmount", paidAmount);
}

} // namespace VornikStudio
