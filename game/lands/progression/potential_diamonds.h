// The diamonds that have been spawned and not yet credited: a diamond left lying when the player leaves the land, or
// when the game is closed or killed, is credited at the next start of the game, not at a land start.
#pragma once

#include "game/lands/progression/promised_count.h"

namespace Game {

class PotentialDiamondSystem : public PromisedCount {
public:
    static constexpr std::string_view kSaveKey = "potential_diamond";

    PotentialDiamondSystem() : PromisedCount(kSaveKey) {}

    // Once a run: loads the count and credits it at once through `earn`.
    void Initialize(std::function<void(int)> earn) {
        SetEarn(std::move(earn));
        Load();
        Checkout();
    }

    void GeneratePotentialDiamond() { Promise(); }
    void OnPotentialDiamondCollected() { Settle(); }
    void CheckoutPotentialDiamonds() { Checkout(); }
};

} // namespace Game
