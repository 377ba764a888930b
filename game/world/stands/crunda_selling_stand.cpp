/*
 * Adds an operator spot and an upgrade zone to a building. Both are looked up in `SetReferences`,
 * the zone is initialised after the building itself, and an arriving cashier replaces the player
 * at the spot.
 */
#include "game/world/stands/crunda_selling_stand.h"

#include "engine/content/fields.h"
#include "framework/idle/storages/storage.h"
#include "game/world/stands/selling_stand.h"
#include "game/world/zones/upgrade_zone.h"
#include "game/world/zones/zone_reports.h"

namespace Game {

void CrundaSellingStand::Describe(Fields& fields) {
    Building::Describe(fields);
    fields.Required("customerBoxPoint", customerBoxPoint).Required("moneyOutputStorage", moneyOutputStorage);
    fields("isUpgradeZoneSetToAvailable", _isUpgradeZoneSetToAvailable);
    fields.Status("hasCashier", _onStandPlace.HasWorker());
}

void CrundaSellingStand::SetReferences() {
    Building::SetReferences();
    _onStandPlace.SetReferences(GetObject());
    UpgradeZone::SetReferencesOf(*this);
}

void CrundaSellingStand::Initialize() {
    Building::Initialize();
    UpgradeZone::InitializeOf(*this);
}

void CrundaSellingStand::SendOpeningEvent(CostType costType) {
    Building::SendOpeningEvent(costType);
    ReportOpeningLevel(*this);
}

void CrundaSellingStand::WorkerArrived(CharacterModelHandler& characterModelHandler) {
    // The stand goes in twice: as the building whose zone may open, and as the source of the
    // action's duration. The offset points straight up, so it stays right however the stand is
    // turned about the vertical.
    HandOverToCashier(*this, *this, _onStandPlace, characterModelHandler, Vec3(0, kCircleHeight, 0),
                      _isUpgradeZoneSetToAvailable);
}

} // namespace Game
