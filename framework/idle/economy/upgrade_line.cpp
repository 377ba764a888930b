/*
 * Translates between remote properties and upgrade types, and builds or reshapes slots from remote
 * levels. A new line makes each slot with the slot's FromRemote, which sets its defaults and then
 * runs CopyFrom, the same step that reshapes an existing slot.
 */
#include "framework/idle/economy/upgrade_line.h"

#include "engine/content/fields.h"

namespace VornikStudio {

std::optional<BuildingUpgradeType> ToBuildingUpgradeType(IdleRemotePropertyType property) {
    switch (property) {
    case IdleRemotePropertyType::InputCapacity: return BuildingUpgradeType::InputCapacity;
    case IdleRemotePropertyType::OutputCapacity: return BuildingUpgradeType::OutputCapacity;
    case IdleRemotePropertyType::ProduceDuration: return BuildingUpgradeType::ProduceDuration;
    // Empty tells the caller that the property belongs to no line, as with a purchase price.
    default: return std::nullopt;
    }
}

std::optional<CharacterUpgradeType> ToCharacterUpgradeType(IdleRemotePropertyType property) {
    switch (property) {
    case IdleRemotePropertyType::FrontCapacity: return CharacterUpgradeType::front_capacity;
    case IdleRemotePropertyType::BackCapacity: return CharacterUpgradeType::back_capacity;
    case IdleRemotePropertyType::MovementSpeed: return CharacterUpgradeType::speed;
    case IdleRemotePropertyType::StackDuration: return CharacterUpgradeType::stack_duration;
    default: return std::nullopt;
    }
}

std::optional<IdleRemotePropertyType> ToPropertyType(BuildingUpgradeType type) {
    if (type == BuildingUpgradeType::ProduceDuration)
        return IdleRemotePropertyType::ProduceDuration;
    return std::nullopt;
}

std::optional<IdleRemotePropertyType> ToPropertyType(CharacterUpgradeType type) {
    // Searches the forward mapping, so the two directions cannot disagree. An empty result never
    // equals a type, and hit_power, which no property maps to, ends in nullopt.
    for (const IdleRemotePropertyType property : MembersOf<IdleRemotePropertyType>())
        if (ToCharacterUpgradeType(property) == type)
            return property;
    return std::nullopt;
}

void IdleUpgradeSlot::Describe(Fields& fields) {
    fields("cost", cost)("value", value);
}

IdleUpgradeSlot IdleUpgradeSlot::FromRemote(const IdleRemoteItem& remoteLevel, Ref<Currency> currency) {
    IdleUpgradeSlot slot;
    // Set before CopyFrom, which keeps the present cost type when the remote level gives none.
    slot.cost.costType = CostType::Both;
    slot.CopyFrom(remoteLevel, currency);
    // Needs the final type and amount, so it follows CopyFrom: a rewarded level with a cost of 5
    // gets a rewardAmount of 5.
    if (slot.cost.costType == CostType::Rewarded)
        slot.cost.rewardAmount = slot.cost.amount;
    return slot;
}

void IdleUpgradeSlot::CopyFrom(const IdleRemoteItem& remoteLevel, Ref<Currency> currency) {
    // The currency is replaced in every case, and the paid amounts are not touched.
    cost.currency = currency;
    cost.amount = remoteLevel.Cost.value_or(cost.amount);
    cost.costType = remoteLevel.CostType.value_or(cost.costType);
    value = remoteLevel.Value.value_or(value);
}

void LevelUpgradeList::Describe(Fields& fields) {
    fields("list", list)("level", level);
}

// The bought level is kept; only the slots are replaced, and the source line is unchanged.
IdleLevelUpgrade IdleLevelUpgrade::Unpaid() const {
    IdleLevelUpgrade copy = *this;
    for (IdleUpgradeSlot& slot : copy.list)
        slot = slot.Unpaid();
    return copy;
}

IdleLevelUpgrade IdleLevelUpgrade::FromRemote(const IdleRemoteLevels& remoteLevels, Ref<Currency> currency) {
    IdleLevelUpgrade line;
    // Levels numbered 1, 2 and 5 become slots 0, 1 and 2.
    for (const auto& [level, remoteLevel] : remoteLevels)
        line.list.push_back(IdleUpgradeSlot::FromRemote(remoteLevel, currency));
    return line;
}

} // namespace VornikStudio
