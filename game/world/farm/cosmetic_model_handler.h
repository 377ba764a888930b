// How the card pop-up that offers a bought cow or field its looks talks to the chooser of that building, and what every
// chooser holds. The pop-up lives in the cosmetics part of the game; a chooser announces itself here when its building
// is bought and waits for a pick. Nobody listening means no pop-up: the chooser then takes its first look.
#pragma once

#include "engine/content/fields.h"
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

    // What the pop-up shows: a header over one card for each look, in the chooser's order, with the camera close on
    // the building at `CardOrthographicSize`.
    virtual std::vector<std::string> CardIds() const = 0;
    virtual const std::string& HeaderText() const = 0;
    virtual Object* CameraTargetOnSelection() const = 0;
    virtual float CardOrthographicSize() const = 0;
    // A look shown for a moment, and a look chosen and saved. Indices are into the cards; any other does nothing.
    virtual void PreviewModel(int index) = 0;
    virtual void ApplyCosmeticModel(int index) = 0;
    virtual void ApplyFreeCosmetic() { ApplyCosmeticModel(0); }
    virtual Event<>& ModelApplied() = 0; // Raised by every look applied.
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
// Nothing for an empty id.
void SendCosmeticEvent(std::string_view id, EventOutcome outcome, CostType costType = CostType::Free);

// What every chooser holds: its looks, the first of which is the default, with the header and analytics id of its
// cards, and the choice saved as `Save`, set to {index, true} once a look is chosen. A chooser shows and applies the
// looks itself.
template <class Save, class Look>
class ModelHandler : public ICosmeticModelHandler {
public:
    Event<> onModelApplied; // Tutorials and tables wait for the look to be settled.
    Save selectedModelSave;

    std::string_view EventID() const override { return _eventID; }
    void SendSkipEvent() override { SendCosmeticEvent(_eventID, EventOutcome::Skip); }
    std::vector<std::string> CardIds() const override {
        std::vector<std::string> ids;
        for (const Look& look : _modelContainers)
            ids.push_back(look.cardId);
        return ids;
    }
    const std::string& HeaderText() const override { return _headerText; }
    Event<>& ModelApplied() override { return onModelApplied; }

    int LookCount() const { return static_cast<int>(_modelContainers.size()); }

protected:
    void DescribeLooks(Fields& fields) {
        fields.Required("modelContainers", _modelContainers)("headerText", _headerText)("eventID", _eventID);
        fields.Status("selectedModelSave", selectedModelSave);
        if (fields.IsReading() && _modelContainers.empty())
            fields.Fail("modelContainers needs at least one look");
    }
    bool IsLook(int index) const { return index >= 0 && index < LookCount(); }
    // As its building is bought. Saved before any pick, so that a game closed during the choice comes back with the
    // first look.
    void OfferLooks() {
        selectedModelSave = {0, true};
        OfferCosmeticChoice(*this, _modelContainers, [this] { ApplyFreeCosmetic(); });
    }

    std::vector<Look> _modelContainers;
    std::string _headerText;
    std::string _eventID;
};

} // namespace Game
