// Workers and cashiers hired, and levels of characters and economy features bought.
#pragma once

#include "framework/idle/economy/upgrade_line.h"
#include "services/events/event_sender.h"

namespace Game::BrindelleEvents {

class CharacterEventSender : public EventSender {
public:
    void SendCashierBuyEvent(std::string_view cashierId, int cost) const;
    void SendCharacterHireEvent(std::string_view id, int hiredLevel, CostType costType) const;
    void SendFirstCharacterHireEvent(std::string_view id, int hiredLevel, EventCategory category,
                                     CostType costType) const;
    // `level` is the count bought before this one.
    void SendCharacterUpgradeEvent(std::string_view characterId, CharacterUpgradeType type, int level,
                                   CostType costType) const;
    void SendFeatureUpgradeEvent(std::string_view featureId, FeatureUpgradeType type, int level,
                                 CostType costType) const;
};

} // namespace Game::BrindelleEvents
