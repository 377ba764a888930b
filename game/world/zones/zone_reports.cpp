/*
 * Passes what the zones report on to the land's event senders. The constructor gives each of the
 * four events one handler, which picks the sender and the call that suit it; a report raised while
 * there are no senders is dropped, not stored for later.
 */
#include "game/world/zones/zone_reports.h"

#include "framework/idle/buildings/building.h"
#include "framework/idle/economy/upgrade_line.h"
#include "services/events/land_event_handler.h"

namespace Game {
namespace {

using BrindelleEvents::LandEventHandler;

constexpr std::string_view kFarmUpgradeZone = "upgrade_zone";

// Asked again for every report, not once at construction, because the handlers may be subscribed
// before the senders exist. Null stops a handler before it asks for a particular sender.
const LandEventHandler* Senders() {
    const Ref<LandEventHandler> events = LandEventHandler::Instance();
    return events && events->HasSenders() ? events.Get() : nullptr;
}

} // namespace

ZoneReports::ZoneReports() {
    onBuildingUpgraded.Subscribe(this, [](Building& building, const IdleLevelUpgrade& line, CostType costType) {
        if (const LandEventHandler* events = Senders())
            events->GetBuildingEventSender().SendBuildingUpgradeEvent(building, line, costType);
    });
    onLockedZoneShown.Subscribe(this, [](const std::string& zoneId) {
        if (const LandEventHandler* events = Senders())
            events->GetOtherEventSender().SendLockedZoneShowEvent(zoneId);
    });
    onLockedZoneVisited.Subscribe(this, [](const std::string& zoneId) {
        if (const LandEventHandler* events = Senders())
            events->GetOtherEventSender().SendLockedZoneNoLevelEvent(zoneId);
    });
    // The farm's upgrade door is reported as an offer of the farm, wherever the player stands when it appears.
    onFarmUpgradeZoneShown.Subscribe(this, [] {
        if (const LandEventHandler* events = Senders())
            events->GetOtherEventSender().SendUpgradePopupEvent(kFarmUpgradeZone, EventCategory::Offer,
                                                                EventOutcome::Show, BrindelleEvents::kFarmArea);
    });
}

void ReportOpeningLevel(Building& building) {
    // A building without a produce-duration line reports nothing. The free cost type tells this
    // report from that of a bought level, which goes through the same event.
    if (const IdleLevelUpgrade* line = building.PersistData().GetUpgradeBy(BuildingUpgradeType::ProduceDuration))
        Shared<ZoneReports>().onBuildingUpgraded(building, *line, CostType::Free);
}

} // namespace Game
