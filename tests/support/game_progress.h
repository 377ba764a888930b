// What a player has earned in a running game, as the playtest driver reports it, to check that nothing of it is lost
// across a crash or a damaged save.
#pragma once

#include "tests/support/playtest_process.h"

#include <set>
#include <string>

namespace Testing {

struct GameProgress {
    long money = 0;
    long diamonds = 0;
    long stars = 0;
    long paidIn = 0; // Money and diamonds paid into buildings and zones, bought or not yet.
    long billsPickedUp = 0;
    std::set<std::string> unlocked;
    std::set<std::string> openedLands; // May be entered: by a teleport or a level.
    std::set<std::string> paidLands;   // Their gate is bought.

    // What the player owns in money and diamonds, wherever they went.
    long Worth() const { return money + diamonds + paidIn; }
    // What `later` has less of than this, in words; empty when nothing.
    std::string LostIn(const GameProgress& later) const;
    std::string Describe() const; // All but the stars and diamonds, which a restart may add to.
};

// Asks the game; a pause just before makes it what the last save holds.
GameProgress ReadProgress(PlaytestProcess& game);

} // namespace Testing
