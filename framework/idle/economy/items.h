// The things that can be bought and improved: buildings, kinds of character and economy features.
// Each holds its starting stats, its price and its upgrade lines. IdleReferences lists them all.
#pragma once

#include "engine/base/ordered_map.h"
#include "framework/idle/economy/idle_item.h"
#include "framework/idle/economy/upgrade_line.h"

namespace VornikStudio {

class ResourceItem;

template <class TUpgradeType>
class UpgradeItem : public IdleItem {
public:
    OrderedMap<TUpgradeType, IdleLevelUpgrade> upgrades; // An item need not have every line.
};

// How tester tools edit an item that has both a price and lines.
template <class TUpgradeType>
class IDynamicEditorType {
public:
    virtual ~IDynamicEditorType() = default;

    virtual const std::string& Id() const = 0;
    virtual Cost& GetCost() = 0;
    virtual OrderedMap<TUpgradeType, IdleLevelUpgrade>& Upgrades() = 0;
};

template <class TUpgradeType>
class PricedItem : public UpgradeItem<TUpgradeType>, public IDynamicEditorType<TUpgradeType> {
public:
    Cost cost;

    const std::string& Id() const override { return this->id; }
    Cost& GetCost() override { return cost; }
    OrderedMap<TUpgradeType, IdleLevelUpgrade>& Upgrades() override { return this->upgrades; }
};

struct ProduceItem {
    Template<ResourceItem> yieldResource;
    int amount = 1; // Per cycle.

    void Describe(Fields& fields);
};

struct CraftItem : ProduceItem {
    Template<ResourceItem> resource; // What is consumed.

    void Describe(Fields& fields);
};

enum class BuildingType { Simple, Producer, Crafter };
ENGINE_ENUM_NAMES(BuildingType, Simple, Producer, Crafter)

class BuildingItem : public PricedItem<BuildingUpgradeType> {
public:
    bool isAvailable = false; // Starts with its pay zone showing.
    bool isUnlocked = false;  // Starts bought.
    BuildingType buildingType = BuildingType::Simple;
    float produceDuration = 1; // Seconds.
    float tileSpeed = 1;
    int inputCapacity = 5;
    int outputCapacity = 5;
    ProduceItem produceItem;
    CraftItem craftItem;
    std::vector<Ref<BuildingItem>> mutualItems; // They rise with this one when it is upgraded from the upgrade list.

    void Describe(Fields& fields) override;
};

class CharacterItem : public PricedItem<CharacterUpgradeType> {
public:
    int purchaseCount = 1; // How many can be hired in all.
    int frontCollectCapacity = 10;
    int backCollectCapacity = 10;
    float stackDuration = 0.5f; // Seconds between two pick-ups or drops.
    float movementSpeed = 6;
    float hitPower = 6;
    std::vector<Cost> costAmounts;               // Entry k prices the hire made when k are already hired.
    std::vector<Ref<CharacterItem>> mutualItems; // Their lines follow this kind's.

    void Describe(Fields& fields) override;
    void InitCostAmounts();

protected:
    CharacterItem() = default;
};

class PlayerItem : public CharacterItem {};
class WorkerItem : public CharacterItem {};

// The income level of a land.
class FeatureItem : public UpgradeItem<FeatureUpgradeType> {
public:
    void Describe(Fields& fields) override;
};

} // namespace VornikStudio
