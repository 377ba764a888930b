/*
 * Keeps currency totals twice: by id for saving, and by currency for play. `CreateState` fills a
 * new state from content, and `UpdatePersistentData` adds entries that a state still lacks.
 * `CombineDataAndConfigs` then ties records to their items, applies remote values and turns saved
 * totals into live ones. From there on, changes to an amount or a promise end in `Persist`, which
 * writes the live totals back by id.
 */
#include "framework/idle/economy/idle_data.h"

#include "engine/content/fields.h"
#include "framework/idle/economy/remote_overlay.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace VornikStudio {
namespace {

// Of two items with one id, the first keeps the entry.
template <class Record, class... Args>
void AddIfMissing(RecordTable<Record>& table, const std::string& id, Args&... args) {
    // An entry already in the table wins, so progress is not overwritten by content's defaults.
    if (!table.contains(id))
        table[id] = std::make_shared<Record>(args...);
}

template <class Record>
std::shared_ptr<Record> RecordOf(const RecordTable<Record>& table, const IdleItem& item) {
    const std::shared_ptr<Record>* found = table.Find(item.id);
    return found ? *found : nullptr;
}

template <class Item, class Record>
void LayItemsOver(const std::vector<Ref<Item>>& items, const RecordTable<Record>& table, const auto&... context) {
    for (const Ref<Item>& item : items) {
        // Null items and items without a record are skipped. The item is attached first, so the
        // overlay receives a record already tied to its content.
        if (const std::shared_ptr<Record> record = item ? RecordOf(table, *item) : nullptr) {
            record->SetIdleItem(*item);
            RemoteOverlay::Apply(*record, context...);
        }
    }
}

} // namespace

// Features and zones get their entries here; currencies, characters and buildings get theirs from
// `UpdatePersistentData`, which can also run on an existing state.
IdleData IdleData::CreateState(IdleReferences& references) {
    IdleData state;
    state.references = references;
    for (const Ref<Currency>& currency : references.currencies)
        state.AddCurrency(*currency);
    for (const Ref<FeatureItem>& item : references.features)
        AddIfMissing(state.features, item->id, *item);
    for (const Ref<ZoneData>& zone : references.zones)
        AddIfMissing(state.zones, zone->zoneID, zone->zonePersistData);
    state.UpdatePersistentData();
    return state;
}

void IdleData::Describe(Fields& fields) {
    fields("currencies", currencies);
}

// Adds what is missing and neither changes nor removes the rest, so running it again does no harm.
void IdleData::UpdatePersistentData() {
    for (const Ref<Currency>& currency : references->currencies)
        if (!currencies.contains(currency->id))
            currencies[currency->id] = 0;
    for (const Ref<CharacterItem>& item : references->characters)
        if (item)
            AddIfMissing(characters, item->id, *item);
    for (const Ref<BuildingItem>& item : references->buildings)
        AddIfMissing(buildings, item->id, item->isAvailable, item->isUnlocked, *item);
}

void IdleData::CombineDataAndConfigs() {
    LayItemsOver(references->features, features);
    for (const Ref<Currency>& currency : references->currencies)
        if (const int* saved = currencies.Find(currency->id))
            _currencyTotals[currency] = std::max(*saved, 0);
    LayItemsOver(references->characters, characters, *this);
    LayItemsOver(references->buildings, buildings);
    for (const Ref<ZoneData>& zone : references->zones)
        RemoteOverlay::Apply(*zone);
}

std::shared_ptr<BuildingPersistData> IdleData::GetBuildingDataBy(const BuildingItem& item) const {
    return RecordOf(buildings, item);
}

std::shared_ptr<CharacterPersistData> IdleData::GetCharacterDataBy(const CharacterItem& item) const {
    return RecordOf(characters, item);
}

std::shared_ptr<FeaturePersistData> IdleData::GetEconomyDataBy(const FeatureItem& item) const {
    return RecordOf(features, item);
}

int IdleData::GetCurrencyAmountBy(const Currency& currency) const {
    const int* total = _currencyTotals.Find(&currency);
    return total ? *total : 0;
}

void IdleData::AddCurrency(const Currency& currency) {
    if (!HasCurrency(currency))
        _currencyTotals[currency] = 0;
}

void IdleData::AddAmount(const Currency& currency, int amount) {
    // Summed in 64 bits, since two large ints could overflow: 2,147,483,600 + 100 stops at
    // 2,147,483,647. Taking 80 from 50 gives -30, which `SetAmount` raises to 0.
    const std::int64_t sum = std::int64_t{GetCurrencyAmountBy(currency)} + amount;
    SetAmount(currency, static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max())));
}

void IdleData::SetAmount(const Currency& currency, int amount) {
    _currencyTotals[currency] = std::max(amount, 0);
    Persist();
}

int IdleData::PromisedAmount(const Currency& currency) const {
    const int* promised = _promised.Find(&currency);
    return promised ? *promised : 0;
}

// A negative amount takes a promise back, but not below zero.
void IdleData::AddPromised(const Currency& currency, int amount) {
    const std::int64_t sum = std::int64_t{PromisedAmount(currency)} + amount;
    _promised[currency] = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
    // `Persist` walks the live totals, so a currency without one needs an entry here or its
    // promise would not be saved.
    AddCurrency(currency);
    Persist();
}

// Promised amounts are saved as if already received: a total of 100 with 30 promised is stored as
// 130, while the live total stays at 100.
void IdleData::Persist() {
    for (const auto& [currency, total] : _currencyTotals) {
        const std::int64_t saved = std::int64_t{total} + PromisedAmount(*currency);
        currencies[currency->id] = static_cast<int>(std::min<std::int64_t>(saved, std::numeric_limits<int>::max()));
    }
}

} // namespace VornikStudio
