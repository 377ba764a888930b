/*
 * Keeps one shared event and one shared user-id function and hands out references to both, so
 * callers subscribe or assign in place.
 */
#include "framework/core/shell/shell_analytics.h"

#include "engine/scene/world.h"

namespace VornikStudio::ShellAnalytics {

namespace {
struct State {
    Event<std::string, OfferOutcome> onEvent;
    std::function<std::string()> sdkUserId;
};
} // namespace

Event<std::string, OfferOutcome>& onEvent() {
    return Shared<State>().onEvent;
}

std::function<std::string()>& SdkUserIdSource() {
    return Shared<State>().sdkUserId;
}

std::string SdkUserId() {
    const std::function<std::string()>& source = SdkUserIdSource();
    // Calling an unset function would throw, hence the test.
    return source ? source() : std::string();
}

} // namespace VornikStudio::ShellAnalytics
