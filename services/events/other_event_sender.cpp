/*
 * Gives each remaining kind of report its fixed category, cost type and outcome, so that callers
 * supply only what varies. Nearly all go through `Send` and carry the player's current area; the
 * upgrade pop-up may replace that area, and map events are tied to the farm. No state is kept, so
 * nothing here stops a report from being sent twice.
 */
#include "services/events/other_event_sender.h"

namespace Game::BrindelleEvents {

using enum EventCategory;

// The general form, for reports that fit none of the fixed ones; the caller chooses everything but
// the area.
void OtherEventSender::SendEvent(std::string_view key, EventCategory category, EventOutcome outcome,
                                 CostType costType) const {
    Send(key, category, costType, outcome);
}

void OtherEventSender::SendTutorialCompletedEvent() const {
    Send("tutorial", Other, CostType::Other, EventOutcome::No_Level);
}

// Showing a zone and the plain report below share the same id and category; only the outcome tells
// them apart.
void OtherEventSender::SendLockedZoneShowEvent(std::string_view zoneId) const {
    Send(zoneId, Other, CostType::Other, EventOutcome::Show);
}

void OtherEventSender::SendLockedZoneNoLevelEvent(std::string_view zoneId) const {
    Send(zoneId, Other, CostType::Other, EventOutcome::No_Level);
}

void OtherEventSender::SendCosmeticPopUpEvent(std::string_view id, EventOutcome outcome, CostType costType) const {
    Send(id, Other, costType, outcome);
}

void OtherEventSender::SendUpgradePopupEvent(std::string_view id, EventCategory category, EventOutcome outcome,
                                             std::optional<std::string_view> overrideArea) const {
    // Both branches must be a `std::string`, as `CurrentArea` returns one by value. The temporary
    // lives until the call ends, so the view passed to `SendIn` stays valid. An override that is
    // present but empty is still used.
    SendIn(overrideArea ? std::string(*overrideArea) : CurrentArea(), id, category, CostType::Other, outcome);
}

// Index 2 gives "rewarded_point_2". The index goes into the id as it is, so renumbering the points
// would change which point an id means.
void OtherEventSender::SendRewardedPointEvent(int index, EventOutcome outcome) const {
    Send(fmt::format("rewarded_point_{}", index), Offer, CostType::Other, outcome);
}

// Differs from the banner report below only in its cost type, `Rewarded` instead of `Other`.
void OtherEventSender::SendRewardedTypeEvent(std::string_view key, EventOutcome outcome) const {
    Send(key, Offer, CostType::Rewarded, outcome);
}

void OtherEventSender::SendBannerButtonEvents(std::string_view key, EventOutcome outcome) const {
    Send(key, Offer, CostType::Other, outcome);
}

void OtherEventSender::SendCompassButtonEvents(std::string_view key, EventOutcome outcome) const {
    Send(key, Other, CostType::Other, outcome);
}

// The result of the pop-up, with the cost type the caller gives. Its appearance is sent by the
// next method, as `Show` with cost type `Other`.
void OtherEventSender::SendLevelPopUpEvents(std::string_view key, CostType costType) const {
    Send(key, Offer, costType, EventOutcome::No_Level);
}

void OtherEventSender::SendLevelPopUpShowEvent(std::string_view key) const {
    Send(key, Offer, CostType::Other, EventOutcome::Show);
}

void OtherEventSender::SendExpandZoneUnlockEvent(std::string_view key) const {
    Send(key, Zone, CostType::Currency, EventOutcome::No_Level);
}

void OtherEventSender::SendLevelUpEvent(std::string_view key) const {
    Send(key, Level, CostType::Other, EventOutcome::No_Level);
}

void OtherEventSender::SendApplicationNeedUpdateEvent(EventOutcome outcome) const {
    Send("update", Offer, CostType::Other, outcome);
}

void OtherEventSender::SendMapEvent(std::string_view key, EventOutcome outcome) const {
    SendIn(kFarmArea, key, Other, CostType::Other, outcome);
}

} // namespace Game::BrindelleEvents
