// How a price is paid. It is here, below the economy, because remote values and analytics name it too.
#pragma once

#include "engine/base/enum_names.h"
#include "framework/core/prelude.h"

namespace VornikStudio {

enum class CostType { Currency = 0, Rewarded = 1, Both = 2, Other = 4, Free = 5, Ticket = 6, Diamond = 7 };
ENGINE_ENUM_NAMES(CostType, Currency, Rewarded, Both, Other, Free, Ticket, Diamond)

} // namespace VornikStudio
