// The economy's state in memory: the totals and every record. IdleInventory owns it and announces its changes.
#pragma once

#include "framework/idle/economy/idle_references.h"
#include "framework/idle/economy/records.h"

namespace VornikStudio {

template <class Record>
using RecordTable = OrderedMap<std::string, std::shared_ptr<Record>>; // By id.

class IdleData {
public:
    Ref<IdleReferences> references; // The lists it was built from.

    OrderedMap<std::string, int> currencies; // The totals by id, as they are saved.
    RecordTable<FeaturePersistData> features;
    RecordTable<CharacterPersistData> characters;
    RecordTable<BuildingPersistData> buildings;
    RecordTable<ZonePersistData> zones;

    static IdleData CreateState(IdleReferences& references);
    void Describe(Fields& fields); // The totals alone: each table is saved under a key of its own.

    // After a load
    void UpdatePersistentData();
    void CombineDataAndConfigs();

    // Records; null for an item that has none.
    std::shared_ptr<BuildingPersistData> GetBuildingDataBy(const BuildingItem& item) const;
    std::shared_ptr<CharacterPersistData> GetCharacterDataBy(const CharacterItem& item) const;
    std::shared_ptr<FeaturePersistData> GetEconomyDataBy(const FeatureItem& item) const;

    // Totals, which stay between 0 and the largest int.
    bool HasCurrency(const Currency& currency) const { return _currencyTotals.contains(&currency); }
    int GetCurrencyAmountBy(const Currency& currency) const;
    void AddCurrency(const Currency& currency);
    void AddAmount(const Currency& currency, int amount);
    void SetAmount(const Currency& currency, int amount);
    // Granted but not yet shown: not held, yet saved with the total, so that a run that ends while a prize is still
    // on its way to the HUD loses none of it.
    int PromisedAmount(const Currency& currency) const;
    void AddPromised(const Currency& currency, int amount);
    void Persist();
    void ClearAll() {
        _currencyTotals.clear();
        _promised.clear();
    }

private:
    OrderedMap<Ref<const Currency>, int> _currencyTotals;
    OrderedMap<Ref<const Currency>, int> _promised;
};

} // namespace VornikStudio
