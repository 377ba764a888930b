/*
 * Opens the daily features step by step as the first table progresses. `Initialize` compares the
 * table's present state with each step: what is already due is offered at once, and the rest waits
 * for a building event. The offers lead on from one another, the reward zone's action bringing the
 * reward button.
 */
#include "game/features/daily/daily_features_opener.h"

#include "engine/content/fields.h"
#include "framework/idle/buildings/building.h"
#include "game/features/daily/daily_quest_pop_up.h"

namespace Game {

void DailyFeaturesOpener::Describe(Fields& fields) {
    fields.Required("firstTable", _firstTable).Required("dailyQuestButton", _dailyQuestButton);
    fields.Required("dailyRewardZone", _dailyRewardZone).Required("dailyRewardButton", _dailyRewardButton);
}

void DailyFeaturesOpener::Initialize() {
    Building& table = *_firstTable;
    if (table.IsAvailable() || table.IsUnlocked())
        OfferQuests();
    else
        Building::onBuildingSetToAvailable().Subscribe(this, [this](int id) {
            // The event is shared by all buildings, so ids other than the first table's are passed
            // over.
            if (_firstTable && id == _firstTable->Id())
                OfferQuests();
        });
    if (table.IsUnlocked())
        OfferRewardZone();
    else
        table.onUnlocked.Subscribe(this, [this](Building&) { OfferRewardZone(); });
    if (_dailyRewardZone->IsAvailable())
        OfferRewardButton();
}

void DailyFeaturesOpener::OfferQuests() {
    Building::onBuildingSetToAvailable().Unsubscribe(this);
    _dailyQuestButton->MakeAvailable();
}

void DailyFeaturesOpener::OfferRewardZone() {
    if (!_dailyRewardZone->IsAvailable())
        _dailyRewardZone->MakeAvailable(false, false);
    // Removing the handler before adding it keeps a single one, even if the zone is offered again.
    _dailyRewardZone->onZoneActionReady.Unsubscribe(this);
    _dailyRewardZone->onZoneActionReady.Subscribe(this, [this] { OfferRewardButton(); });
}

void DailyFeaturesOpener::OfferRewardButton() {
    if (!_dailyRewardButton->isAvailable)
        _dailyRewardButton->MakeAvailable();
}

} // namespace Game
