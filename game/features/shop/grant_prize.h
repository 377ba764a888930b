// How a prize of the shop's free rewards and of the prize track reaches the player: a currency prize flies from the
// prize's picture to its HUD bar; a money bag or a duck ride is shown on the tap-to-claim window and starts when that
// window closes. Both features grant through here, so that a kind is granted the same way wherever it is won.
#pragma once

#include "framework/core/remote/reward_records.h"
#include "game/prelude.h"

namespace Engine {
class Picture;
}

namespace Game {

// The speed boost of every duck ride a prize gives.
constexpr float kPrizeDuckSpeedBoost = 2;

void GrantPrize(const Object& from, DailyRewardType type, int amount, const Ref<Picture>& picture);

// The money bag and the duck ride are shown on the tap-to-claim window and start when it closes; whoever owns that
// window and the two starts connects here. With nobody connected such a prize is logged as not given.
struct NonCurrencyPrize {
    DailyRewardType type = DailyRewardType::MoneybagRewarded;
    int amount = 0; // Money in the bag, or the ride's seconds.
    float speedBoost = 1;
    Ref<Picture> picture;
};
Event<const NonCurrencyPrize&>& onNonCurrencyPrizeGranted();

} // namespace Game
