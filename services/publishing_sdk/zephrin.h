// What the game calls: `Zephrin::Initialize()` once at start-up, then wait for
// `ZephrinCallbacks::Get().OnSDKInitialized` before reading the ids. Everything goes to the core.
#pragma once

#include "services/publishing_sdk/payloads.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ZephrinSDK::Core {

class ZephrinSettings;

namespace Zephrin {

inline constexpr std::string_view SdkTag = "ZephrinSDK";
inline constexpr std::string_view SdkVersion = "0.3.7";
inline constexpr std::string_view SdkVersionString = "v0.3.7";

void Initialize();

ZephrinSettings* Settings();
const AppSettings& GetAppSettings();
bool IsReady();
bool IsFirstOpen();
std::string ZephrinId(); // Warns while no id is adopted yet.
std::string ClientId();  // Likewise.
std::string VendorId();
std::string BundleId();
float OpenTimeout(); // Seconds; the attribution start waits this and half a second more.

std::string GetSdkVersion();
std::string GetAppVersion();
std::string GetAppBuildNumber();
std::string GetConsentStatus();
std::string GetAdvertisementId();
std::string TestBridge(const std::string& text);

void ShowAlert(const std::string& title, const std::string& message);
void ShowForceUpdate(const std::string& title, const std::string& message);
void ShowTermsOfServicePopup(bool force);
void ShowNetworkOfflineView();
void ShowSupportView(const std::string& subject, const std::string& body);

void LevelStarted(int level, std::string levelName = "", const std::optional<Params>& parameters = std::nullopt);
void LevelSucceeded(int level, std::string levelName = "", const std::optional<Params>& parameters = std::nullopt);
void LevelFailed(int level, std::string levelName = "", const std::optional<Params>& parameters = std::nullopt);
void Event(std::string name, int level = -1, const std::optional<Params>& parameters = std::nullopt);
void AdImpression(std::string name, const std::optional<Params>& parameters = std::nullopt);
void Transaction(std::string name, int level, std::string source, std::int64_t amount, std::int64_t remainAmount,
                 const std::optional<Params>& parameters = std::nullopt);

// The attribution record, which goes to the server in a user update.
void SetAttribution(const UaData& ua);

} // namespace Zephrin

} // namespace ZephrinSDK::Core
