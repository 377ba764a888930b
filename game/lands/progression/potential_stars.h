// The stars that have been promised to the player and not yet credited: each one spawned in the world or flying to
// the HUD counts here until it arrives, so that a star left lying or cut short by a change of land is credited at the
// next land start instead of being lost. The count lives in the run's extra-data dictionary.
#pragma once

#include "game/prelude.h"

#include <functional>
#include <string_view>

namespace Game {

class PotentialStarSystem {
public:
    static constexpr std::string_view kSaveKey = "potential_star";

    // `earn` credits stars to the player; the star manager passes its own.
    void Initialize(std::function<void(int)> earn);
    void Load();
    void Save() const;

    int Count() const { return _count; }
    void GeneratePotentialStar();    // One more star on its way.
    void OnPotentialStarCollected(); // One has arrived and was credited.
    void CheckoutPotentialStars();   // Credits every promised star at once.

private:
    std::function<void(int)> _earn;
    int _count = 0;
};

} // namespace Game
