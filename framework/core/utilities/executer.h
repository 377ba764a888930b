// Delayed calls that belong to a component.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/prelude.h"

namespace VornikStudio::Executer {

// Runs `action` once after `seconds` of game time, and never inside the call. Unlike `Component::After`, it is also
// dropped when the host alone has been disabled.
inline RoutineHandle RunAfter(Component& host, float seconds, std::function<void()> action) {
    return host.After(seconds, [&host, action = std::move(action)] {
        if (host.IsActive())
            action();
    });
}

} // namespace VornikStudio::Executer
