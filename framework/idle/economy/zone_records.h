// What is known of a floor zone: the designer's asset, its entry in the inventory's zone table, and the record that a
// paid zone keeps in the extra-save dictionary. Zones restore themselves from the last, not from the table.
#pragma once

#include "engine/content/template.h"
#include "framework/core/prelude.h"

namespace VornikStudio {

struct ZonePersistData {
    std::string zoneID;
    int paidAmount = 0;
    bool isBought = false;
    bool isAvailable = false;

    void Describe(Fields& fields);
    void CopyValuesFromSavedPersist(const ZonePersistData& saved) { *this = saved; }
};

class ZoneData : public Asset {
public:
    std::string zoneID;
    int zoneCost = 0;
    ZonePersistData zonePersistData; // What the zone's entry in the table starts as.
    Ref<Object> connectedObject;     // The zone writes itself here when it is created.

    void Describe(Fields& fields) override;

private:
    void OnLoaded() override { zonePersistData.zoneID = zoneID; }
};

struct MoneyDropZoneData {
    bool isAvailable = false;
    bool isBought = false;
    int paidAmount = 0;

    void Describe(Fields& fields);
};

} // namespace VornikStudio
