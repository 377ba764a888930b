// Daily rewards, time-based rewards, daily quests and the panels that lead to them.
#pragma once

#include "services/events/event_sender.h"

namespace Game::BrindelleEvents {

class DailyObjectiveEventSender : public EventSender {
public:
    void SendDailyRewardEvent(int day, CostType costType) const;
    void SendTimeBasedRewardEvent(int cycle, int step, CostType costType) const;
    void SendTimeBasedTotalRewardEvent(int cycle, CostType costType) const;
    void SendGrandPrizeEvent(int day, EventOutcome outcome) const;
    void SendQuestEvent(int day, int questNumber, EventOutcome outcome) const;
    void SendPanelInteractionEvent(std::string_view id, EventCategory category, EventOutcome outcome) const;
    void SendOfferEvent(std::string_view id, EventOutcome outcome) const;
};

} // namespace Game::BrindelleEvents
