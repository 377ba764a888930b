#include "services/publishing_sdk/zephrin_callbacks.h"

#include "engine/scene/world.h"
#include "platform/json_text.h"
#include "services/publishing_sdk/cmp_service.h"
#include "services/publishing_sdk/utils.h"
#include "services/publishing_sdk/zephrin_logger.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace ZephrinSDK::Core {

namespace {
constexpr std::string_view kPrefix = "NativeCallbacks";
}

ZephrinCallbacks& ZephrinCallbacks::Get() {
    return Engine::Shared<ZephrinCallbacks>();
}

void ZephrinCallbacks::InvokeEvent(CallbackType type, AuthorizationStatus status) {
    switch (type) {
    case CallbackType::OnPluginInitialized: OnPluginInitialized(); return;
    case CallbackType::OnSDKInitialized: OnSDKInitialized(); return;
    case CallbackType::OnConsentResulted: OnConsentResulted(status); return;
    case CallbackType::OnSessionStarted: OnSessionStarted(); return;
    case CallbackType::OnSessionEnded: OnSessionEnded(); return;
    }
    throw std::out_of_range("eventType");
}

void ZephrinCallbacks::ForwardEvent(const std::string& json) {
    const Platform::Json event = Platform::ParseJsonOrDiscarded(json);
    if (!event.is_object()) {
        ZephrinLogger::LogWarning("Failed to forward event due to invalid event data", kPrefix);
        return;
    }
    const std::string name =
        event.contains("name") && event["name"].is_string() ? event["name"].get<std::string>() : "";
    ZephrinLogger::Log(name, kPrefix);
    if (name == "OnPluginInitialized")
        Get().OnPluginInitialized();
    else if (name == "OnCmpCompleted") {
        const auto error = event.find("error");
        CmpService::Instance().NotifyCompletedIfNeeded(
            error != event.end() && error->is_object() ? std::optional<Platform::Json>(*error) : std::nullopt);
    }
}

} // namespace ZephrinSDK::Core
