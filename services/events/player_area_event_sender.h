// Where the player has just walked: the café of the first land, or anywhere else.
#pragma once

#include "services/events/event_sender.h"

namespace Game::BrindelleEvents {

class PlayerAreaEventSender : public EventSender {
public:
    static constexpr std::string_view _farmPoint = "farm_point";
    static constexpr std::string_view _cafePoint = "cafe_point";

    // The land's player calls it from its area-change event, with the new area as analytics spell it.
    void SendYourLastLocation(std::string_view newArea) const;
};

// Made with the other senders; it sends nothing.
class PlayerPositionEventSender {};

} // namespace Game::BrindelleEvents
