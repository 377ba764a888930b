/*
 * Reports a cosmetic offer to analytics, then passes the chooser to the listeners, or settles the
 * look at once when there are none.
 */
#include "game/world/farm/cosmetic_model_handler.h"

#include "services/events/land_event_handler.h"

namespace Game {

void OfferCosmeticChoice(ICosmeticModelHandler& chooser, const std::vector<std::string>& cardIds,
                         const std::function<void()>& applyFree) {
    SendCosmeticEvent(chooser.EventID(), EventOutcome::Show);
    for (const std::string& card : cardIds)
        SendCosmeticEvent(card, EventOutcome::Show);
    // The fallback runs before this call returns, so a chooser must be ready to apply a look when
    // it offers one.
    if (ICosmeticModelHandler::onChoiceOffered().HasSubscribers())
        ICosmeticModelHandler::onChoiceOffered()(chooser);
    else
        applyFree();
}

void SendCosmeticEvent(std::string_view id, EventOutcome outcome, CostType costType) {
    if (id.empty())
        return;
    if (const auto events = BrindelleEvents::LandEventHandler::Instance())
        events->GetOtherEventSender().SendCosmeticPopUpEvent(id, outcome, costType);
}

} // namespace Game
