/*
 * Collects money for a zone bill by bill and unlocks it when the price is met. A ready action
 * starts the paying routine, which copies progress to the inventory's record and the display.
 * Unlocking then marks the purchase and raises the events that subclasses and content react to.
 * Saving and loading carry the paid amount between sessions.
 */
#include "game/world/zones/money_drop_zone.h"

#include "engine/physics/collider.h"
#include "engine/tweens/tweens.h"
#include "framework/core/utilities/string_extensions.h"
#include "framework/idle/zones/pay_in.h"

namespace Game {

void MoneyDropZone::Describe(Fields& fields) {
    GenericDropZone::Describe(fields);
    fields("moneyDropZoneData", _moneyDropZoneData)("onMoneyDropZoneBought", onMoneyDropZoneBought);
    fields.Status("cost", _cost);
}

void MoneyDropZone::Initialize() {
    GenericDropZone::Initialize();
    _cost.amount = zoneData->zoneCost;
    SetCostUI();
}

void MoneyDropZone::SetCostUI() {
    _zoneUI.SetCostText(StringExtensions::ToKiloFormat(std::max(_cost.RemainingAmount(), 0)));
    _zoneUI.ChangeProgressBar(_cost.PaidShare(), ZoneUI::kFillSeconds);
}

void MoneyDropZone::OnZoneAction(const ZoneAction& action) {
    _zoneUI.ChangeInteractionBar(action.progress);
    // One paying routine at a time, however often the ready action repeats.
    if (action.zoneState == ZoneState::ReadyForAction && !IsUnlocked() && !_payIn.IsRunning())
        _payIn = Start(DropMoney());
}

Routine MoneyDropZone::DropMoney() {
    co_await PayIn::PayBills(
        *this, _cost, [this] { return !IsUnlocked(); },
        [this] {
            PersistData().paidAmount = _cost.paidAmount;
            SetCostUI();
        });
    // Paying can also stop early; the zone then stays locked and keeps what was paid.
    if (_cost.RemainingAmount() <= 0)
        UnlockZone();
}

void MoneyDropZone::UnlockZone() {
    if (IsUnlocked())
        return;
    PayIn::PlayBoughtSound();
    // Both flags are set before the events go out, so a subscriber already finds the zone bought.
    _moneyDropZoneData.isBought = true;
    PersistData().isBought = true;
    InvokeMoneyDropZoneBought();
}

// The silent counterpart of UnlockZone: no sound and no events, and the collider goes off.
void MoneyDropZone::MarkBought() {
    _moneyDropZoneData.isBought = true;
    PersistData().isBought = true;
    ZoneCollider().SetEnabled(false);
}

void MoneyDropZone::InvokeMoneyDropZoneBought() {
    onOpeningAnimationFinished();
    onMoneyDropZoneBought();
}

void MoneyDropZone::SaveExtraData() {
    SaveZoneRecord(_moneyDropZoneData, _cost.paidAmount);
}

void MoneyDropZone::LoadExtraData() {
    const std::optional<MoneyDropZoneData> saved = LoadZoneRecord();
    if (!saved)
        return;
    _moneyDropZoneData = *saved;
    // Loading also refreshes the inventory's record, so both hold the same payment and
    // availability.
    _cost.paidAmount = PersistData().paidAmount = saved->paidAmount;
    _isAvailable = PersistData().isAvailable = saved->isAvailable;
}

} // namespace Game
