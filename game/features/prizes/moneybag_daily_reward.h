// The money bag that other features' prizes drop in front of the player: it pops up, shakes, throws its money out
// around itself and flies it into the player, then shrinks away and is gone. The prize granter makes it and starts it.
#pragma once

#include "engine/scene/component.h"
#include "game/features/prizes/money_burst.h"
#include "game/prelude.h"

namespace Engine {
class ParticleSystem;
}

namespace Game {

class MoneybagDailyReward : public Component {
public:
    static constexpr float kGrowSeconds = 0.3f;
    static constexpr float kShrinkSeconds = 0.5f;
    static constexpr float kShakeSeconds = 1.3f;
    static constexpr float kShakeStrength = 10;
    static constexpr MoneyBurst kBurst{.innerRadius = 1.25f, .outerRadius = 1.75f};

    void Describe(Fields& fields) override;
    void GiveDailyReward(int givenMoneyAmount);

private:
    Routine Burst(int amount);

    Ref<ParticleSystem> _explosionGlitter;
};

// Drops a money bag one step in front of the land's player and bursts it into `amount` of money.
void DropMoneybag(int amount);

} // namespace Game
