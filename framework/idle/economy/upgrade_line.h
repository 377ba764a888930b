// An upgrade line: the levels of one stat in buying order, each with its price and the value it gives the stat.
// Items hold the designer's lines; records hold copies, and only those advance.
#pragma once

#include "framework/core/remote/idle_remote_items.h"
#include "framework/idle/economy/cost.h"

#include <vector>

namespace VornikStudio {

// A member's name is the line's key in content and in saves.
enum class BuildingUpgradeType { ProduceDuration, InputCapacity, OutputCapacity, TileSpeed };
ENGINE_ENUM_NAMES(BuildingUpgradeType, ProduceDuration, InputCapacity, OutputCapacity, TileSpeed)

enum class CharacterUpgradeType { front_capacity, back_capacity, speed, stack_duration, hit_power };
ENGINE_ENUM_NAMES(CharacterUpgradeType, front_capacity, back_capacity, speed, stack_duration, hit_power)

enum class FeatureUpgradeType { Income };
ENGINE_ENUM_NAMES(FeatureUpgradeType, Income)
VORNIK_ENUM_MEMBER_TEXTS(FeatureUpgradeType, {Income, "income_upgrade"})

// The remote property that reshapes a line, and back. Empty where there is no counterpart.
std::optional<BuildingUpgradeType> ToBuildingUpgradeType(IdleRemotePropertyType property);
std::optional<CharacterUpgradeType> ToCharacterUpgradeType(IdleRemotePropertyType property);
std::optional<IdleRemotePropertyType> ToPropertyType(BuildingUpgradeType type); // Of the duration alone.
std::optional<IdleRemotePropertyType> ToPropertyType(CharacterUpgradeType type);

struct IdleUpgradeSlot {
    Cost cost;
    float value = 0;

    void Describe(Fields& fields);
    IdleUpgradeSlot Unpaid() const { return {cost.Unpaid(), value}; }

    static IdleUpgradeSlot FromRemote(const IdleRemoteItem& remoteLevel, Ref<Currency> currency);
    void CopyFrom(const IdleRemoteItem& remoteLevel, Ref<Currency> currency); // What it leaves out stays.
};

struct LevelUpgradeList {
    std::vector<IdleUpgradeSlot> list;
    int level = 0; // How many levels are bought.

    void Describe(Fields& fields);

    IdleUpgradeSlot* CurrentUpgradeSlot() { return SlotAt(level - 1); } // Null before the first purchase.
    IdleUpgradeSlot* NextUpgradeSlot() { return SlotAt(level); }        // Null at the top.
    int SlotCount() const { return static_cast<int>(list.size()); }
    bool IsMaxLevel() const { return level >= SlotCount(); }

    IdleUpgradeSlot* SlotAt(int index) { return index >= 0 && index < SlotCount() ? &list[index] : nullptr; }
};

struct IdleLevelUpgrade : LevelUpgradeList {
    IdleLevelUpgrade Unpaid() const;

    // One slot for each entry, in their order and whatever their numbers.
    static IdleLevelUpgrade FromRemote(const IdleRemoteLevels& remoteLevels, Ref<Currency> currency);
};

} // namespace VornikStudio
