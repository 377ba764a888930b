// How a price is paid. Remote values name one by its member text, analytics by its description.
#pragma once

#include "framework/core/utilities/enum_extensions.h"

namespace VornikStudio {

enum class CostType { Currency = 0, Rewarded = 1, Both = 2, Other = 4, Free = 5, Ticket = 6, Diamond = 7 };
ENGINE_ENUM_NAMES(CostType, Currency, Rewarded, Both, Other, Free, Ticket, Diamond)
VORNIK_ENUM_MEMBER_TEXTS(CostType, {Currency, "currency"}, {Rewarded, "rewarded"}, {Both, "both"}, {Other, "other"},
                         {Free, "free"}, {Ticket, "ticket"}, {Diamond, "diamond"})
VORNIK_ENUM_DESCRIPTIONS(CostType, {Currency, "money"}, {Rewarded, "rewarded"}, {Both, "both"}, {Other, "other"},
                         {Free, "free"}, {Ticket, "ticket"}, {Diamond, "diamond"})

} // namespace VornikStudio
