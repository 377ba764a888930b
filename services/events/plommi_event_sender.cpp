/*
 * Reports land unlocks and scene changes through the base class, under the player's current area.
 * Unlocks are always recorded as paid in diamonds; the two scene-change forms leave either the
 * outcome or the category to the caller.
 */
#include "services/events/plommi_event_sender.h"

namespace Game::BrindelleEvents {

void PlommiEventSender::SendMapUnlockEvent(std::string_view key) const {
    Send(key, EventCategory::Unlock, CostType::Diamond, EventOutcome::No_Level);
}

void PlommiEventSender::SendSceneChangeEvent(std::string_view id, EventOutcome outcome) const {
    Send(id, EventCategory::Other, CostType::Other, outcome);
}

void PlommiEventSender::SendSceneChangeNoLevelEvent(std::string_view id, EventCategory category) const {
    Send(id, category, CostType::Other, EventOutcome::No_Level);
}

} // namespace Game::BrindelleEvents
