// The currencies that the content defines, for the commands that read or change the inventory's totals.
#pragma once

#include <string_view>
#include <vector>

namespace VornikStudio {
class Currency;
}

namespace Playtest {

std::vector<VornikStudio::Currency*> ContentCurrencies();
// Throws CommandError, listing the ids there are, when no currency has the id.
VornikStudio::Currency& RequireCurrency(std::string_view id);

} // namespace Playtest
