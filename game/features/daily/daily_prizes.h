// How the daily features hand a prize over. Money, tickets and diamonds fly from the element that was tapped to their
// HUD bar and are credited as they land; a money bag or a duck ride first shows its picture in the tap-to-claim
// window, and comes when that window closes.
#pragma once

#include "framework/core/remote/reward_records.h"
#include "game/prelude.h"

#include <optional>
#include <string_view>

namespace Engine {
class Picture;
}

namespace Game {

// Matches a member's remote text or its name; empty for a text that is neither.
std::optional<DailyRewardType> ReadDailyRewardType(std::string_view text);
// Whether the prize waits behind the tap-to-claim window, which closes the window it was claimed in.
bool IsTapToClaimPrize(DailyRewardType type);
void GrantDailyPrize(Object& from, DailyRewardType type, int amount, Picture* picture);

// A money bag (its money) or a duck ride (its seconds) waiting to be handed over, with its picture. The tap-to-claim
// window listens: it shows the picture, opens in place of the window the prize was claimed in, and when it closes
// drops the bag in front of the player or starts the ride, once.
Event<DailyRewardType, int, Picture*>& onTapToClaimPrizeRequested();

} // namespace Game
