// The autoplayer: plays the land that is loaded as a player would, until nothing is left to buy. It reads the scene
// as it likes, but acts only through the joystick and presses on the screen, and gives itself nothing. Its policy is
// a loop: pick the job worth most for its walk, walk there by joystick, do it by standing there, and again.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Playtest {

class Session;

struct Purchase {
    std::string id;  // The building's or the zone's.
    double time = 0; // Game seconds.
};

// One level of an upgrade line bought, in the list or on a floor zone.
struct UpgradePurchase {
    std::string line; // The item's id and the line's, as "milk_band/ProduceDuration".
    int level = 0;    // The level it reached.
    double time = 0;  // Game seconds.
};

// A land that the play arrived in by the game's own road, and when.
struct Arrival {
    std::string land;
    double time = 0; // Game seconds, once the land was playable.
    int money = 0;   // Held on arrival: what the land before left over.
    int diamonds = 0;
    std::optional<double> firstSale;
};

struct AutoplayResult {
    double seconds = 0;
    bool isFinished = false; // No building or hire was left to buy; upgrades do not count.
    // The game time at which money first lay on a pile where sales and tips land, during this play in the land where it
    // began.
    std::optional<double> firstSale;
    std::vector<Purchase> purchases;
    std::vector<UpgradePurchase> upgrades;
    std::vector<Arrival> arrivals;
};

// Plays for up to `seconds` of game time, by chance seeded from the session's seed. It stops once nothing is left to
// buy in the land it is in; `isOnTheRoad`, it plays on while a land is still to be opened, goes where the game takes it
// and stops only once the last land is opened and bought.
AutoplayResult Autoplay(Session& session, double seconds, bool isOnTheRoad = false);

} // namespace Playtest
