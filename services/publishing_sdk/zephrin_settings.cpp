/*
 * Loads the SDK's settings asset, binds its fields to content and checks their values. Instance
 * turns a standard exception from the load into a logged error and a null pointer, so callers must
 * test what they get. Describe serves both reading and inspection, and OnLoaded rejects bad values
 * by throwing.
 */
#include "services/publishing_sdk/zephrin_settings.h"

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "platform/log.h"

#include <nlohmann/json.hpp>

namespace ZephrinSDK::Core {

ZephrinSettings* ZephrinSettings::Instance() {
    try {
        return &Engine::LoadAsset<ZephrinSettings>(kPath);
    } catch (const std::exception& error) {
        Platform::Log::Error("Error getting ZephrinSettings: {}", error.what());
        return nullptr;
    }
}

void ZephrinSettings::Describe(Engine::Fields& fields) {
    fields("isConsentFlowActive", isConsentFlowActive)("isCmpDebugActive", isCmpDebugActive);
    fields("openTimeout", openTimeout)("openMaxRetryAttempts", openMaxRetryAttempts);
    fields("openRetryDelaySeconds", openRetryDelaySeconds)("logLevel", logLevel);
    fields("supportAddress", supportAddress);
    if (fields.IsReading()) // Inspection must not show the keys or where the SDK talks to.
        fields("appId", appId)("appSecret", appSecret)("baseUrl", baseUrl)("adSdkKey", adSdkKey)("adUnitId", adUnitId);
    fields("advertisingId", advertisingId);
}

void ZephrinSettings::OnLoaded() {
    if (openTimeout < 0)
        throw std::invalid_argument("openTimeout must not be negative");
    // Unlike the timeout and the delay, zero is refused here.
    if (openMaxRetryAttempts < 1)
        throw std::invalid_argument("openMaxRetryAttempts must be at least 1");
    if (openRetryDelaySeconds < 0)
        throw std::invalid_argument("openRetryDelaySeconds must not be negative");
    // An empty address passes, while one with a trailing slash, "/v2/", is refused.
    if (!baseUrl.empty() && !baseUrl.ends_with("/v2"))
        throw std::invalid_argument("baseUrl must end in \"/v2\"");
}

std::string ZephrinSettings::GetInternalJsonSettings() const {
    // The ordered type keeps the keys as written; the plain one would sort isCmpDebug first.
    return nlohmann::ordered_json{{"isConsentFlowActive", isConsentFlowActive}, {"isCmpDebug", isCmpDebugActive}}
        .dump();
}

} // namespace ZephrinSDK::Core
