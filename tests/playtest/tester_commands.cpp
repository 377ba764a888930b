// Commands that no player has, for testers: a trip to any land through the game's own land switch, so that a land can
// be tested before the way into it is built, currency out of nothing, and a world prize of a family placed at once
// (the testers' own spawn, which counts nothing). The autoplayer uses none of them.
#include "framework/idle/economy/currency.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/economy/idle_references.h"
#include "game/features/prizes/reward_object.h"
#include "game/features/prizes/rewarded_spawner.h"
#include "game/lands/land_system_container.h"
#include "game/world/player/player.h"
#include "tests/playtest/commands.h"
#include "tests/playtest/currencies.h"
#include "tests/playtest/session.h"
#include "tests/playtest/travel.h"

#include <nlohmann/json.hpp>

#include <algorithm>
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

void Prize(Session&, const Arguments& arguments, Platform::Json& answer) {
    arguments.Expect(1, "prize FAMILY");
    const auto family = Engine::ParseEnum<VornikStudio::RewardedFamily>(arguments.words[0]);
    if (!family)
        throw CommandError(fmt::format("there is no prize family \"{}\"", arguments.words[0]));
    const Engine::Ref<Game::LandSystemContainer> land = Game::LandSystemContainer::Instance();
    if (!land || !land->rewardedManager)
        throw CommandError("this scene has no world prizes");
    Game::RewardedSpawner& spawner = land->rewardedManager->rewardedSpawner;
    const std::vector<Engine::Object*> before = [] {
        std::vector<Engine::Object*> live;
        for (Game::RewardObject* prize : Engine::FindAll<Game::RewardObject>())
            live.push_back(&prize->Root());
        return live;
    }();
    spawner.SpawnRewardObject(*family);
    for (Game::RewardObject* prize : Engine::FindAll<Game::RewardObject>())
        if (std::ranges::find(before, &prize->Root()) == before.end()) {
            answer["path"] = prize->Root().Path();
            return;
        }
    throw CommandError(fmt::format("no prize of the family {} could be placed", arguments.words[0]));
}

} // namespace

void AddTesterCommands(CommandTable& commands) {
    commands.emplace("travel", Travel);
    commands.emplace("give", Give);
    commands.emplace("prize", Prize);
}

} // namespace Playtest
