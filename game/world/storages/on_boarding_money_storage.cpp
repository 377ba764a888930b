/*
 * Lays a set number of bills at the start unless the record says they were collected, and marks
 * the record when they have been. The record has to be loaded before that test, so `OnStart` loads
 * it if nobody has. The bills go straight into `_items`, past `AddItem`, so none of them merges or
 * is announced, and `OnStart` has to set the pile's state itself.
 */
#include "game/world/storages/on_boarding_money_storage.h"

#include "engine/effects/particle_system.h"
#include "engine/scene/pool.h"
#include "framework/core/settings/game_settings.h"

namespace Game {

void OnBoardingStorageData::Describe(Fields& fields) {
    fields("zoneID", zoneID)("moneyAmount", moneyAmount)("moneyValue", moneyValue);
}

void OnBoardingMoneyData::Describe(Fields& fields) {
    fields("isCollected", isCollected)("moneyAmount", moneyAmount);
}

void OnBoardingMoneyStorage::Describe(Fields& fields) {
    MoneyStorage::Describe(fields);
    fields("onBoardingStorageData", _onBoardingStorageData)("shineParticle", _shineParticle)("OnBought", OnBought);
    fields.Status("isCollected", _onBoardingMoneyData.isCollected);
}

void OnBoardingMoneyStorage::LoadExtraData() {
    // With no record under the zone's key, the pile begins as uncollected.
    _onBoardingMoneyData =
        Shared<ExtraDataHandler>()
            .LoadExtraData<OnBoardingMoneyData>(_onBoardingStorageData.zoneID)
            .value_or(OnBoardingMoneyData{.isCollected = false, .moneyAmount = _onBoardingStorageData.moneyAmount});
    _isLoaded = true;
}

void OnBoardingMoneyStorage::SaveExtraData() {
    Shared<ExtraDataHandler>().SaveExtraData(_onBoardingStorageData.zoneID, _onBoardingMoneyData);
}

void OnBoardingMoneyStorage::OnStart() {
    MoneyStorage::OnStart();
    if (!_isLoaded) // A scene wired without the saved data still shows its pile.
        LoadExtraData();
    // Tested before any bill is laid, so a collected pile takes none from the pool.
    if (_onBoardingMoneyData.isCollected) {
        GetObject().Destroy();
        return;
    }
    Initialize();
    // The count comes from the designer's data, not from the record.
    for (int bill = 0; bill < _onBoardingStorageData.moneyAmount; ++bill)
        DropMoney();
    // `DropMoney` leaves the state alone; an amount of 0 gives an empty pile.
    _currentState = ItemCount() > 0 ? State::Idle : State::Empty;
    ReArrangeSlots();
}

// Laid without a flight; the re-arrangement then slides each bill to its place.
void OnBoardingMoneyStorage::DropMoney() {
    ResourceItem& bill = Pool::Spawn(Template<ResourceItem>(GameSettings::Current().moneyPoolObject));
    // Value and scale are set here, whatever the pooled bill had before.
    bill.value = _onBoardingStorageData.moneyValue;
    Object& object = bill.GetObject();
    object.SetParent(&FirstSlot());
    object.SetLocalScale(Vec3(1));
    _items.emplace_back(bill);
}

Routine OnBoardingMoneyStorage::StartCollecting(Ref<Object> newParent, float jumpPower, float duration) {
    // The wait ends when the last bill has left the pile, not when it arrives. Until then the
    // record still says uncollected.
    co_await MoneyStorage::StartCollecting(newParent, jumpPower, duration);
    // This changes the record in memory; `SaveExtraData` is what hands it to the save.
    _onBoardingMoneyData.isCollected = true;
    OnBought();
    if (_shineParticle)
        _shineParticle->Stop();
}

} // namespace Game
