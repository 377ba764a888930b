// Commands that no player has, for testers: a trip to any land through the game's own land switch, so that a land can
// be tested before the way into it is built, and currency out of nothing. The autoplayer uses neither.
#include "engine/content/content.h"
#include "engine/scene/scenes.h"
#include "framework/core/utilities/string_extensions.h"
#include "framework/idle/economy/currency.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/economy/idle_references.h"
#include "game/lands/map_controller.h"
#include "tests/playtest/commands.h"
#include "tests/playtest/currencies.h"
#include "tests/playtest/session.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>

namespace Playtest {
namespace {

using VornikStudio::GameScenes;

constexpr std::array kLands = {GameScenes::MelvraLand, GameScenes::PlommiLand, GameScenes::CrundaLand};
// A switch closes the curtain, unloads, loads and opens it again in a few seconds; a minute means it is stuck.
constexpr double kLongestTravelSeconds = 60;
// More than any price in the game, and far from the largest total that the inventory holds.
constexpr int kMostGiven = 1'000'000'000;

std::string SceneNameOf(GameScenes land) {
    return VornikStudio::StringExtensions::GetEnumDescription(land);
}

GameScenes LandNamed(std::string_view name) {
    std::vector<std::string> names;
    for (const GameScenes land : kLands) {
        if (SceneNameOf(land) == name)
            return land;
        names.push_back(SceneNameOf(land));
    }
    throw CommandError(fmt::format("there is no land \"{}\": the lands are {}", name, fmt::join(names, ", ")));
}

void Travel(Session& session, const Arguments& arguments, Platform::Json& answer) {
    arguments.Expect(1, "travel LAND");
    const std::string name(arguments.words[0]);
    const GameScenes land = LandNamed(name);
    if (!Engine::Shared<Engine::Content>().Exists("scenes/" + name))
        throw CommandError(fmt::format("the land \"{}\" has no scene: there is no file scenes/{}.json", name, name));
    if (session.IsInBackground())
        throw CommandError("the app is in the background: resume it first");
    const Engine::Ref<Game::MapController> map = Game::MapController::Instance();
    if (!map)
        throw CommandError("nothing here switches lands: the game did not start through its start-up scenes");
    if (!map->ChangeToTargetScene(land))
        throw CommandError("a change of land is already under way");
    App::GameApp& game = session.Game();
    const auto hasArrived = [&] {
        return map && !map->IsChangingScene() && Engine::Shared<Engine::Scenes>().Active().Name() == name &&
               game.IsPlayable();
    };
    const double seconds = session.Run(kLongestTravelSeconds, hasArrived);
    if (!hasArrived())
        throw CommandError(
            fmt::format("the land \"{}\" was not playable after {} s: see the log", name, kLongestTravelSeconds));
    answer["seconds"] = seconds;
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
