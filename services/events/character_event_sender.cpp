/*
 * Turns hires and upgrades of characters and features into design events. The methods differ in
 * how they build the id and choose the cost type; each ends in Send with the outcome No_Level.
 */
#include "services/events/character_event_sender.h"

namespace Game::BrindelleEvents {

// The cost type comes from the price: 0 is Free, any other cost is Currency. The id carries no
// level.
void CharacterEventSender::SendCashierBuyEvent(std::string_view cashierId, int cost) const {
    Send(cashierId, EventCategory::Hire, cost == 0 ? CostType::Free : CostType::Currency, EventOutcome::No_Level);
}

void CharacterEventSender::SendCharacterHireEvent(std::string_view id, int hiredLevel, CostType costType) const {
    SendFirstCharacterHireEvent(id, hiredLevel, EventCategory::Hire, costType);
}

void CharacterEventSender::SendFirstCharacterHireEvent(std::string_view id, int hiredLevel, EventCategory category,
                                                       CostType costType) const {
    // hiredLevel is used as given, with no 1 added, unlike the level in the upgrade events below.
    Send(fmt::format("{}_{}", id, hiredLevel), category, costType, EventOutcome::No_Level);
}

void CharacterEventSender::SendCharacterUpgradeEvent(std::string_view characterId, CharacterUpgradeType type, int level,
                                                     CostType costType) const {
    // `level` counts from zero here: level 2 gives an id that ends in "_3", after the type's name
    // in lower case.
    Send(fmt::format("{}_{}_{}", characterId, LowerCase(NameOf(type)), level + 1), EventCategory::Upgrade, costType,
         EventOutcome::No_Level);
}

void CharacterEventSender::SendFeatureUpgradeEvent(std::string_view featureId, FeatureUpgradeType type, int level,
                                                   CostType costType) const {
    Send(fmt::format("{}_{}_{}", featureId, LowerCase(NameOf(type)), level + 1), EventCategory::Upgrade, costType,
         EventOutcome::No_Level);
}

} // namespace Game::BrindelleEvents
