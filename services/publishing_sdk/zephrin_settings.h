// The SDK's designer settings, shipped at "Zephrin/Settings". The app secret and the keys live only here: they are
// read from content and never written to inspection or a log.
#pragma once

#include "engine/base/enum_names.h"
#include "engine/content/asset.h"

#include <optional>
#include <string>

namespace ZephrinSDK::Core {

enum class ZephrinLogLevel { Debug, Suppress };
ENGINE_ENUM_NAMES(ZephrinLogLevel, Debug, Suppress)

class ZephrinSettings : public Engine::Asset {
public:
    static constexpr std::string_view kPath = "Zephrin/Settings";

    // The shipped asset, loaded once; nothing when it cannot be loaded (the reason is logged).
    static ZephrinSettings* Instance();

    void Describe(Engine::Fields& fields) override;

    // What the native plugin is given at its start: {"isConsentFlowActive":…,"isCmpDebug":…}.
    std::string GetInternalJsonSettings() const;

    std::string appId;
    std::string appSecret;
    std::string baseUrl; // Ends in "/v2". Empty: no server, and requests are answered on the device.
    std::string supportAddress;
    std::string adSdkKey;
    std::string adUnitId;
    std::string advertisingId; // What the desktop plugin answers as the device's advertising id; empty by default.
    bool isConsentFlowActive = true;
    bool isCmpDebugActive = false;
    float openTimeout = 5;
    int openMaxRetryAttempts = 5;
    int openRetryDelaySeconds = 2;
    ZephrinLogLevel logLevel = ZephrinLogLevel::Debug;

private:
    void OnLoaded() override;
};

} // namespace ZephrinSDK::Core
