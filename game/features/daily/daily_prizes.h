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
// As the shop and the prize track grant theirs.
void GrantDailyPrize(Object& from, DailyRewardType type, int amount, Picture* picture);

} // namespace Game
