// A building's pay zone. It shows the price that remains in the building's record, and tells the building when it
// fires.
#pragma once

#include "framework/idle/zones/zone.h"
#include "framework/idle/zones/zone_swapper.h"
#include "framework/idle/zones/zone_ui.h"

namespace VornikStudio {

class Building;
class DropZone;
struct BuildingPersistData;

// The owner of a pay zone.
class IDropZone {
public:
    virtual ~IDropZone() = default;

    virtual Building& ZoneBuilding() = 0;
    virtual void DropZoneHandle(DropZone& zone) = 0;
};

class DropZone : public Zone, public IZoneSwapper {
public:
    Ref<IDropZone> iDropZone;

    void Describe(Fields& fields) override;

    void SetBuildingData(std::shared_ptr<BuildingPersistData> record) { _buildingPersistData = std::move(record); }
    const BuildingPersistData* BuildingData() const { return _buildingPersistData.get(); }

    // Both bring the markings up to date, hide or show the zone, then call back: the first at once, the second eased.
    void StartInitialFields(bool isClose, const std::function<void()>& callback = {});
    Routine UpdateFields(bool isClose, std::function<void()> callback);

    void ChangeZonePayMode(ZonePayMode mode) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnZoneAction(const ZoneAction& action);
    void ShowCurrency();

    ZoneUI _zoneUI;
    std::shared_ptr<BuildingPersistData> _buildingPersistData;
};

} // namespace VornikStudio
