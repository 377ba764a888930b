// What the SDK tells the game. Nothing is remembered: a listener that subscribes after an event was raised is not
// called for it. `ForwardEvent` turns the plugin's background events ({"name": …}) into these.
#pragma once

#include "engine/base/event.h"
#include "services/publishing_sdk/payloads.h"
#include "services/publishing_sdk/zephrin_logger.h"

#include <fmt/format.h>

#include <string>

namespace ZephrinSDK::Core {

enum class CallbackType { OnPluginInitialized, OnSDKInitialized, OnConsentResulted, OnSessionStarted, OnSessionEnded };
ENGINE_ENUM_NAMES(CallbackType, OnPluginInitialized, OnSDKInitialized, OnConsentResulted, OnSessionStarted,
                  OnSessionEnded)

// One of the SDK's events, which tells the SDK's log who comes and goes and when it is raised.
template <class... Args>
class CallbackEvent {
public:
    static constexpr std::string_view kLogPrefix = "NativeCallbacks";

    explicit CallbackEvent(CallbackType type) : _name(Engine::NameOf(type)) {}

    template <class Owner, class Handler>
    Engine::SubscriptionId Subscribe(Owner* owner, Handler handler) {
        ZephrinLogger::Log(fmt::format("Listener has been added to callback: {}", _name), kLogPrefix);
        return _event.Subscribe(owner, std::move(handler));
    }
    template <class Key>
    void Unsubscribe(Key owner) {
        ZephrinLogger::Log(fmt::format("Listener has been removed from callback: {}", _name), kLogPrefix);
        _event.Unsubscribe(owner);
    }

    bool CanInvokeEvent() const { return _event.HasSubscribers(); }

    void operator()(Args... args) const {
        if (!CanInvokeEvent())
            return;
        if constexpr (sizeof...(Args) == 0)
            ZephrinLogger::Log(fmt::format("Invoking event: {}", _name), kLogPrefix);
        else
            ZephrinLogger::Log(fmt::format("Invoking event: {}. Param: {}", _name, Engine::NameOf(args...)),
                               kLogPrefix);
        _event(args...);
    }

private:
    std::string_view _name;
    Engine::Event<Args...> _event;
};

struct ZephrinCallbacks {
    static ZephrinCallbacks& Get(); // The run's one.

    static void ForwardEvent(const std::string& json);

    // Raises the event of `type`; only the consent result takes `status`.
    void InvokeEvent(CallbackType type, AuthorizationStatus status = AuthorizationStatus::NotDetermined);

    CallbackEvent<> OnPluginInitialized{CallbackType::OnPluginInitialized};
    CallbackEvent<> OnSDKInitialized{CallbackType::OnSDKInitialized};
    CallbackEvent<AuthorizationStatus> OnConsentResulted{CallbackType::OnConsentResulted};
    CallbackEvent<> OnSessionStarted{CallbackType::OnSessionStarted};
    CallbackEvent<> OnSessionEnded{CallbackType::OnSessionEnded};
};

} // namespace ZephrinSDK::Core
