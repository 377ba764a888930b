/*
 * Loads the assets listed under "currencies" in the content on each call and keeps no list between
 * calls; RequireCurrency searches that list and returns the first currency whose id matches.
 */
#include "tests/playtest/currencies.h"

#include "engine/content/content.h"
#include "framework/idle/economy/currency.h"
#include "tests/playtest/session.h"

#include <fmt/ranges.h>

namespace Playtest {

std::vector<VornikStudio::Currency*> ContentCurrencies() {
    std::vector<VornikStudio::Currency*> currencies;
    for (const std::string& path : Engine::Shared<Engine::Content>().List("currencies"))
        currencies.push_back(&Engine::LoadAsset<VornikStudio::Currency>(path));
    return currencies;
}

VornikStudio::Currency& RequireCurrency(std::string_view id) {
    // Collected while searching, so when nothing matches it holds every id for the error.
    std::vector<std::string> ids;
    for (VornikStudio::Currency* currency : ContentCurrencies()) {
        if (currency->id == id)
            return *currency;
        ids.push_back(currency->id);
    }
    throw CommandError(fmt::format("there is no currency \"{}\": the currencies are {}", id, fmt::join(ids, ", ")));
}

} // namespace Playtest
