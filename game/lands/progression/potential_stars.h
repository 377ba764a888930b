// The stars that have been promised to the player and not yet credited: a star left lying or cut short by a change
// of land is credited at the next land start.
#pragma once

#include "game/lands/progression/promised_count.h"

namespace Game {

class PotentialStarSystem : public PromisedCount {
public:
    static constexpr std::string_view kSaveKey = "potential_star";

    PotentialStarSystem() : PromisedCount(kSaveKey) {}

    // `earn` credits stars to the player; the star manager passes its own.
    void Initialize(std::function<void(int)> earn) {
        SetEarn(std::move(earn));
        Load();
    }

    void GeneratePotentialStar() { Promise(); }
    void OnPotentialStarCollected() { Settle(); }
    void CheckoutPotentialStars() { Checkout(); }
};

} // namespace Game
