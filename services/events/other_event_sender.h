// Everything else: tutorials, hint zones, pop-ups, world prizes, buttons, levels, updates and the land map.
#pragma once

#include "services/events/event_sender.h"

namespace Game::BrindelleEvents {

class OtherEventSender : public EventSender {
public:
    void SendEvent(std::string_view key, EventCategory category, EventOutcome outcome, CostType costType) const;
    void SendTutorialCompletedEvent() const;
    void SendLockedZoneShowEvent(std::string_view zoneId) const;
    void SendLockedZoneNoLevelEvent(std::string_view zoneId) const;
    void SendCosmeticPopUpEvent(std::string_view id, EventOutcome outcome, CostType costType) const;
    // `overrideArea`, when given, is sent in place of the player's area.
    void SendUpgradePopupEvent(std::string_view id, EventCategory category, EventOutcome outcome,
                               std::optional<std::string_view> overrideArea = {}) const;
    void SendRewardedPointEvent(int index, EventOutcome outcome) const;
    void SendRewardedTypeEvent(std::string_view key, EventOutcome outcome) const;
    void SendBannerButtonEvents(std::string_view key, EventOutcome outcome) const;
    void SendCompassButtonEvents(std::string_view key, EventOutcome outcome) const;
    void SendLevelPopUpEvents(std::string_view key, CostType costType) const;
    void SendLevelPopUpShowEvent(std::string_view key) const;
    void SendExpandZoneUnlockEvent(std::string_view key) const;
    void SendLevelUpEvent(std::string_view key) const;
    void SendApplicationNeedUpdateEvent(EventOutcome outcome) const;
    void SendMapEvent(std::string_view key, EventOutcome outcome) const; // Always in the farm.
};

} // namespace Game::BrindelleEvents
