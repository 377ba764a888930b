// The saved, living counterpart of each item: what is available and bought, the level of each line, the present stats.
// The inventory shares these with their users, who change them in place. `Describe` is the saved form, which holds no
// prices: those come back from the item at every load.
#pragma once

#include "framework/core/remote/idle_remote_items.h"
#include "framework/idle/economy/items.h"

namespace VornikStudio {

using IdleLevelUpgradesWrapper = OrderedMap<std::string, IdleLevelUpgrade>; // By the upgrade type's name.

template <class TItem, class TUpgradeType>
struct IdlePersistData {
    std::string id;
    bool available = false;
    bool unlocked = false;
    Cost cost;
    IdleLevelUpgradesWrapper upgrades;

    virtual ~IdlePersistData() = default;
    virtual void Describe(Fields& fields);
    std::string ToString() const;

    bool HasIdleItem() const { return static_cast<bool>(_idleItem); }
    TItem& GetIdleItem() const { return *_idleItem; }
    // Lays the item's present prices over the record, and adds the lines and levels that it lacks.
    void SetIdleItem(TItem& item);
    // Lays remote levels over the price of buying or hiring.
    virtual void SetRemoteLevels(const IdleRemoteLevels& levels);

    IdleLevelUpgrade* GetUpgradeBy(TUpgradeType type) { return upgrades.Find(NameOf(type)); }
    // Advances a line and its stat, whatever the price. False, with nothing changed, at the top or without the line.
    bool UpgradeLevel(TUpgradeType type);

protected:
    IdlePersistData() = default;
    IdlePersistData(bool isAvailable, bool isUnlocked, TItem& item);

    virtual void SetStat(TUpgradeType /*type*/, float /*value*/) {}

private:
    Ref<TItem> _idleItem;
};

struct BuildingPersistData final : IdlePersistData<BuildingItem, BuildingUpgradeType> {
    int inputCapacity = 0;
    int outputCapacity = 0;
    float produceDuration = 0; // Seconds.
    float tileSpeed = 0;

    BuildingPersistData() = default;
    explicit BuildingPersistData(BuildingItem& item) : BuildingPersistData(false, false, item) {}
    BuildingPersistData(bool isAvailable, bool isUnlocked, BuildingItem& item);

    void Describe(Fields& fields) override;
    void CopyValuesFrom(const BuildingItem& item);
    void CopyValuesFromSavedPersist(const BuildingPersistData& saved);

private:
    void SetStat(BuildingUpgradeType type, float value) override;
};

struct CharacterPersistData final : IdlePersistData<CharacterItem, CharacterUpgradeType> {
    bool isFibonacciIncrement = false; // Every hire then costs what the first does.
    int backCollectCapacity = 0;
    int frontCollectCapacity = 0;
    float movementSpeed = 0;
    float hitPower = 0;
    float stackDuration = 0; // Seconds.
    int buyCount = 0;
    int totalCount = 0;
    std::vector<int> costAmounts;

    CharacterPersistData() = default;
    explicit CharacterPersistData(CharacterItem& item);

    void Describe(Fields& fields) override;
    void CopyValuesFrom(const CharacterItem& item);
    void CopyValuesFromSavedPersist(const CharacterPersistData& saved);
    void SetRemoteLevels(const IdleRemoteLevels& levels) override;

    std::vector<Cost>& HireCostAmounts() const { return GetIdleItem().costAmounts; }
    const Cost& Price() const; // Of the next hire. Throws for a kind without hire prices.
    bool CanBuy() const;
    bool CanBuyWithTicket() const;
    bool IsMax() const { return buyCount >= totalCount; }

private:
    void SetStat(CharacterUpgradeType type, float value) override;
};

struct FeaturePersistData final : IdlePersistData<FeatureItem, FeatureUpgradeType> {
    FeaturePersistData() = default;
    explicit FeaturePersistData(FeatureItem& item) : IdlePersistData(true, true, item) {}

    void CopyValuesFromSavedPersist(const FeaturePersistData& saved);
};

extern template struct IdlePersistData<BuildingItem, BuildingUpgradeType>;
extern template struct IdlePersistData<CharacterItem, CharacterUpgradeType>;
extern template struct IdlePersistData<FeatureItem, FeatureUpgradeType>;

} // namespace VornikStudio
