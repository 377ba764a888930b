/*
 * Runs a café table from seating to cleaning. Guests claim chairs and sit; the last one to sit
 * starts the Eat routine, which eats the products one by one, tips for each and then ends in the
 * default or the sleeping way. Both endings free the chairs, leave garbage if something was eaten,
 * and tell the table manager last, so that it sees the final state. The garbage pile's event or
 * the wiping then leads to CheckGarbageState, which makes the table clean again.
 */
#include "game/world/cafe/table.h"

#include "engine/content/fields.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/pool.h"
#include "engine/scene/random.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/core/settings/game_settings.h"
#include "game/customers/table_customer.h"
#include "game/lands/land_system_container.h"
#include "game/lands/map_controller.h"
#include "game/world/cafe/chair.h"
#include "game/world/cafe/table_garbage_storage.h"
#include "game/world/storages/bills.h"
#include "game/world/storages/money_storage.h"

#include <algorithm>
#include <array>

namespace Game {
namespace {

constexpr std::array<int, 2> kRandomAngles{-1, 1};

// The general setting holds unless the current map has an entry of its own in the remote config;
// the first entry that matches wins.
float LandEatingTime() {
    float eatingTime = GameSettings::Current().customerEatingTime;
    const Ref<MapController> map = MapController::Instance();
    const MapConfig* config = map ? map->GetCurrentMapConfig() : nullptr;
    if (!config)
        return eatingTime;
    for (const TableCustomerConfig& entry : RemoteConfigData::Configs().customerConfigs.tableCustomerConfigs)
        if (entry.map == config->remoteID)
            return entry.eatingTime;
    return eatingTime;
}

} // namespace

Event<>& Table::onPlayerCleanedTable() {
    static Event<> event;
    return event;
}

Event<Object&, int>& Table::onSleepingPrizeGranted() {
    static Event<Object&, int> event;
    return event;
}

void Table::Describe(Fields& fields) {
    Building::Describe(fields);
    fields.Required("chairs", chairs).Required("chocolateStorage", chocolateStorage);
    fields.Required("moneyStorage", moneyStorage).Required("garbageStorage", garbageStorage);
    fields("tableParticleFX", tableParticleFX);
    fields.Status("isDirty", isDirty).Status("isTableStartedEating", isTableStartedEating);
    fields.Status("seated", SeatedCustomerCount()).Status("eatingPeriod", _eatingPeriod);
}

void Table::Initialize(TableManager& manager) {
    _tableGarbageStorage = dynamic_cast<TableGarbageStorage*>(garbageStorage.Get());
    // A pile of another type could not report that it was emptied, so wrong content stops here
    // with the object's path.
    if (!_tableGarbageStorage)
        throw std::runtime_error(GetObject().Path() + ": \"garbageStorage\" must be a TableGarbageStorage");
    _tableManager = manager;
    _eatingPeriod = LandEatingTime();
    // Unsubscribing first keeps a second call from making the handler run twice for one unlock.
    onUnlocked.Unsubscribe(this);
    onUnlocked.Subscribe(this, &Table::OnUnlocked);
}

void Table::SetReferences() {
    Building::SetReferences();
    buildingType = BuildingKind::Table;
    _tableDirtHandler = GetObject().GetInChildren<ITableDirtHandler>(Search::IncludeInactive);
}

void Table::Initialize() {
    Building::Initialize();
    if (_tableGarbageStorage)
        _tableGarbageStorage->Initialize(*this);
    if (_tableDirtHandler)
        _tableDirtHandler->Initialize(*this);
}

void Table::OnEnable() {
    Building::OnEnable();
    // The cast is made from the content field, so this works even if the manager has not yet
    // initialized the table and _tableGarbageStorage is still null.
    if (auto* pile = dynamic_cast<TableGarbageStorage*>(garbageStorage.Get()))
        pile->onTableCleaned.Subscribe(this, &Table::OnGarbageCleared);
    for (const Ref<Chair>& chair : chairs) {
        if (!chair)
            continue;
        chair->onCustomerSit.Subscribe(this, &Table::OnCustomerSit);
        chair->RecordRestPose();
        chair->isAvailable = true;
    }
}

void Table::OnDisable() {
    Building::OnDisable();
    if (auto* pile = dynamic_cast<TableGarbageStorage*>(garbageStorage.Get()))
        pile->onTableCleaned.Unsubscribe(this);
    for (const Ref<Chair>& chair : chairs)
        if (chair)
            chair->onCustomerSit.Unsubscribe(this);
}

void Table::OnUnlocked(Building&) {
    InvokeTablesUpdated();
}

// With four chairs, 0 seated is Empty, 1 to 3 PartiallySeated and 4 FullySeated. Zero is tested
// first, so a table without chairs counts as Empty and never starts a meal.
TableOccupancy Table::Occupancy() const {
    const int seated = SeatedCustomerCount();
    if (seated == 0)
        return TableOccupancy::Empty;
    return seated == static_cast<int>(chairs.size()) ? TableOccupancy::FullySeated : TableOccupancy::PartiallySeated;
}

int Table::SeatedCustomerCount() const {
    return static_cast<int>(
        std::ranges::count_if(chairs, [](const Ref<Chair>& chair) { return chair && chair->isSeated; }));
}

// Hands out the first available chair in list order. `isSetToAvailable` is the value written to
// its flag: false claims the chair, true only looks and leaves it open to others. When none is
// available, `chair` is null and the result false.
bool Table::GetAvailableChair(Chair*& chair, bool isSetToAvailable) {
    chair = nullptr;
    for (const Ref<Chair>& candidate : chairs)
        if (candidate->isAvailable) {
            candidate->isAvailable = isSetToAvailable;
            chair = candidate.Get();
            return true;
        }
    return false;
}

Object* Table::GetAvailableChair() {
    Chair* chair = nullptr;
    return GetAvailableChair(chair, false) ? &chair->GetObject() : nullptr;
}

void Table::OnCustomerSit(Chair& chair) {
    chair.isSeated = true;
    if (isTableStartedEating || Occupancy() != TableOccupancy::FullySeated)
        return;
    // Set before the routine starts, so that another sit event during the meal can't start a
    // second one.
    isTableStartedEating = true;
    Start(Eat());
}

void Table::SetEatingState(bool isEating) {
    for (const Ref<Chair>& chair : chairs)
        if (TableCustomer* guest = chair->SittingCustomer())
            guest->SetEatingState(isEating);
}

// The storage is asked again after every product, so anything put down during the meal is eaten
// too. Three products at 5 seconds each take 15 seconds and leave three tips. `count` refers to a
// local of the calling routine, which must therefore stay suspended on this one until it ends.
Routine Table::EatProducts(float secondsEach, int& count) {
    while (chocolateStorage->ItemCount() > 0) {
        ResourceItem* item = chocolateStorage->TakeLastItem();
        co_await Seconds(secondsEach);
        if (item)
            Pool::Despawn(*item);
        ++count;
        GenerateTip();
    }
}

Routine Table::Eat() {
    SetEatingState(true);
    co_await Seconds(kAnimationSeconds);
    int count = 0;
    co_await EatProducts(_eatingPeriod, count);
    co_await ConcludeEating(count);
}

Routine Table::ConcludeEating(int count) {
    ISleepingSystem* sleeping = SleepingSystem();
    // Asked once a meal, after the eating; a table without a manager or sleeping system goes
    // straight to the default ending.
    if (sleeping && sleeping->RequestSleepPermission())
        co_await SleepingCompletion(count);
    else
        co_await DefaultEatingCompletion(count);
}

// Frees the chair for the next guest. With `isSendingAway` false the guest and the chair's link to
// them stay untouched, for a caller that sends guests out itself.
void Table::ReleaseChair(Chair& chair, bool isSendingAway) {
    chair.isAvailable = true;
    chair.isSeated = false;
    if (!isSendingAway)
        return;
    if (TableCustomer* guest = chair.SittingCustomer())
        guest->GetStateMachine().SetState(CustomerStateMachine::OnGoToExitStateKey);
    chair.SetSittingCustomer(nullptr);
}

Routine Table::DefaultEatingCompletion(int count) {
    SetEatingState(false);
    co_await Seconds(kAnimationSeconds);
    // The table must be dirty before EndMeal frees the chairs and tells the manager, or it would
    // be announced as ready for guests.
    LeaveDirty(count);
    EndMeal();
}

// Nothing eaten leaves nothing to clear: the table stays clean rather than dirty for good.
void Table::LeaveDirty(int count) {
    if (count <= 0)
        return;
    isDirty = true;
    onTableDirtied();
    MoveChairs();
    GenerateGarbage(count);
}

void Table::EndMeal() {
    for (const Ref<Chair>& chair : chairs)
        ReleaseChair(*chair, true);
    isTableStartedEating = false;
    InvokeTablesUpdated();
}

// One guest from a random chair falls asleep. The others stop eating, wait one eating period and
// leave, while all chairs stay claimed until the sleeper is gone from the sleeping system. Only
// then are the chairs freed, the prize given and the garbage laid.
Routine Table::SleepingCompletion(int count) {
    Chair& target = *Random::Pick(chairs);
    TableCustomer* sleeper = target.SittingCustomer();
    // An empty chair or a refused sleeper falls back to the default ending, before anything has
    // been changed for the other guests.
    if (!sleeper || !SleepingSystem()->ActivateSleeper(*sleeper)) {
        co_await DefaultEatingCompletion(count);
        co_return;
    }
    // The sleeper may be destroyed during the long waits below, so it is held by a Ref and checked
    // again before use.
    const Ref<TableCustomer> sleeperRef = sleeper;
    for (const Ref<Chair>& chair : chairs)
        if (chair.Get() != &target) {
            if (TableCustomer* guest = chair->SittingCustomer())
                guest->SetEatingState(false);
            MoveChair(*chair);
        }
    co_await Seconds(_eatingPeriod);
    for (const Ref<Chair>& chair : chairs)
        if (chair.Get() != &target) {
            if (TableCustomer* guest = chair->SittingCustomer())
                guest->GetStateMachine().SetState(CustomerStateMachine::OnGoToExitStateKey);
            chair->SetSittingCustomer(nullptr);
        }
    // Also ends when the sleeping system itself goes away, so the table can't wait forever for it.
    co_await Until([this] { return !SleepingSystem() || !SleepingSystem()->ActiveSleeperPresent(); });

    // The guests are not sent away here: the others have already left, and the sleeper must stay
    // on its chair until the prize has been placed at it.
    for (const Ref<Chair>& chair : chairs)
        ReleaseChair(*chair, false);
    const int prize = RemoteConfigData::Configs().sleepingCustomerPrize;
    Object& at = sleeperRef ? sleeperRef->GetObject() : GetObject();
    // Where no one shows prizes flying to the HUD, the prize lands on the tip pile as bills, picked up like any tip.
    if (onSleepingPrizeGranted().HasSubscribers())
        onSleepingPrizeGranted()(at, prize);
    else
        PayBills(*this, *moneyStorage, prize);
    if (sleeperRef)
        sleeperRef->GetStateMachine().SetState(CustomerStateMachine::OnGoToExitStateKey);
    target.SetSittingCustomer(nullptr);
    if (count > 0) {
        isDirty = true;
        // Only the sleeper's chair is turned, since the others turned when their guests stopped
        // eating. A second TurnAway would add to their yaw.
        MoveChair(target);
        GenerateGarbage(count);
    }
    isTableStartedEating = false;
    InvokeTablesUpdated();
}

void Table::GenerateTip() {
    PayBills(*this, *moneyStorage, PayPriceOf(SellableItemType::Tips));
}

void Table::GenerateGarbage(int count) {
    // Wiping needs both the remote switch and a handler; OnGarbageCleared tests the same pair, so
    // the two conditions must change together.
    if (RemoteConfigData::Configs().tableCleaningConfigs.isActive && _tableDirtHandler)
        _tableDirtHandler->SetDirty();
    for (int piece = 0; piece < count; ++piece) {
        ResourceItem& garbage =
            Pool::Spawn(Template<ResourceItem>(GameSettings::Current().garbagePoolObject), GetObject().Position());
        garbage.GetObject().SetParent(&GetObject());
        garbageStorage->AddItem(garbage);
    }
}

// With wiping on, the wipe cleans the table; a table that nobody can wipe is clean once its garbage is gone.
void Table::OnGarbageCleared(bool isPlayerCleaned) {
    if (!RemoteConfigData::Configs().tableCleaningConfigs.isActive || !_tableDirtHandler)
        CheckGarbageState(isPlayerCleaned);
}

void Table::CheckGarbageState(bool isPlayerCleaned) {
    // Cleared before the manager is told, so that it finds the table clean when it looks for
    // seats.
    isDirty = false;
    MoveChairsBack();
    InvokeTablesUpdated();
    if (isPlayerCleaned)
        onPlayerCleanedTable()();
}

void Table::MoveChair(Chair& chair) {
    // Two draws, in this order, so that a seeded run turns the same chairs the same way.
    const float degrees = Random::Range(kMinChairTurn, kMaxChairTurn);
    // A draw of 20 with a pick of -1 turns the chair by -20 degrees. Drawing size and side apart
    // keeps each turn at 15 degrees or more.
    chair.TurnAway(degrees * static_cast<float>(Random::Pick(kRandomAngles)));
}

void Table::MoveChairs() {
    for (const Ref<Chair>& chair : chairs)
        MoveChair(*chair);
}

void Table::MoveChairsBack() {
    for (const Ref<Chair>& chair : chairs)
        chair->TurnBack();
    if (tableParticleFX)
        tableParticleFX->Play();
}

void Table::InvokeTablesUpdated() {
    if (_tableManager)
        _tableManager->onTablesUpdated();
}

ISleepingSystem* Table::SleepingSystem() const {
    return _tableManager ? _tableManager->SleepingSystem() : nullptr;
}

} // namespace Game
