// Lands opened and changed.
#pragma once

#include "services/events/event_sender.h"

namespace Game::BrindelleEvents {

class PlommiEventSender : public EventSender {
public:
    void SendMapUnlockEvent(std::string_view key) const;
    // Both always carry the player's current area: callers' overrides are not taken.
    void SendSceneChangeEvent(std::string_view id, EventOutcome outcome) const;
    void SendSceneChangeNoLevelEvent(std::string_view id, EventCategory category) const;
};

} // namespace Game::BrindelleEvents
