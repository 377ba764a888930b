// A clock that the player cannot move by changing the device's time before starting the game; timed rewards wait on it.
// Start-up measures once how far the device is from a time service. Until then, or with no service, it is the device's.
#pragma once

#include "engine/routines/routine.h"
#include "framework/core/prelude.h"
#include "platform/clock.h"

namespace VornikStudio::TimeManager {

// For the caller to start on a component of its own.
Routine InitializeTimeOffset();
bool IsOffsetInitialized();

// Local time.
Platform::DateTime GetServerTime();

} // namespace VornikStudio::TimeManager
