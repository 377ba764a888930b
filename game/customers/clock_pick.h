// A few small choices of the guests and the cars (how many products a car orders, how long the lane waits for the
// next car, when a seated guest's next emote comes) follow the clock's millisecond rather than the random generator,
// so that they vary from moment to moment without drawing on its sequence.
#pragma once

#include "engine/scene/time.h"
#include "game/prelude.h"

#include <cmath>

namespace Game {

// The clock's millisecond, 0 to 999, modulo `divisor`; 0 for a divisor below 1.
inline int ClockMillisecondModulo(int divisor) {
    const auto millisecond = static_cast<int>(std::fmod(Time::RealNow(), 1.0) * 1000);
    return divisor > 0 ? millisecond % divisor : 0;
}

} // namespace Game
