#include "services/events/building_event_sender.h"

#include "framework/idle/buildings/building.h"
#include "framework/idle/economy/items.h"

namespace Game::BrindelleEvents {

void BuildingEventSender::SendBuildingOpeningEvent(const Building& building, CostType costType) const {
    Send(building.buildingItem->id, EventCategory::Unlock, costType, EventOutcome::No_Level);
}

CostType BuildingEventSender::UpgradeCostType(LevelUpgradeList& line, CostType given) {
    if (given == CostType::Rewarded)
        return CostType::Rewarded;
    const IdleUpgradeSlot* current = line.CurrentUpgradeSlot();
    return !current || current->cost.amount == 0 ? CostType::Free : CostType::Currency;
}

void BuildingEventSender::SendBuildingUpgradeEvent(const Building& building, LevelUpgradeList& line,
                                                   CostType costType) const {
    Send(fmt::format("{}_{}", building.buildingItem->id, line.level + 1), EventCategory::Upgrade,
         UpgradeCostType(line, costType), EventOutcome::No_Level);
}

} // namespace Game::BrindelleEvents
