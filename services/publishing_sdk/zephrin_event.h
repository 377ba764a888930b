// The names of the events the SDK sends on its own.
#pragma once

#include <string_view>

namespace ZephrinSDK::Core::ZephrinEvent {

inline constexpr std::string_view AppOpen = "app_open";
inline constexpr std::string_view AskConsent = "ask_consent";
inline constexpr std::string_view AndroidReferral = "android_referral";
inline constexpr std::string_view AdImpression = "ad_impression";
inline constexpr std::string_view ConsentStatus = "set_consent_status";
inline constexpr std::string_view Diagnostic = "diagnostic";
inline constexpr std::string_view DiagnosticLowMemory = "diagnostic_low_memory";
inline constexpr std::string_view DiagnosticHeatmap = "diagnostic_heatmap";
inline constexpr std::string_view ForceUpdateSeen = "force_update_seen";
inline constexpr std::string_view PushToken = "set_device_push_token";
inline constexpr std::string_view SdkInfo = "sdk_info";
inline constexpr std::string_view SessionStart = "session_start";
inline constexpr std::string_view SessionEnd = "session_end";

} // namespace ZephrinSDK::Core::ZephrinEvent
