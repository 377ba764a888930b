#include "services/publishing_sdk/zephrin.h"

#include "engine/scene/world.h"
#include "platform/links.h"
#include "platform/publishing_plugin.h"
#include "services/publishing_sdk/sdk_utilities.h"
#include "services/publishing_sdk/utils.h"
#include "services/publishing_sdk/zephrin_core.h"
#include "services/publishing_sdk/zephrin_logger.h"
#include "services/publishing_sdk/zephrin_settings.h"

namespace ZephrinSDK::Core::Zephrin {

namespace {

ZephrinCore& Core() {
    return ZephrinCore::Instance();
}

void WarnIfNotReady(std::string_view what) {
    if (!Core().IsZephrinIdReady())
        ZephrinLogger::LogAlways(std::string("Zephrin id is not ready yet!\nYou should listen "
                                             "`ZephrinCallbacks.OnSDKInitialized` event before using ") +
                                     std::string(what),
                                 ZephrinLogType::Warning);
}

} // namespace

void Initialize() {
    Core().Init();
}

ZephrinSettings* Settings() {
    return ZephrinSettings::Instance();
}

const AppSettings& GetAppSettings() {
    return Core().GetAppSettings();
}

bool IsReady() {
    const ZephrinCore* core = ZephrinCore::Existing();
    return core && core->IsReady();
}

bool IsFirstOpen() {
    return Core().isFirstOpen;
}

std::string ZephrinId() {
    WarnIfNotReady("ZephrinId");
    return Core().ZephrinId();
}

std::string ClientId() {
    WarnIfNotReady("ClientId");
    return Core().ClientId();
}

std::string VendorId() {
    return Core().VendorId();
}

std::string BundleId() {
    return Core().BundleId();
}

float OpenTimeout() {
    const ZephrinSettings* settings = Settings();
    return settings ? settings->openTimeout : 5;
}

std::string GetSdkVersion() {
    return Core().Plugin().GetSdkVersion();
}

std::string GetAppVersion() {
    return Core().Plugin().GetAppVersion();
}

std::string GetAppBuildNumber() {
    return Core().Plugin().GetAppBuildNumber();
}

std::string GetConsentStatus() {
    return Core().Plugin().GetConsentStatus();
}

std::string GetAdvertisementId() {
    return Core().Plugin().GetAdvertisementId();
}

std::string TestBridge(const std::string& text) {
    return Core().Plugin().TestBridge(text);
}

void ShowAlert(const std::string& title, const std::string& message) {
    Core().ShowAlert(title, message);
}

void ShowForceUpdate(const std::string& title, const std::string& message) {
    Core().ShowForceUpdate(title, message);
}

void ShowTermsOfServicePopup(bool force) {
    Core().ComplianceHandler().ShowTermsOfServicePopup(force);
}

void ShowNetworkOfflineView() {
    Core().ShowNetworkOfflineView();
}

void ShowSupportView(const std::string& subject, const std::string& body) {
    const ZephrinSettings* settings = Settings();
    const std::string text = body + "\n\nVornik ID: " + Core().ZephrinId() + "\nIDFV: " + Core().VendorId();
    const std::string url = "mailto:" + (settings ? settings->supportAddress : std::string()) +
                            "?subject=" + Utils::ReplaceEscapeCharsForUrl(subject) +
                            "&body=" + Utils::ReplaceEscapeCharsForUrl(text);
    Engine::Service<Platform::Links>().Open(url);
}

void LevelStarted(int level, std::string levelName, const std::optional<Params>& parameters) {
    DiagnosticUtils::Instance().SetCurrentLevel(level, levelName);
    Core().ProgressionEvent(LevelStatus::Start, level, std::move(levelName), 0, parameters);
}

void LevelSucceeded(int level, std::string levelName, const std::optional<Params>& parameters) {
    Core().ProgressionEvent(LevelStatus::Success, level, std::move(levelName),
                            DiagnosticUtils::Instance().CalculateCurrentLevelTime(), parameters);
}

void LevelFailed(int level, std::string levelName, const std::optional<Params>& parameters) {
    Core().ProgressionEvent(LevelStatus::Fail, level, std::move(levelName),
                            DiagnosticUtils::Instance().CalculateCurrentLevelTime(), parameters);
}

void Event(std::string name, int level, const std::optional<Params>& parameters) {
    Core().SendCustomEvent(std::move(name), level, "", 0, parameters);
}

void AdImpression(std::string name, const std::optional<Params>& parameters) {
    Core().SendActivityEvent(ActivityKind::AdImpression, std::move(name), -1, "", 0, parameters);
}

void Transaction(std::string name, int level, std::string source, std::int64_t amount, std::int64_t remainAmount,
                 const std::optional<Params>& parameters) {
    Core().TransactionEvent(std::move(name), level, std::move(source), amount, remainAmount, parameters);
}

void SetAttribution(const UaData& ua) {
    Core().ua = ua;
    Core().RequestUserUpdate();
}

} // namespace ZephrinSDK::Core::Zephrin
