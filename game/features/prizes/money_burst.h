// How a money prize pays: it throws its amount out as twenty-one bills around itself, four rows of five and one for
// the remainder, lets them spin in the air, then flies them into the player one a frame, each paying its share as it
// lands. The money sack and the money bag both pay so. The whole amount is promised (saved) as the burst begins, so
// that a quit loses none of it; a land left while bills fly pays what they still carry, through the prize granter.
#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/object.h"
#include "game/prelude.h"

namespace Game {

struct MoneyBurst {
    static constexpr int kBills = 20; // Besides the one for the remainder.
    static constexpr int kRow = 5;
    static constexpr float kThrowSeconds = 0.35f;
    static constexpr float kThrowRise = 1;
    static constexpr float kSpinSeconds = 1.5f;
    static constexpr float kLastSpinSeconds = 1;
    static constexpr float kFlySeconds = 0.3f;
    static constexpr float kHandHeight = 0.5f;
    // The ring of the remainder's bill, whatever the ring of the others.
    static constexpr float kLastInner = 1.7f;
    static constexpr float kLastOuter = 2.5f;

    float innerRadius = 1.7f;
    float outerRadius = 2.5f;

    // Each bill's value, the last one's first: twenty equal shares and what is left.
    static std::pair<int, int> Shares(int amount) { return {amount / kBills, amount % kBills}; }

    // Throws from `center`, then collects into `player`; ends once the last bill has set off.
    Routine Pay(Ref<Object> center, Ref<Object> player, int amount) const;

    // Pays every share that has not landed yet; a bill that lands afterwards pays nothing more.
    static void CreditOutstanding();
    static int OutstandingShares();
};

} // namespace Game
