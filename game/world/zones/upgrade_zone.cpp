/*
 * Sells the next level of one of a building's upgrade lines. A ready player starts a pay-in
 * routine; progress is saved and redrawn as the bills go in, and once nothing remains to pay the
 * level rises and the inventory is told. The zone also listens for upgrades through the inventory,
 * and there it redraws itself and leaves at the last level. The line is looked up through the
 * building, so `SetReferences` has to come before `Initialize`.
 */
#include "game/world/zones/upgrade_zone.h"

#include "engine/effects/particle_system.h"
#include "engine/tweens/tweens.h"
#include "framework/idle/buildings/building.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/zones/pay_in.h"
#include "game/world/zones/zone_reports.h"
#include "platform/log.h"

namespace Game {
namespace {

constexpr float kShrinkSeconds = 0.6f;

} // namespace

UpgradeZone* UpgradeZone::Of(const Building& building) {
    // A zone that is missing or of another kind gives null, and the two wiring calls below then do
    // nothing.
    return dynamic_cast<UpgradeZone*>(building.upgradeZone.Get());
}

void UpgradeZone::SetReferencesOf(Building& building) {
    if (UpgradeZone* zone = Of(building))
        zone->SetReferences(building);
}

void UpgradeZone::InitializeOf(const Building& building) {
    if (UpgradeZone* zone = Of(building))
        zone->Initialize();
}

void UpgradeZone::Describe(Fields& fields) {
    GenericDropZone::Describe(fields);
    fields("upgradeType", _upgradeType)("upgradeParticleSystem", _upgradeParticleSystem);
}

void UpgradeZone::SetReferences(Building& building) {
    _building = building;
}

void UpgradeZone::Initialize() {
    GenericDropZone::Initialize();
    UpdateFields();
    // A line that is already at its last level removes the zone at once, without the shrink.
    CheckMaxLevel(true);

    // The same line may be sold in the upgrade pop-up, or rise as another zone's extra.
    IdleInventory::onBuildingLevelUpgrade().Unsubscribe(this);
    // Dropping any earlier subscription first keeps a repeated `Initialize` from having the
    // handler run twice for one upgrade.
    IdleInventory::onBuildingLevelUpgrade().Subscribe(this, &UpgradeZone::OnAnyBuildingUpgraded);
}

// The mode passed in is ignored, as this zone takes only money. An inactive zone is left as it is.
void UpgradeZone::ChangeZonePayMode(ZonePayMode) {
    if (!GetObject().IsActive())
        return;
    SetZonePayMode(ZonePayMode::BySpendingMoney);
    _zoneUI.ShowCurrencyOnly();
}

IdleLevelUpgrade* UpgradeZone::Line() const {
    return _building->PersistData().GetUpgradeBy(_upgradeType);
}

// Showing the line

void UpgradeZone::UpdateFields() {
    IdleLevelUpgrade* line = Line();
    if (!line)
        return;
    const IdleUpgradeSlot* next = line->NextUpgradeSlot();
    // Shows what is left, not the full price: with 30 of 100 paid it reads "70". The floor of 0
    // keeps an overpaid cost from showing a minus. A line at level 2 offers "LVL 3" below.
    _zoneUI.SetCostText(next ? std::to_string(std::max(next->cost.RemainingAmount(), 0)) : "MAX");
    _zoneUI.SetUpgradeText(next ? fmt::format("LVL {}", line->level + 1) : "");
    _zoneUI.ChangeProgressBar(next ? next->cost.PaidShare() : 0, ZoneUI::kFillSeconds);
    if (!next)
        _zoneUI.ChangeInteractionBar(0);
}

void UpgradeZone::CheckMaxLevel(bool instantDestroy) {
    const IdleLevelUpgrade* line = Line();
    // The exchange is tested last, so the flag is set only once the line is at its last level.
    // After that, further upgrade events during the shrink cannot start a second removal.
    if (!line || !line->IsMaxLevel() || std::exchange(_isLeaving, true))
        return;
    if (instantDestroy)
        GetObject().Destroy();
    else
        Tweens::Scale(GetObject(), Vec3(0), kShrinkSeconds).OnComplete(this, [this] { GetObject().Destroy(); });
}

void UpgradeZone::OnAnyBuildingUpgraded() {
    UpdateFields();
    CheckMaxLevel(false);
}

// Buying a level

void UpgradeZone::OnZoneUpdate(const ZoneAction& action) {
    // Only a Rewarded zone shows its fill on the progress bar; for the others that bar keeps the
    // paid share set by `UpdateFields`.
    if (_zoneType == CostType::Rewarded)
        _zoneUI.ChangeProgressBar(action.progress, ZoneUI::kFillSeconds);
    if (action.IsPlayerReady())
        BuyWithMoney();
}

void UpgradeZone::BuyWithMoney() {
    Platform::Log::Info("Start dropping money");
    // Ready updates may come again while bills are still going in; the last test keeps them from
    // starting a second routine on the same cost.
    if (_building->PersistData().unlocked && Line() && !Line()->IsMaxLevel() && !_payIn.IsRunning())
        _payIn = Start(SpendMoney());
}

Routine UpgradeZone::SpendMoney() {
    // The level is remembered because `cost` refers to the slot of this level alone; the pay-in is
    // good only while the line stands there.
    const int level = Line()->level;
    Cost& cost = Line()->NextUpgradeSlot()->cost;
    co_await PayIn::PayBills(
        *this, cost, [this, level] { return Line()->level == level; }, // Or bought elsewhere meanwhile.
        [this] {
            // The part paid lives in the building's record; saved at once, a player who walks off or quits keeps it.
            _building->SaveData();
            UpdateFields();
        });
    // The pay-in can end with money still owed, or because the level was bought elsewhere. If it
    // began at level 2 and the line is now at 3, the second test fails and no further level is
    // given.
    if (cost.RemainingAmount() <= 0 && Line()->level == level)
        Upgrade(CostType::Currency);
}

void UpgradeZone::Upgrade(CostType costType) {
    if (_upgradeParticleSystem)
        _upgradeParticleSystem->Play();
    PayIn::PlayBoughtSound();
    _building->PersistData().UpgradeLevel(_upgradeType);
    UpgradeExtras();
    // Told only after this line and the extras have risen, so that zones redrawing on the news
    // read the new levels.
    IdleInventory::OnBuildingLevelUpgrade(*_building);
    _building->SaveData();
    Shared<ZoneReports>().onBuildingUpgraded(*_building, *Line(), costType);
}

void ExtraUpgrade::Describe(Fields& fields) {
    fields.Required("buildingItem", buildingItem)("buildingUpgradeType", buildingUpgradeType);
}

void UpgradeZoneWithExtras::Describe(Fields& fields) {
    UpgradeZone::Describe(fields);
    fields("extraUpgradeTypes", _extraUpgradeTypes);
}

void UpgradeZoneWithExtras::UpgradeExtras() {
    // Each item must be connected to an object that carries a `Building`. An entry listed twice
    // raises its line twice.
    for (const ExtraUpgrade& extra : _extraUpgradeTypes)
        extra.buildingItem->connectedObject->Require<Building>().PersistData().UpgradeLevel(extra.buildingUpgradeType);
}

void ZoneSwapperController::Initialize() {
    for (IZoneSwapper* zone : FindAll<IZoneSwapper>(Search::IncludeInactive))
        zone->ChangeZonePayMode(ZonePayMode::BySpendingMoney);
}

} // namespace Game
