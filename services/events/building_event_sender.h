// Buildings opened and upgraded.
#pragma once

#include "framework/idle/economy/upgrade_line.h"
#include "services/events/event_sender.h"

namespace VornikStudio {
class Building;
}

namespace Game::BrindelleEvents {

class BuildingEventSender : public EventSender {
public:
    void SendBuildingOpeningEvent(const Building& building, CostType costType) const;
    // The id ends in the level after this purchase: the starting level is "_1".
    void SendBuildingUpgradeEvent(const Building& building, const LevelUpgradeList& line, CostType costType) const;

    static CostType UpgradeCostType(const LevelUpgradeList& line, CostType given);
};

} // namespace Game::BrindelleEvents
