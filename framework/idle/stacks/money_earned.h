// Raised with the amount by whatever puts money in the player's hands. The labels over the player listen.
#pragma once

#include "engine/base/event.h"
#include "framework/core/prelude.h"

namespace VornikStudio {

Event<int>& onMoneyEarned();

} // namespace VornikStudio
