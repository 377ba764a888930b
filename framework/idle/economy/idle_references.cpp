#include "framework/idle/economy/idle_references.h"

#include "engine/content/fields.h"
#include "framework/idle/items/resource_item.h"

namespace VornikStudio {

void IdleReferences::Describe(Fields& fields) {
    fields("moneyResourceItem", moneyResourceItem);
    fields.Required("moneyCurrency", moneyCurrency).Required("ticketCurrency", ticketCurrency);
    fields.Required("diamondCurrency", diamondCurrency).Required("keyCurrency", keyCurrency);
    fields("currencies", currencies)("characters", characters)("buildings", buildings);
    fields("features", features)("zones", zones);
}

} // namespace VornikStudio
