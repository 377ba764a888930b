/*
 * Reports the area just entered, not the bound one: "cafe" sends "cafe_point", and any other area,
 * such as "p_farm", sends "farm_point" under its own name.
 */
#include "services/events/player_area_event_sender.h"

namespace Game::BrindelleEvents {

void PlayerAreaEventSender::SendYourLastLocation(std::string_view newArea) const {
    SendIn(newArea, newArea == kCafeArea ? _cafePoint : _farmPoint, EventCategory::Other, CostType::Other,
           EventOutcome::No_Level);
}

} // namespace Game::BrindelleEvents
