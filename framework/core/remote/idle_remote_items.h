// Remote prices and values for single buildings, characters and zones, by item id, then property, then level.
// The economy lays them over its records.
#pragma once

#include "framework/core/remote/cost_type.h"

namespace VornikStudio {

enum class IdleRemotePropertyType {
    Buy,
    Hire,
    FrontCapacity,
    BackCapacity,
    InputCapacity,
    OutputCapacity,
    MovementSpeed,
    StackDuration,
    ProduceDuration
};
ENGINE_ENUM_NAMES(IdleRemotePropertyType, Buy, Hire, FrontCapacity, BackCapacity, InputCapacity, OutputCapacity,
                  MovementSpeed, StackDuration, ProduceDuration)
VORNIK_ENUM_MEMBER_TEXTS(IdleRemotePropertyType, {Buy, "buy"}, {Hire, "hire"}, {FrontCapacity, "front_capacity"},
                         {BackCapacity, "back_capacity"}, {InputCapacity, "input_capacity"},
                         {OutputCapacity, "output_capacity"}, {MovementSpeed, "movement_speed"},
                         {StackDuration, "stack_duration"}, {ProduceDuration, "produce_duration"})

struct IdleRemoteItem {
    std::optional<bool> IsFibonacciIncrement;
    std::optional<int> Cost;
    std::optional<int> PurchaseCount;
    std::optional<VornikStudio::CostType> CostType;
    std::optional<float> Value;

    void Describe(Fields& fields);
    std::string ToString() const;
};

using IdleRemoteLevels = OrderedMap<int, IdleRemoteItem>;

struct IdleRemotePropertyDictionary : OrderedMap<IdleRemotePropertyType, IdleRemoteLevels> {
    // Takes over the levels that `from` holds for `property`.
    void TryAdd(IdleRemotePropertyType property, const IdleRemotePropertyDictionary& from);
};

struct IdleRemoteItems : OrderedMap<std::string, IdleRemotePropertyDictionary> {
    bool HasPropertyType(IdleRemotePropertyType property) const;
    // Null when the item or the property is missing.
    const IdleRemoteLevels* TryGetPropertyLevels(std::string_view id, IdleRemotePropertyType property) const;
};

} // namespace VornikStudio
