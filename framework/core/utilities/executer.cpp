#include "framework/core/utilities/executer.h"

#include "engine/scene/time.h"

namespace VornikStudio::Executer {
namespace {

// Counts the time itself rather than waiting it out in one go, so that it sees every frame in which the host is off.
Routine WaitWhileActive(Ref<Component> host, float seconds, std::function<void()> action) {
    for (float waited = 0;;) {
        co_await NextFrame();
        if (!host || !host->IsActive())
            co_return;
        waited += Time::Delta();
        if (waited >= seconds)
            break;
    }
    action();
}

} // namespace

RoutineHandle RunAfter(Component& host, float seconds, std::function<void()> action) {
    return host.Start(WaitWhileActive(host, seconds, std::move(action)));
}

} // namespace VornikStudio::Executer
