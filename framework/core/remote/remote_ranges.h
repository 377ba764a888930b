// The ranges that remote numbers are held to, by what they measure. Each field names its range where it is read, so
// that a server's slip (a price of two billion, a timer of minus two billion, a camera a light year wide) is turned
// down with a warning and the field keeps its default.
#pragma once

#include "engine/content/fields.h"

namespace VornikStudio::RemoteRange {

inline constexpr double kWeekSeconds = 7 * 24 * 3600;

inline constexpr Engine::NumberRange kSeconds{0, kWeekSeconds}; // A wait or a duration.
inline constexpr Engine::NumberRange kTimer{0.1, kWeekSeconds}; // A wait that repeats: never every frame.
inline constexpr Engine::NumberRange kCount{0, 1000};           // Of things alive at once, levels, tickets, diamonds.
inline constexpr Engine::NumberRange kAtLeastOne{1, 1000};      // A count that something is divided by.
inline constexpr Engine::NumberRange kMoney{0, 1'000'000};      // A price, a cost or a prize.
inline constexpr Engine::NumberRange kAmount{0, 1'000'000};     // Of anything else: milk, a quest's target, a boost.
inline constexpr Engine::NumberRange kFactor{0, 100};           // A multiplier or a volume.
inline constexpr Engine::NumberRange kPercent{0, 100};
inline constexpr Engine::NumberRange kMetres{0, 100};
inline constexpr Engine::NumberRange kCameraSize{1, 100}; // Half the view's height, in metres.

} // namespace VornikStudio::RemoteRange
