// How a prize slot of a board stands: ready to take, not yet open, or taken. The daily reward's days and the shop's
// free rewards show their slots the same way.
#pragma once

#include "engine/base/enum_names.h"

namespace Game {

enum class DailyRewardState { Claimable, Locked, AlreadyTaken };
ENGINE_ENUM_NAMES(DailyRewardState, Claimable, Locked, AlreadyTaken)

} // namespace Game
