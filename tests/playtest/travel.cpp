/*
 * Switches the running game to another land by its name, through the game's MapController.
 * BeginTravel settles everything that could refuse the trip, starts the switch and hands back a
 * question; TravelTo runs the session until that question is answered with yes or the time is up.
 * Refusals reach the caller as CommandError.
 */
#include "tests/playtest/travel.h"

#include "engine/content/content.h"
#include "engine/scene/scenes.h"
#include "framework/core/utilities/string_extensions.h"
#include "game/lands/map_controller.h"
#include "tests/playtest/session.h"

#include <fmt/ranges.h>

#include <array>

namespace Playtest {
namespace {

using VornikStudio::GameScenes;

// A land missing from this list is refused by name, even if its scene exists.
constexpr std::array kLands = {GameScenes::MelvraLand, GameScenes::PlommiLand, GameScenes::CrundaLand};

std::string SceneNameOf(GameScenes land) {
    return VornikStudio::StringExtensions::GetEnumDescription(land);
}

GameScenes LandNamed(std::string_view name) {
    std::vector<std::string> names;
    for (const GameScenes land : kLands) {
        if (SceneNameOf(land) == name)
            return land;
        // Gathered on the way, so the list is complete exactly when no land matched and the error
        // needs it.
        names.push_back(SceneNameOf(land));
    }
    throw CommandError(fmt::format("there is no land \"{}\": the lands are {}", name, fmt::join(names, ", ")));
}

} // namespace

std::function<bool()> BeginTravel(Session& session, std::string_view name) {
    const GameScenes land = LandNamed(name);
    if (!Engine::Shared<Engine::Content>().Exists(fmt::format("scenes/{}", name)))
        throw CommandError(fmt::format("the land \"{}\" has no scene: there is no file scenes/{}.json", name, name));
    if (session.IsInBackground())
        throw CommandError("the app is in the background: resume it first");
    const Engine::Ref<Game::MapController> map = Game::MapController::Instance();
    if (!map)
        throw CommandError("nothing here switches lands: the game did not start through its start-up scenes");
    if (!map->ChangeToTargetScene(land))
        throw CommandError("a change of land is already under way");
    // The name is copied because the caller's text may be gone when the question is asked. The
    // game is held by reference, so the question must not outlive the session.
    return [map, name = std::string(name), &game = session.Game()] {
        return map && !map->IsChangingScene() && Engine::Shared<Engine::Scenes>().Active().Name() == name &&
               game.IsPlayable();
    };
}

double TravelTo(Session& session, std::string_view name) {
    const std::function<bool()> hasArrived = BeginTravel(session, name);
    const double seconds = session.Run(kLongestTravelSeconds, hasArrived);
    // Tells an arrival from a timeout, which the seconds alone do not.
    if (!hasArrived())
        throw CommandError(
            fmt::format("the land \"{}\" was not playable after {} s: see the log", name, kLongestTravelSeconds));
    return seconds;
}

} // namespace Playtest
