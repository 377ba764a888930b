// Commands that no player has, for testers: a trip to any land through the game's own land switch, so that a land can
// be tested before the way into it is built, and currency out of nothing. The autoplayer uses neither.
#include "framework/idle/economy/currency.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/economy/idle_references.h"
#include "tests/playtest/commands.h"
#include "tests/playtest/currencies.h"
#include "tests/playtest/session.h"
#include "tests/playtest/travel.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Playtest {
namespace {

// More than any price in the game, and far from the largest total that the inventory holds.
constexpr int kMostGiven = 1'000'000'000;

void Travel(Session& session, const Arguments& arguments, Platform::Json& answer) {
    arguments.Expect(1, "travel LAND");
    answer["seconds"] = TravelTo(session, arguments.words[0]);
}

void Give(Session&, const Arguments& arguments, Platform::Json& answer) {
    constexpr std::string_view kUsage = "give CURRENCY N";
    arguments.Expect(2, kUsage);
    VornikStudio::Currency& currency = RequireCurrency(arguments.words[0]);
    const double amount = arguments.Number(1);
    if (amount < 1 || amount > kMostGiven || amount != std::floor(amount))
        throw CommandError(fmt::format("expected: {}, with N a whole number from 1 to {}", kUsage, kMostGiven));
    if (!VornikStudio::IdleInventory::Instance())
        throw CommandError("no inventory holds currencies here");
    // Money has its own way in, which also tells the money bar.
    if (&currency == VornikStudio::IdleInventory::References().moneyCurrency.Get())
        VornikStudio::IdleInventory::EarnMoney(static_cast<int>(amount));
    else
        VornikStudio::IdleInventory::EarnCurrency(static_cast<int>(amount), currency);
    answer["total"] = VornikStudio::IdleInventory::GetCurrencyAmountBy(currency);
}

} // namespace

void AddTesterCommands(CommandTable& commands) {
    commands.emplace("travel", Travel);
    commands.emplace("give", Give);
}

} // namespace Playtest
