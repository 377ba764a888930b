// A trip to any land through the game's own land switch, with its save, curtain and sound, so that a land can be
// played and measured before the way into it is built. The `travel` command and the land bench both go this way.
#pragma once

#include <functional>
#include <string_view>

namespace Playtest {

class Session;

// Sets off for the land named `land`; the answer tells whether it is active and playable yet. Throws CommandError for
// a land that the game does not have or that has no scene, or while the game cannot switch.
std::function<bool()> BeginTravel(Session& session, std::string_view land);
// Travels there and runs the game until it has arrived; returns the game seconds that took. Throws CommandError as
// `BeginTravel` does, and when the land is not reached in time.
double TravelTo(Session& session, std::string_view land);
// The game seconds within which a trip must arrive.
inline constexpr double kLongestTravelSeconds = 60;

} // namespace Playtest
