// The diamonds that have been spawned and not yet credited: each one thrown into the world counts here until it is
// picked up, so that a diamond left lying when the player leaves the land, or when the game is closed or killed, is
// credited at the next start of the game instead of being lost. The count lives in the run's extra-data dictionary.
#pragma once

#include "game/prelude.h"

#include <functional>
#include <string_view>

namespace Game {

class PotentialDiamondSystem {
public:
    static constexpr std::string_view kSaveKey = "potential_diamond";

    // Once a run: loads the count and credits it at once through `earn`.
    void Initialize(std::function<void(int)> earn);
    void Load();
    void Save() const;

    int Count() const { return _count; }
    void GeneratePotentialDiamond();    // One more diamond on its way.
    void OnPotentialDiamondCollected(); // One has arrived and was credited.
    void CheckoutPotentialDiamonds();   // Credits every promised diamond at once.

private:
    std::function<void(int)> _earn;
    int _count = 0;
};

} // namespace Game
