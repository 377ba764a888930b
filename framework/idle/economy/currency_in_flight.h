// Currency already granted but still on its way, as icons to a HUD bar or as bills to the player. Each share is
// credited when it arrives, or at the next save if that comes first, so that a land change or a quit in mid-flight
// loses none of it and a share is never credited twice. The inventory credits what is outstanding before it saves.
#pragma once

#include "framework/core/prelude.h"

#include <cstdint>
#include <functional>

namespace VornikStudio::CurrencyInFlight {

using Share = std::uint64_t;

// `credit` pays the share; it runs once at most.
Share Add(std::function<void()> credit);
// On arrival: pays the share unless a save has already paid it. True when it paid now.
bool Land(Share share);
void CreditOutstanding();
std::size_t OutstandingCount();

} // namespace VornikStudio::CurrencyInFlight
