#include "framework/core/shell/shell_analytics.h"

#include "engine/scene/world.h"

namespace VornikStudio::ShellAnalytics {

namespace {
struct State {
    Event<std::string, OfferOutcome> onEvent;
    std::string sdkUserId;
};
} // namespace

Event<std::string, OfferOutcome>& onEvent() {
    return Shared<State>().onEvent;
}

std::string& SdkUserId() {
    return Shared<State>().sdkUserId;
}

} // namespace VornikStudio::ShellAnalytics
