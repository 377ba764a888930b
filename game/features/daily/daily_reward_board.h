// The rules of the seven-day login board, apart from anything shown: which slot is next, whether it is due on the
// server clock, and what a claim writes. Everything follows from two values of the player's settings record, the
// claims made and the date from which the next claim is allowed, so that every land's board agrees and a restart
// changes nothing.
#pragma once

#include "framework/core/remote/reward_records.h"
#include "game/features/reward_slot_state.h"
#include "game/prelude.h"
#include "platform/clock.h"

namespace Game {

namespace DailyRewardBoard {

inline constexpr int kSlotCount = 7;
inline constexpr int kCountReset = 30; // A count standing at exactly this at a land's start begins again.

int ClaimedCount();
int TargetDay(); // 1 to 7: the slot whose prize is next.
bool IsNextAvailable();
DailyRewardState StateOf(int slotIndex); // 0 to 6.

// At a land's initialisation only.
void ResetCountAtThirty();
// Counts the claim and moves the next date one period on from now; answers the new count.
int RecordClaim();
// The slot's prize in the remote table; a slot missing from it gives nothing rather than breaking the board.
RewardItemData PrizeOf(int slotIndex);
Platform::Duration TimeLeft();

} // namespace DailyRewardBoard

} // namespace Game
