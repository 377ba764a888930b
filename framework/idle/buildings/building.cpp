/*
 * Carries a building from locked to open and on through its upgrades. The shared record holds
 * availability, the unlock and the price; the zone takes payment against it, and two of its flags
 * are mirrored in fields here. `SetReferences` must come before `LoadData`, and that before
 * `Initialize`, since each uses what the last one set. Paying fills the cost, `OpenBuilding` files
 * the unlock and updates the zone, and the zone's callback starts the opener, whose end makes the
 * building idle.
 */
#include "framework/idle/buildings/building.h"

#include "engine/navigation/nav_areas.h"
#include "framework/idle/buildings/openers.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/economy/idle_references.h"
#include "framework/idle/zones/pay_in.h"

#include <fmt/format.h>

namespace VornikStudio {
namespace {

constexpr float kCameraShowSeconds = 0.7f;
// Real seconds after the objects have appeared before the walkable area is cut round them.
constexpr float kRecutDelaySeconds = 0.2f;

// One set for all buildings, reached through `Shared`, so a listener hears every building and
// tells them apart by the arguments.
struct Announcements {
    Event<int> onBuildingSetToAvailable;
    Event<Object&, float> onCameraShowRequested;
    Event<Building&, CostType> onOpeningEvent;
};

} // namespace

Event<int>& Building::onBuildingSetToAvailable() {
    return Shared<Announcements>().onBuildingSetToAvailable;
}

Event<Object&, float>& Building::onCameraShowRequested() {
    return Shared<Announcements>().onCameraShowRequested;
}

Event<Building&, CostType>& Building::onOpeningEvent() {
    return Shared<Announcements>().onOpeningEvent;
}

void BuildingObjects::Describe(Fields& fields) {
    fields("openObjects", openObjects)("hideObjects", hideObjects)("notAnimOpenObjs", notAnimOpenObjs);
}

void Building::Describe(Fields& fields) {
    // An item that the references leave out gets no record, and the building would never open. Of a template, only
    // the copies count: each may name an item of its own.
    fields.Required("buildingItem", buildingItem).Check([this, &fields] {
        // An unset item passes this check, which also keeps the lookup from dereferencing null.
        return !buildingItem || fields.IsPrototype() || IdleReferences::ListsBuilding(*buildingItem)
                   ? std::string()
                   : fmt::format("\"{}\" is not among the buildings of IdleReferences, so it could never open",
                                 buildingItem->Path());
    });
    fields("buildingType", buildingType)("isAvailable", _isAvailable)("isUnlocked", _isUnlocked);
    fields.Required("dropZone", dropZone)("upgradeZone", upgradeZone);
    fields.Required("buildingObjects", _buildingObjects).Check([this] {
        return _buildingObjects.empty() ? "lists nothing to open" : "";
    });
    fields("onUnlocked", onUnlocked);
    fields.Status("currentState", _currentState).Status("persistData", _persistData);
}

// Wiring

void Building::SetReferences() {
    // Gathered once, so obstacles added below the building later are not recut.
    const auto obstacles = GetObject().GetAllInChildren<NavObstacle>(Search::IncludeInactive);
    _obstacles.assign(obstacles.begin(), obstacles.end());
    _opener = GetObject().Require<BaseOpener>();
    if (!buildingItem || !dropZone || _buildingObjects.empty())
        throw ContentError(
            fmt::format("{}: a building needs a buildingItem, a dropZone and buildingObjects", GetObject().Path()));

    buildingItem->connectedObject = GetObject();
    dropZone->iDropZone = this;
}

// A record found in the inventory overrides the availability and unlock set in content; those only
// seed a new record.
void Building::LoadData() {
    _persistData = IdleInventory::GetBuildingData(*buildingItem);
    if (!_persistData)
        _persistData = std::make_shared<BuildingPersistData>(_isAvailable, _isUnlocked, *buildingItem);
    else if (!_persistData->HasIdleItem()) // Saved, but not in the inventory's lists: it has no prices yet.
        _persistData->SetIdleItem(*buildingItem);

    _isAvailable = _persistData->available;
    _isUnlocked = _persistData->unlocked;
    _isAvailableMark = _isAvailable;
    // A building saved while its opening was still playing loads as `Idle`, because the record was
    // unlocked before the animation began.
    _currentState = _isUnlocked ? State::Idle : State::UnderConstruction;
    dropZone->SetBuildingData(_persistData);
}

void Building::Initialize() {
    BaseOpener::SetObjects(_buildingObjects.at(0).openObjects, _isUnlocked);
    dropZone->StartInitialFields(IsZoneClosed());
    _dataKey = buildingItem->id;
    SaveData();

    // Dropping the old subscription first keeps a second `Initialize` from making the handler run
    // twice per upgrade.
    IdleInventory::onBuildingLevelUpgrade().Unsubscribe(_levelSubscription);
    _levelSubscription = IdleInventory::onBuildingLevelUpgrade().Subscribe(this, &Building::OnBuildingLevelUpgrade);
    InitializeDependents(GetObject());
}

void Building::SaveData() {
    IdleInventory::SaveData(_persistData, buildingItem->id);
}

void Building::OnEnable() {
    // Before the record is loaded there is nothing to sell, so the zone is reconnected only
    // afterwards; the first connection is made in `SetReferences`.
    if (_persistData)
        dropZone->iDropZone = this;
}

void Building::OnDisable() {
    if (dropZone)
        dropZone->iDropZone = nullptr;
}

BuildingPersistData& Building::PersistData() const {
    if (!_persistData)
        throw std::logic_error(fmt::format("{} is used before its record is loaded", GetObject().Path()));
    return *_persistData;
}

// Buying

void Building::MakeAvailable(bool isCameraShowTarget) {
    // The mark is separate from `_isAvailable`, which `MarkAvailable` may have set already. A
    // building marked earlier in the session therefore still gets its announcement and zone here,
    // but only once.
    if (std::exchange(_isAvailableMark, true))
        return;
    if (isCameraShowTarget)
        onCameraShowRequested()(GetObject(), kCameraShowSeconds);
    // The record is updated and filed before listeners are told, so they read the new state.
    MarkAvailable();
    onBuildingSetToAvailable()(Id());
    // An unlocked building is still announced, but its zone must not open for payment again.
    if (_isUnlocked)
        return;
    dropZone->StartInitialFields(false);
    dropZone->CheckSphereCast(true);
}

void Building::MarkAvailable() {
    _isAvailable = true;
    PersistData().available = true;
    SaveData();
}

void Building::DropZoneHandle(DropZone& zone) {
    // The running check keeps a player who stays in the zone from starting a second payment beside
    // the first.
    if (dropZone == &zone && zone.GetZoneAction().IsPlayerReady() && !PersistData().unlocked && !_payIn.IsRunning())
        _payIn = Start(SpendMoney());
}

Routine Building::SpendMoney() {
    Cost& cost = _persistData->cost;
    co_await PayIn::PayBills(
        dropZone, cost, [] { return true; },
        [this, &cost] {
            // When the price is fully paid the zone is left alone here, because `OpenBuilding`
            // updates it with the callback that reveals the objects.
            if (cost.RemainingAmount() > 0)
                UpdateDropZone();
        });
    // Checked again after the wait, since `OpenBuilding` is public and may have run meanwhile;
    // opening twice would repeat the events and the animation.
    if (cost.RemainingAmount() <= 0 && !_isUnlocked)
        OpenBuilding(CostType::Currency);
}

// Opens without checking the price, so callers decide whether it is due. Needs a loaded record.
void Building::OpenBuilding(CostType costType) {
    BuildingPersistData& record = PersistData();
    // Opening by another `CostType` settles the price as well: a building with 40 of 100 paid is
    // recorded as 100 paid.
    record.cost.paidAmount = record.cost.amount;
    PayIn::PlayBoughtSound();
    // Must precede `UpdateDropZone`, which reads the record to decide that the zone is now closed.
    _isUnlocked = record.unlocked = true;
    _currentState = State::OpenAnimating;

    IdleInventory::OnBuildingUnlock(*this);
    onBought();
    onUnlocked(*this);
    SendOpeningEvent(costType);
    UpdateDropZone([this] { OpenBuildingObjects(); });
}

void Building::SendOpeningEvent(CostType costType) {
    onOpeningEvent()(*this, costType);
}

// The zone is open only while the building is available and not yet bought.
bool Building::IsZoneClosed() const {
    return !PersistData().available || PersistData().unlocked;
}

// Whether the zone is closed is settled at the call, not when the routine finishes, so change the
// record first.
void Building::UpdateDropZone(std::function<void()> callback) {
    Start(dropZone->UpdateFields(IsZoneClosed(), std::move(callback)));
}

// Opening

void Building::OpenBuildingObjects() {
    // Every group gets its own tween with the same two handlers, so overrides of those handlers
    // should expect a call per group.
    for (const BuildingObjects& group : _buildingObjects)
        Start(_opener->TweenObjects(
            group.openObjects, [this] { OnOpeningAnimationStarted(); }, [this] { OnOpeningAnimationFinished(); }));
}

void Building::OnOpeningAnimationStarted() {
    onOpeningAnimationStarted();
}

void Building::OnOpeningAnimationFinished() {
    onOpeningAnimationFinished();
    // `IsOpen` turns true here, before the walkable area has been recut.
    _currentState = State::Idle;
    Start(RecutNavigation());
}

Routine Building::RecutNavigation() {
    co_await RealSeconds(kRecutDelaySeconds);
    for (const Ref<NavObstacle>& obstacle : _obstacles) {
        // An obstacle may be gone by the time the delay has passed.
        if (!obstacle)
            continue;
        obstacle->SetEnabled(false); // Off and on again makes the mesh cut it afresh.
        obstacle->SetEnabled(true);
    }
}

// Upgrading

void Building::UpgradeLevel(BuildingUpgradeType upgradeType, const std::function<void()>& complete) {
    IdleLevelUpgrade* line = PersistData().GetUpgradeBy(upgradeType);
    IdleUpgradeSlot* slot = line ? line->NextUpgradeSlot() : nullptr;
    if (!slot || !IdleInventory::CanBuy(slot->cost.amount))
        return;
    // `slot` was fetched before the level rises, so the amount spent is noted on the level being
    // bought.
    PersistData().UpgradeLevel(upgradeType);
    slot->cost.paidAmount = IdleInventory::SpendMoney(slot->cost.amount);
    UpdateDropZone();
    // Filed after both the level and the payment are in the record, and before the inventory
    // announces the upgrade.
    SaveData();
    IdleInventory::OnBuildingLevelUpgrade(*this);
    if (complete)
        complete();
}

} // namespace VornikStudio
