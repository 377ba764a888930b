/*
 * Turns the opening or upgrade of a building into the parts of a design event and passes them to
 * Send, always with the outcome No_Level.
 */
#include "services/events/building_event_sender.h"

#include "framework/idle/buildings/building.h"
#include "framework/idle/economy/items.h"

namespace Game::BrindelleEvents {

void BuildingEventSender::SendBuildingOpeningEvent(const Building& building, CostType costType) const {
    Send(building.buildingItem->id, EventCategory::Unlock, costType, EventOutcome::No_Level);
}

CostType BuildingEventSender::UpgradeCostType(const LevelUpgradeList& line, CostType given) {
    if (given == CostType::Rewarded)
        return CostType::Rewarded;
    // The level just bought; none before the first purchase or past the list's end.
    const int current = line.level - 1;
    const bool isListed = current >= 0 && current < line.SlotCount();
    // With three slots, level 3 is judged by the cost in slot 2, while levels 0 and 4 fall outside
    // the list and count as Free.
    return !isListed || line.list[current].cost.amount == 0 ? CostType::Free : CostType::Currency;
}

void BuildingEventSender::SendBuildingUpgradeEvent(const Building& building, const LevelUpgradeList& line,
                                                   CostType costType) const {
    // At line.level 3 the id ends in "_4", though the cost is read from slot 2.
    Send(fmt::format("{}_{}", building.buildingItem->id, line.level + 1), EventCategory::Upgrade,
         UpgradeCostType(line, costType), EventOutcome::No_Level);
}

} // namespace Game::BrindelleEvents
