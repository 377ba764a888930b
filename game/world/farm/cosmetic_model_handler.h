// How the card pop-up that offers a bought cow or field its looks talks to the chooser of that building. The pop-up
// lives in the cosmetics part of the game; a chooser announces itself here when its building is bought and waits for
// a pick. Nobody listening means no pop-up: the chooser then takes its first look.
#pragma once

#include "engine/scene/world.h"
#include "game/prelude.h"
#include "services/analytics/event_parts.h"

#include <functional>
#include <string>
#include <vector>

namespace Game {

class ICosmeticModelHandler {
public:
    // Raised once a purchase, with the chooser whose cards are to be shown.
    static Event<ICosmeticModelHandler&>& onChoiceOffered() {
        struct ChoiceOffered : Event<ICosmeticModelHandler&> {};
        return Shared<ChoiceOffered>();
    }

    virtual ~ICosmeticModelHandler() = default;

    virtual std::string_view EventID() const = 0; // Names the chooser in analytics.
    virtual void ActivateStorageTrigger() = 0;    // Gives the building its input back after the choice.
    virtual void SendSkipEvent() = 0;             // The player closed the pop-up without picking.
};

// What every chooser does when its building is bought: it reports the offer and each of its cards, then hands itself
// to whoever shows the cards; with nobody to show them it takes `applyFree`, its first look.
void OfferCosmeticChoice(ICosmeticModelHandler& chooser, const std::vector<std::string>& cardIds,
                         const std::function<void()>& applyFree);
// The same for a chooser's own looks, each of which names its card in `cardId`.
template <class Look>
void OfferCosmeticChoice(ICosmeticModelHandler& chooser, const std::vector<Look>& looks,
                         const std::function<void()>& applyFree) {
    std::vector<std::string> cardIds;
    for (const Look& look : looks)
        cardIds.push_back(look.cardId);
    OfferCosmeticChoice(chooser, cardIds, applyFree);
}
void SendCosmeticEvent(std::string_view id, EventOutcome outcome); // Nothing for an empty id.

} // namespace Game
