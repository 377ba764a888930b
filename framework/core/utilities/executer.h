// Delayed calls that belong to a component.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/prelude.h"

namespace VornikStudio::Executer {

// Runs `action` once after `seconds` of game time, and never inside the call: 0 waits for the next routine step.
// Unlike `Component::After` it is dropped for good as soon as the host alone is disabled, even if it comes back.
RoutineHandle RunAfter(Component& host, float seconds, std::function<void()> action);

} // namespace VornikStudio::Executer
