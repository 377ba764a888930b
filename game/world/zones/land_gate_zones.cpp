/*
 * Takes payment for a land's gate in small steps and opens the gate once the price is met. A ready
 * player starts the paying routine, which throws an item, waits, then spends one step and notes it
 * in the zone's cost and in the inventory's record. Completing the price marks the zone bought and
 * raises the purchase event, which the gate opening listens to in order to record the land as paid
 * and release the lock. The diamond and key variants supply the currency, the flying item and
 * their own effects, and the progression mode decides which gate zone stays active.
 */
#include "game/world/zones/land_gate_zones.h"

#include "engine/content/fields.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/pool.h"
#include "engine/tweens/tweens.h"
#include "framework/core/hud/menu_manager.h"
#include "framework/core/settings/game_settings.h"
#include "framework/idle/characters/character.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/items/resource_item.h"
#include "framework/idle/zones/pay_in.h"
#include "game/lands/preland_system_container.h"
#include "game/lands/progression/diamond_manager.h"
#include "game/lands/progression/map_progression_recorder.h"
#include "game/world/zones/episode_lock.h"
#include "game/world/zones/progression_mode.h"
#include "services/events/land_event_handler.h"

#include <cmath>

namespace Game {

namespace {

bool IsStarMode() {
    return Shared<ProgressionMode>().isStarSystemActive;
}

// Null when there is no preland container or it holds no recorder, so callers test the result
// before using it.
MapProgressionRecorder* Recorder() {
    const Ref<PrelandSystemContainer> preland = PrelandSystemContainer::Instance();
    return preland ? preland->mapProgressionRecorder.Get() : nullptr;
}

} // namespace

void ItemDropZone::Describe(Fields& fields) {
    GenericDropZone::Describe(fields);
    fields("moneyDropZoneData", _moneyDropZoneData)("onMoneyDropZoneBought", onMoneyDropZoneBought);
    fields.Status("cost", _cost);
    fields.Method("SetAsBought", [this] { SetAsBought(); });
}

void ItemDropZone::Initialize() {
    GenericDropZone::Initialize();
    // The price must be in place before the remaining amount is read. A price of 0 leaves nothing
    // to pay, so such a zone is bought from the start.
    _cost.amount = zoneData->zoneCost;
    if (_cost.RemainingAmount() <= 0 || IsRecordedBought())
        MarkBought();
    SetCostUI();
}

int ItemDropZone::StepSize(const Cost& cost, int held) {
    // Rounds up: a price of 50 gives (50 + 19) / 20 = 3, so it is paid in sixteen steps of 3 and a
    // last one of 2. With only 2 held, the step drops to 2.
    const int share = std::max(1, (cost.amount + kStepsPerPrice - 1) / kStepsPerPrice);
    // The upper bound is kept at 1 or more because std::clamp needs it to be no lower than the
    // lower bound, which would fail for a held amount of 0.
    return std::clamp(std::min(share, cost.RemainingAmount()), 1, std::max(1, held));
}

void ItemDropZone::SetCostUI() {
    _zoneUI.SetCostText(std::to_string(std::max(_cost.RemainingAmount(), 0)));
    _zoneUI.ChangeProgressBar(_cost.PaidShare(), ZoneUI::kFillSeconds);
}

void ItemDropZone::OnZoneAction(const ZoneAction& action) {
    _zoneUI.ChangeInteractionBar(action.progress);
    // The running check keeps repeated ready actions from starting a second routine that would
    // charge for the same price in parallel.
    if (action.zoneState == ZoneState::ReadyForAction && !IsUnlocked() && !_payIn.IsRunning())
        _payIn = Start(DropItems());
}

// One step a pass: the items fly, and once they have had their moment the step is taken from the player.
Routine ItemDropZone::DropItems() {
    const PayIn::CashSound sound;
    while (!IsUnlocked()) {
        // Tested before the player's exit, so a player who steps off just after the last step
        // still gets the purchase.
        if (_cost.RemainingAmount() <= 0) {
            PayIn::PlayBoughtSound();
            MarkBought();
            onMoneyDropZoneBought();
            co_return;
        }
        // Looked up again on each pass, since the previous step, or spending elsewhere, has
        // changed what is held.
        Currency* currency = PayCurrency();
        const int held = currency ? IdleInventory::GetCurrencyAmountBy(*currency) : 0;
        if (held <= 0) {
            OnRunDry();
            co_return;
        }
        if (GetZoneAction().zoneState == ZoneState::CharacterExit)
            co_return;
        const int step = StepSize(_cost, held);
        const Ref<Character>& payer = GetZoneAction().character;
        // Without a character on the action the item starts at the zone itself.
        ThrowItem(payer ? payer->GetObject().Position() : GetObject().Position());
        co_await Seconds(kSecondsBetweenItems);
        // The zone may have been set as bought during the wait; leaving here keeps the player from
        // being charged for this step.
        if (IsUnlocked())
            co_return;
        Spend(step);
        _cost.paidAmount += step;
        // The inventory's record follows each step, so a payment that stops halfway is already
        // noted there.
        PersistData().paidAmount = _cost.paidAmount;
        SetCostUI();
    }
}

void ItemDropZone::ThrowItem(Vec3 from) {
    const Template<>& flying = FlyingTemplate();
    if (!flying)
        return;
    Object& item = Pool::Spawn(flying.Source(), from, kNoRotation, nullptr);
    // Keeps the item from being picked up while it is only a visual of the payment.
    if (auto* resource = item.Get<ResourceItem>())
        resource->pickable = false;
    item.SetLocalScale(0);
    Tweens::Scale(item, 1.0f, kFlightSeconds);
    Tweens::Jump(item, GetObject().Position(), kJumpHeight, 1, kFlightSeconds).OnComplete(this, [this, &item] {
        // The item goes back to the pool at full scale, and the landing hook runs while it is
        // still in place.
        item.SetLocalScale(1);
        OnItemLanded();
        Pool::Despawn(item);
    });
}

void ItemDropZone::Spend(int amount) {
    if (Currency* currency = PayCurrency())
        IdleInventory::SpendCurrency(amount, *currency);
}

// The inventory's record, which content may author bought. It is looked up without insisting: an inventory that is not
// yet set up has none.
bool ItemDropZone::IsRecordedBought() const {
    const std::shared_ptr<ZonePersistData>* record = IdleInventory::Zones().Find(ZoneID());
    return record && (*record)->isBought;
}

// Sets both the zone's own data, which IsUnlocked reads, and the inventory's record, so the two
// agree.
void ItemDropZone::MarkBought() {
    _moneyDropZoneData.isAvailable = true;
    _moneyDropZoneData.isBought = true;
    PersistData().isBought = true;
}

void ItemDropZone::SetMoneyDropZone() {
    // Compares with the zone data's price because the cost's amount is filled in by Initialize,
    // which may not have run yet. A price of 0 passes with nothing paid.
    if (_cost.paidAmount >= zoneData->zoneCost || IsRecordedBought())
        _moneyDropZoneData.isBought = true;
    SaveExtraData();
}

// Raises no purchase event, so restoring an earlier purchase does not replay the gate's opening or
// its analytics. The paid amount is raised to the full price to make the text and bar show a
// finished payment.
void ItemDropZone::SetAsBought() {
    MarkBought();
    _cost.paidAmount = _cost.amount;
    PersistData().paidAmount = _cost.paidAmount;
    SetCostUI();
}

void ItemDropZone::SaveExtraData() {
    SaveZoneRecord(_moneyDropZoneData, _cost.paidAmount);
}

// The inventory's record of the zone is the content's and the payments': loading leaves it alone.
void ItemDropZone::LoadExtraData() {
    const std::optional<MoneyDropZoneData> saved = LoadZoneRecord();
    // With no saved record the values from the content stay as they are.
    if (!saved)
        return;
    _moneyDropZoneData = *saved;
    _cost.paidAmount = saved->paidAmount;
    _isAvailable = saved->isAvailable;
}

Currency* DiamondDropZone::PayCurrency() const {
    return IdleInventory::References().diamondCurrency.Get();
}

const Template<>& DiamondDropZone::FlyingTemplate() const {
    return GameSettings::Current().diamondTemplate;
}

void DiamondDropZone::Spend(int amount) {
    // Falls back to taking the diamonds straight from the inventory when no manager exists.
    if (const Ref<DiamondManager> diamonds = DiamondManager::Instance())
        diamonds->SpendDiamond(amount);
    else
        ItemDropZone::Spend(amount);
}

void DiamondDropZone::OnRunDry() {
    if (const Ref<MenuManager> menu = MenuManager::Instance())
        menu->ScaleDiamondIcon();
}

void GateOpening::Describe(Fields& fields) {
    fields("episodeLock", episodeLock)("episodeEvent", episodeEvent);
    fields.Status("isBought", isBought);
}

// The record of paid lands is written at the purchase, the zone's own record only at the next save: after a kill
// between the two the land's record holds.
void GateOpening::Start(ItemDropZone& zone) {
    if (!episodeLock)
        throw ContentError(zone.GetObject().Path() + ": a gate's zone needs its episodeLock");
    // As used here, OpenObstacle bars the way and CloseObstacle frees it. The barrier goes up
    // first, and the purchase check below takes it down again at once for a gate that is already
    // paid.
    episodeLock->OpenObstacle();
    if (const MapProgressionRecorder* recorder = Recorder();
        !zone.IsUnlocked() && recorder && recorder->IsMapPaid(CurrentLand()))
        zone.SetAsBought();
    if (zone.IsUnlocked()) {
        episodeLock->CloseObstacle();
        episodeLock->forceClose = true;
        zone.HideZone(0);
        return;
    }
    // Subscribed under the zone's address, the same key that Open uses to unsubscribe. A zone
    // already bought returned above and never listens.
    zone.onMoneyDropZoneBought.Subscribe(&zone, [this, &zone] { Open(zone); });
}

void GateOpening::Open(ItemDropZone& zone) {
    // Dropped first, so a repeated purchase event cannot open the gate and report it a second
    // time.
    zone.onMoneyDropZoneBought.Unsubscribe(&zone);
    if (MapProgressionRecorder* recorder = Recorder())
        recorder->MarkMapAsPaid(CurrentLand());
    zone.HideZone(1);
    if (const Ref<BrindelleEvents::LandEventHandler> events = BrindelleEvents::LandEventHandler::Instance();
        events && events->plommiEventSender)
        events->plommiEventSender->SendMapUnlockEvent(episodeEvent);
    isBought = true;
    episodeLock->CloseObstacleWithTween();
}

void EpisodeLockZone::Describe(Fields& fields) {
    DiamondDropZone::Describe(fields);
    _gate.Describe(fields);
}

void EpisodeLockZone::OnStart() {
    // The star mode uses the key zone instead. Returning before the base start keeps this zone
    // from touching the lock, which it would otherwise bar.
    if (IsStarMode()) {
        GetObject().SetActive(false);
        return;
    }
    DiamondDropZone::OnStart();
    _gate.Start(*this);
}

void KeyDropZone::Describe(Fields& fields) {
    ItemDropZone::Describe(fields);
    _gate.Describe(fields);
    fields("keyDropParticleSystem", _keyDropParticleSystem);
}

void KeyDropZone::OnStart() {
    // The reverse of the diamond gate's test, so for a given mode one of the two zones goes on to
    // start and the other switches itself off.
    if (!IsStarMode()) {
        GetObject().SetActive(false);
        return;
    }
    ItemDropZone::OnStart();
    _gate.Start(*this);
}

Currency* KeyDropZone::PayCurrency() const {
    return IdleInventory::References().keyCurrency.Get();
}

const Template<>& KeyDropZone::FlyingTemplate() const {
    return GameSettings::Current().keyTemplate;
}

void KeyDropZone::OnItemLanded() {
    if (_keyDropParticleSystem)
        _keyDropParticleSystem->Play();
}

} // namespace Game
