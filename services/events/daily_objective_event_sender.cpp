/*
 * Turns daily rewards, timed offers, quests and panel use into analytics ids and hands them to the
 * base class's `Send`, which adds the player's current area. Rewards carry the cost type the
 * caller gives and have no outcome of their own, so they go out as `No_Level`. Quests, panels and
 * offers are the reverse: the caller gives the outcome and the cost type is fixed to `Other`.
 */
#include "services/events/daily_objective_event_sender.h"

namespace Game::BrindelleEvents {

void DailyObjectiveEventSender::SendDailyRewardEvent(int day, CostType costType) const {
    Send(fmt::format("d{}", day), EventCategory::DailyReward, costType, EventOutcome::No_Level);
}

// Cycle 2, step 3 gives "time_offer_2x3"; the total for the whole cycle, sent below, is
// "time_offer_2".
void DailyObjectiveEventSender::SendTimeBasedRewardEvent(int cycle, int step, CostType costType) const {
    Send(fmt::format("time_offer_{}x{}", cycle, step), EventCategory::TimeOffer, costType, EventOutcome::No_Level);
}

void DailyObjectiveEventSender::SendTimeBasedTotalRewardEvent(int cycle, CostType costType) const {
    Send(fmt::format("time_offer_{}", cycle), EventCategory::TimeOffer, costType, EventOutcome::No_Level);
}

void DailyObjectiveEventSender::SendGrandPrizeEvent(int day, EventOutcome outcome) const {
    Send(fmt::format("quest_d{}", day), EventCategory::DailyQuest, CostType::Other, outcome);
}

// Day 4, quest 2 gives "quest_4x2", while that day's grand prize is "quest_d4", so the two ids
// cannot collide.
void DailyObjectiveEventSender::SendQuestEvent(int day, int questNumber, EventOutcome outcome) const {
    Send(fmt::format("quest_{}x{}", day, questNumber), EventCategory::DailyQuest, CostType::Other, outcome);
}

void DailyObjectiveEventSender::SendPanelInteractionEvent(std::string_view id, EventCategory category,
                                                          EventOutcome outcome) const {
    Send(id, category, CostType::Other, outcome);
}

void DailyObjectiveEventSender::SendOfferEvent(std::string_view id, EventOutcome outcome) const {
    Send(id, EventCategory::Offer, CostType::Other, outcome);
}

} // namespace Game::BrindelleEvents
