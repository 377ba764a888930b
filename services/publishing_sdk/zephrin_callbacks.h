// What the SDK tells the game. Nothing is remembered: a listener that subscribes after an event was raised is not
// called for it. `ForwardEvent` turns the plugin's background events ({"name": …}) into these.
#pragma once

#include "engine/base/event.h"
#include "services/publishing_sdk/payloads.h"

#include <string>

namespace ZephrinSDK::Core {

struct ZephrinCallbacks {
    static ZephrinCallbacks& Get(); // The run's one.

    static void ForwardEvent(const std::string& json);

    Engine::Event<> OnPluginInitialized;
    Engine::Event<> OnSDKInitialized;
    Engine::Event<AuthorizationStatus> OnConsentResulted;
    Engine::Event<> OnSessionStarted;
    Engine::Event<> OnSessionEnded;
};

} // namespace ZephrinSDK::Core
