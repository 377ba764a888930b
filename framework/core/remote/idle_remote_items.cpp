/*
 * Reads, prints and looks up the overlay values of single items. Lookups go from item id to
 * property to level, and an absent entry at either of the first two steps gives null instead of an
 * error.
 */
#include "framework/core/remote/idle_remote_items.h"

#include "framework/core/remote/remote_ranges.h"

#include <fmt/format.h>

namespace VornikStudio {

using namespace RemoteRange;

void IdleRemoteItem::Describe(Fields& fields) {
    fields("fib", IsFibonacciIncrement)("cost", Cost, kMoney)("count", PurchaseCount, kCount)("cost_type", CostType);
    fields("value", Value, kAmount);
}

std::string IdleRemoteItem::ToString() const {
    // An unset field prints as nothing after its label, which tells it apart from a zero.
    const auto textOf = [](const auto& value) { return value ? fmt::format("{}", *value) : ""; };
    return fmt::format("IsFibonacciIncrement: {}, Cost: {}, CostType: {}, Value: {}", textOf(IsFibonacciIncrement),
                       textOf(Cost), CostType ? NameOf(*CostType) : "", textOf(Value));
}

// The entry for the property is created even when the other dictionary lacks it. Levels already
// held are replaced as a whole, not merged.
void IdleRemotePropertyDictionary::TryAdd(IdleRemotePropertyType property, const IdleRemotePropertyDictionary& from) {
    IdleRemoteLevels& levels = (*this)[property];
    if (const IdleRemoteLevels* given = from.Find(property))
        levels = *given;
}

// Looks through the items until one has the property; an entry without levels counts too.
bool IdleRemoteItems::HasPropertyType(IdleRemotePropertyType property) const {
    return std::ranges::any_of(*this, [property](const auto& item) { return item.second.contains(property); });
}

const IdleRemoteLevels* IdleRemoteItems::TryGetPropertyLevels(std::string_view id,
                                                              IdleRemotePropertyType property) const {
    const IdleRemotePropertyDictionary* properties = Find(id);
    return properties ? properties->Find(property) : nullptr;
}

} // namespace VornikStudio
