/*
 * Keeps a running count of diamonds gained, stored as extra save data, and sends an event when the
 * count lands on a designer threshold. Wiring a land reloads the count, and the currency event
 * then drives it. Spending on a land-map entry is checked separately against its own list, keeps
 * no state here and is reported under the farm wherever the player stands.
 */
#include "services/events/diamond_event_sender.h"

#include "engine/content/fields.h"
#include "framework/core/saves/extra_data_handler.h"
#include "framework/core/saves/persist_manager.h"
#include "framework/core/settings/game_settings.h"
#include "framework/idle/economy/idle_inventory.h"

#include <algorithm>

namespace Game::BrindelleEvents {

void DiamondEventSender::Describe(Fields& fields) {
    fields("diamondThresholds", diamondThresholds)("buttonDiamondThresholds", buttonDiamondThresholds);
}

void DiamondEventSender::Initialize(AreaSource area) {
    Bind(std::move(area));
    LoadCount();
    // The exchange lets only the first call subscribe. A second subscription at the next land
    // would count every gain twice.
    if (!std::exchange(_isSubscribed, true))
        IdleInventory::onCurrencyChange().Subscribe(
            this, [this](Currency& currency, int change) { CheckDiamondAmount(currency, change); });
}

// A save without the key gets a starting estimate: a fixed amount if the second land is open,
// otherwise the balance held now, which leaves out diamonds already spent. The estimate is not
// stored here; the next gain writes it.
void DiamondEventSender::LoadCount() {
    if (const std::optional<int> saved = Shared<ExtraDataHandler>().LoadExtraData<int>(kLifeTimeKey)) {
        _lifeTimeCollectedDiamond = *saved;
        return;
    }
    const Ref<PersistManager> persist = PersistManager::Instance();
    const Currency* diamond = GameSettings::Current().diamondCurrency.Get();
    if (persist && persist->IsOpenedPlommiland())
        _lifeTimeCollectedDiamond = kSecondLandDiamonds;
    else
        _lifeTimeCollectedDiamond = diamond ? IdleInventory::GetCurrencyAmountBy(*diamond) : 0;
}

// Spending and other currencies are ignored. The currency is matched by address, so it must be the
// very object the settings refer to.
void DiamondEventSender::CheckDiamondAmount(const Currency& currency, int change) {
    if (change <= 0 || &currency != GameSettings::Current().diamondCurrency.Get())
        return;
    // Counting one at a time keeps a large gain from jumping over a threshold. With a count of 8,
    // a gain of 5 and a threshold of 10, "diamond_10" is sent on the second pass and the count
    // ends at 13.
    for (int i = 0; i < change; ++i) {
        _lifeTimeCollectedDiamond += 1;
        if (std::ranges::find(diamondThresholds, _lifeTimeCollectedDiamond) != diamondThresholds.end())
            Send(fmt::format("diamond_{}", _lifeTimeCollectedDiamond), EventCategory::Other, CostType::Other,
                 EventOutcome::No_Level);
    }
    Shared<ExtraDataHandler>().SaveExtraData(kLifeTimeKey, _lifeTimeCollectedDiamond);
}

void DiamondEventSender::CheckButtonSpending(int spentOnEntry) const {
    if (std::ranges::find(buttonDiamondThresholds, spentOnEntry) != buttonDiamondThresholds.end())
        SendIn(kFarmArea, fmt::format("diamond_button_{}", spentOnEntry), EventCategory::Other, CostType::Diamond,
               EventOutcome::No_Level);
}

void DiamondEventSender::SendSpendDiamondButtonEvent(EventOutcome outcome) const {
    SendIn(kFarmArea, "diamond_button", EventCategory::Other, CostType::Diamond, outcome);
}

} // namespace Game::BrindelleEvents
