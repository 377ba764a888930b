#include "services/publishing_sdk/zephrin_core.h"

#include "engine/content/content.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "platform/app_info.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/json_text.h"
#include "platform/log.h"
#include "platform/publishing_plugin.h"
#include "services/publishing_sdk/file_utils.h"
#include "services/publishing_sdk/sdk_utilities.h"
#include "services/publishing_sdk/utils.h"
#include "services/publishing_sdk/zephrin_callbacks.h"
#include "services/publishing_sdk/zephrin_event.h"
#include "services/publishing_sdk/zephrin_logger.h"
#include "services/publishing_sdk/zephrin_settings.h"
#include "services/publishing_sdk/zephrin_views.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <mutex>

namespace ZephrinSDK::Core {

using Platform::Json;

namespace {

// Outlives a core that is removed, so that a second one does not start the plugin again.
struct PluginState {
    bool isPluginInitialized = false;
};

PluginState& ThePlugin() {
    return Engine::Shared<PluginState>();
}

int Memory() {
    const auto* device = Engine::World::Current().GetHost().Find<Platform::DeviceInfo>();
    return device ? device->memoryMegabytes : 0;
}

// The desktop names its processor by the machine; the 64-bit ARM machine name does not say "ARM" itself.
std::string ProcessorType(const Platform::DeviceInfo* device) {
    if (!device)
        return "n/a";
    return device->model == "aarch64" ? "ARM64" : device->model;
}

std::string Locale() {
    const auto* device = Engine::World::Current().GetHost().Find<Platform::DeviceInfo>();
    return std::string(Utils::GetISOCodeBy(Utils::SystemLanguageOf(device ? device->locale : "")));
}

bool IsLoopback(std::string_view url) {
    for (const std::string_view host : {"://127.", "://localhost", "://[::1]"})
        if (url.find(host) != std::string_view::npos && url.find(host) < 8)
            return true;
    return false;
}

} // namespace

// Creation

ZephrinCore& ZephrinCore::Instance() {
    if (ZephrinCore* core = MonoSingleton::Instance())
        return *core;
    throw std::logic_error("the publishing SDK is not there while the game quits");
}

ZephrinCore::~ZephrinCore() = default;

void ZephrinCore::OnCreate() {
    if (!ClaimInstance())
        return;
    _isInstance = true;
    GetObject().SetName(std::string(kObjectName)); // The plugin addresses its messages by this name.

    // The desktop plugin leaves its views to the game's interface, when the content has it.
    if (dynamic_cast<Platform::LocalPublishingPlugin*>(&Plugin()) &&
        Engine::Shared<Engine::Content>().Exists(ZephrinViews::kTemplate))
        GetObject().Add<ZephrinViews>();

    ZephrinCallbacks::Get().OnPluginInitialized.Subscribe(this, &ZephrinCore::OnNativePluginInitialized);
    if (ThePlugin().isPluginInitialized) {
        ZephrinLogger::LogAlways("Zephrin is already initialized", ZephrinLogType::Warning);
        return;
    }
    Platform::PublishingPlugin& plugin = Plugin();
    const ZephrinSettings* settings = ZephrinSettings::Instance();
    // Whatever the plugin reports reaches the core at the start of a frame, on the main thread.
    const Engine::Ref<ZephrinCore> self(this);
    Platform::PublishingPlugin::Listener listener{
        .message =
            [self](std::string_view method, const std::string& argument) {
                Engine::World::Current().Post(self.Get(), [self, method = std::string(method), argument] {
                    if (method == "OnUserConsentAction")
                        self->OnUserConsentAction(argument);
                    else if (method == "OnSetConsentResult")
                        self->OnSetConsentResult(argument);
                    else if (method == "OnForwardEvent")
                        self->OnForwardEvent(argument);
                    else if (method == "OnFailedRequest")
                        self->OnFailedRequest(argument);
                    else if (method == "OnInstallReferrer")
                        self->OnInstallReferrer(argument);
                });
            },
        .event =
            [self](const std::string& json) {
                Engine::World::Current().Post(self.Get(), [json] {
                    try {
                        ZephrinCallbacks::ForwardEvent(json);
                    } catch (const std::exception& error) {
                        Platform::Log::Error(
                            "Unable to notify due to an error in the callback '{}' due to exception: {}",
                            Utils::GetStringFromDictionary(Platform::ParseJsonOrDiscarded(json), "name"), error.what());
                    }
                });
            }};
    plugin.InitializePlugin(settings ? settings->GetInternalJsonSettings() : "", std::move(listener));
}

void ZephrinCore::OnStart() {
    if (_isInstance)
        RebuildQueue();
}

void ZephrinCore::Init() {
    ZephrinLogger::Log("ZephrinCore start initializing.");
}

ZephrinSettings& ZephrinCore::Settings() const {
    ZephrinSettings* settings = ZephrinSettings::Instance();
    if (!settings)
        throw std::runtime_error("the SDK's settings asset is missing");
    return *settings;
}

Platform::PublishingPlugin& ZephrinCore::Plugin() {
    if (!_plugin) {
        Platform::Host& host = Engine::World::Current().GetHost();
        _plugin = host.Find<Platform::PublishingPlugin>();
        if (!_plugin) {
            _ownPlugin = std::make_unique<Platform::LocalPublishingPlugin>(
                host.Get<Platform::Http>(), host.Get<Platform::DataFolder>(), host.Get<Platform::AppInfo>(),
                Platform::LocalPublishingPlugin::Options{.advertisingId = Settings().advertisingId,
                                                         .locale = Locale(),
                                                         .memoryMegabytes = Memory(),
                                                         .nowMilliseconds = &Utils::TimestampMilliseconds});
            _plugin = _ownPlugin.get();
        }
    }
    return *_plugin;
}

ZephrinAPI& ZephrinCore::Api() {
    if (!_api) {
        const ZephrinSettings& settings = Settings();
        _api = std::make_unique<ZephrinAPI>(ZephrinAPI::Options{settings.appId, settings.appSecret, settings.baseUrl},
                                            Plugin(), Engine::Service<Platform::Http>(), _failedQueue);
    }
    return *_api;
}

bool ZephrinCore::IsInternetConnected() {
    const std::string& baseUrl = Settings().baseUrl;
    return baseUrl.empty() || IsLoopback(baseUrl) || Engine::Service<Platform::Http>().IsNetworkReachable();
}

std::int64_t ZephrinCore::Now() const {
    return Utils::TimestampMilliseconds();
}

// Start-up

void ZephrinCore::OnNativePluginInitialized() {
    ZephrinCallbacks::Get().OnPluginInitialized.Unsubscribe(this);
    ZephrinLogger::Log("Zephrin native plugin initialized.");
    ThePlugin().isPluginInitialized = true;
    InitSdk();
}

void ZephrinCore::InitSdk() {
    _bundleId.clear();
    BundleId();
    VendorId();
    AdvertisementId();
    appVersion = Plugin().GetAppVersion();
    appBuildNumber = Plugin().GetAppBuildNumber();
    firstInstallTime = Plugin().GetFirstInstallTime();
    consentStatus = EnumExtensions::ToEnum<AuthorizationStatus>(Plugin().GetConsentStatus(), true);
    Start(InitSDK());
}

void ZephrinCore::InitUtilities() {
    const AppSettings& settings = GetAppSettings();
    SessionUtils::Instance().Init(!settings.HasDisabledActivityKind(ActivityKind::Session));
    DiagnosticUtils& diagnostics = DiagnosticUtils::Instance();
    diagnostics.IsMemoryUsageEnabled = settings.isMemoryUsageEnabled;
    diagnostics.Init(settings.isDiagnosticsEnabled);
}

Engine::Routine ZephrinCore::InitSDK() {
    _healthResponse = {};
    Start(HealthTimer());
    ZephrinLogger::Log(
        fmt::format("Before open request started\nZephrinId: {}\nClientId: {}", ZephrinId(), ClientId()));

    _openResponse = OpenResponse::New();
    _isOpenRequestWaiting = true;
    _isOpenRequestSuccess = false;
    _openStartScaled = Engine::Time::Now();
    _openStartReal = Engine::Time::RealNow();
    _openStartWall = Now();
    Start(SendAppOpenRequest());
    ZephrinLogger::LogAlways("AdvertisementId: " + ZephrinLogger::Mask(AdvertisementId()), ZephrinLogType::Info);

    const double timeout = Settings().openTimeout;
    co_await Engine::Until(
        [this, timeout] { return !_isOpenRequestWaiting || Engine::Time::Now() - _openStartScaled >= timeout; });

    if (!_openResponse.zephrinId.empty() && _openResponse.zephrinId != ZephrinId())
        UpdateZephrinId(_openResponse.zephrinId, false);
    else if (ZephrinId().empty())
        UseClientIdForZephrinId();
    _appSettings = _openResponse.settings.value_or(AppSettings::Default());

    InitUtilities();
    SessionUtils::Instance().StartSession();
    SendActivityEvent(ActivityKind::Session, std::string(ZephrinEvent::SessionStart));

    Params report;
    report.Set("use_client_id_for_backend", _useClientIdForBackend);
    report.Set("client_id", ClientId());
    report.Set("real_duration", static_cast<double>(Now() - _openStartWall));
    report.Set("game_duration", (Engine::Time::Now() - _openStartScaled) * 1000);
    report.Set("real_time_since_startup", (Engine::Time::RealNow() - _openStartReal) * 1000);
    report.Set("is_first_open", isFirstOpen);
    report.Set("first_install_time", firstInstallTime);
    if (isFirstOpen)
        SendActivityEvent(ActivityKind::Install, std::string(ZephrinEvent::AppOpen), -1, "", 0, report);
    else
        SendCustomEvent(std::string(ZephrinEvent::AppOpen), -1, "", 0, report);

    SaveIds();
    FileUtils::SaveJson(FileType::OpenResponseCache, ToJson(_openResponse));
    ZephrinLogger::Log(
        fmt::format("After open request finished\nZephrinId: {}\nClientId: {}", ZephrinId(), ClientId()));

    if (GetAppSettings().isReachabilityCheckEnabled) {
        ShowNetworkOfflineView();
        co_await Engine::Until([this] { return IsInternetConnected(); });
    }

    ComplianceHandler().openResponse = _openResponse;
    if (HasNewAppUpdate(UpdateType::Hard)) {
        ZephrinLogger::LogWarning("New hard/force update needed");
        SendCustomEvent(std::string(ZephrinEvent::ForceUpdateSeen), -1, "", 0, Params().Set("app_version", appVersion));
        const AppUpdate& update = *_openResponse.settings->appUpdate;
        ShowForceUpdate(update.title, update.message);
        co_return;
    }
    if (_openResponse.compliance && _openResponse.compliance->blocked &&
        _openResponse.compliance->blocked->isRequired) {
        ComplianceHandler().ShowBlockedPopupView();
        co_return;
    }
    ComplianceHandler().ShowTermsOfServicePopup(false);

    if (const auto offline = FileUtils::ReadText(FileType::OfflineSession); offline && !offline->empty()) {
        SendCustomEvent("previous_offline_session", -1, "", 0, Params().Set("sessionId", *offline));
        FileUtils::SaveText(FileType::OfflineSession, "");
    }
    SetReady();
    co_await Engine::NextFrame();
}

void ZephrinCore::SetReady() {
    if (std::exchange(_isReady, true))
        return;
    ZephrinCallbacks::Get().OnSDKInitialized();
}

Engine::Routine ZephrinCore::SendAppOpenRequest() {
    auto payload = std::make_shared<UserPayload>();
    payload->zephrinId = ZephrinId();
    payload->clientId = ClientId();
    try {
        if (const auto cached = FileUtils::ReadJson(FileType::OpenResponseCache)) {
            _cachedOpenResponse = ReadOpenResponse(*cached);
            payload->token = _cachedOpenResponse->token;
        }
    } catch (const std::exception& error) {
        ZephrinLogger::LogAlways(fmt::format("{}: {}", FileUtils::PathOf(FileType::OpenResponseCache), error.what()),
                                 ZephrinLogType::Warning);
    }
    payload->FillFields(Facts());

    const int attempts = Settings().openMaxRetryAttempts;
    const auto delay = static_cast<float>(Settings().openRetryDelaySeconds);
    for (int attempt = 0; attempt < attempts && !_isOpenRequestSuccess;) {
        _isOpenRequestWaiting = true;
        Request request = Request::New(RequestType::UserOpen, payload, Api().BaseUrl(),
                                       SessionUtils::Instance().SessionId(), Facts());
        request.Refresh(SessionUtils::Instance().SessionId(), Facts());
        const auto onSuccess = [this](const Response& response) {
            if (response.ResponseCode == 204 && _cachedOpenResponse) {
                SendCustomEvent("hashed_open_response");
                _openResponse = *_cachedOpenResponse;
                _isOpenRequestSuccess = true;
            } else if (response.ResponseCode == 200) {
                try {
                    _openResponse = ReadOpenResponse(Platform::ParseJson(response.Text));
                    _isOpenRequestSuccess = true;
                } catch (const std::exception& error) {
                    ZephrinLogger::LogWarning(fmt::format("The app-open answer is unusable: {}", error.what()));
                }
            }
            if (_isOpenRequestSuccess && !_openResponse.zephrinId.empty()) {
                UpdateZephrinId(_openResponse.zephrinId, true);
                _isOpenRequestWaiting = false;
            }
        };
        const auto onFail = [this, request](const Response& response) {
            ZephrinLogger::LogWarning(
                fmt::format("App open failed with message: {} {}", response.ResponseCode, response.Message));
            if (!_isOpenRequestSuccess)
                EnqueueRequest(request);
            _isOpenRequestWaiting = false;
        };
        co_await Api().RequestWithResponse(request, onSuccess, onFail);
        ZephrinLogger::Log("Open respond: " + _openResponse.ToLogText());
        if (!_isOpenRequestSuccess && ++attempt < attempts)
            co_await Engine::Seconds(delay);
    }
    if (!_isOpenRequestSuccess)
        ZephrinLogger::LogWarning("Failed to send open request after retries.");
    _isOpenRequestWaiting = false;
}

// Health

Engine::Routine ZephrinCore::HealthTimer() {
    const auto period = static_cast<float>(_healthResponse.retryPeriod);
    co_await Engine::Seconds(1);
    for (;;) {
        CheckApiHealth();
        co_await Engine::Seconds(period);
    }
}

void ZephrinCore::CheckApiHealth() {
    Request request =
        Request::New(RequestType::Health, nullptr, Api().BaseUrl(), SessionUtils::Instance().SessionId(), Facts());
    const auto onSuccess = [this](const Response& response) {
        _isCircuitBreakerEnabled = response.ResponseCode != 200;
        if (response.ResponseCode != 200)
            return;
        try {
            _healthResponse = ReadHealthResponse(Platform::ParseJson(response.Text));
        } catch (const std::exception& error) {
            ZephrinLogger::LogWarning(fmt::format("The health answer is unusable: {}", error.what()));
        }
    };
    const auto onFail = [this](const Response& response) {
        ZephrinLogger::LogWarning(fmt::format("Health check failed: {} {}", response.ResponseCode, response.Message));
        // An error status is an answer that is not 200 too; only a server out of reach leaves the breaker as it was.
        if (response.IsProtocolError)
            _isCircuitBreakerEnabled = true;
    };
    Start(Api().RequestWithResponse(std::move(request), onSuccess, onFail));
}

// Identifiers

void ZephrinCore::LoadIdDatabaseIfNeeded() {
    if (_isIdDatabaseLoaded)
        return;
    try {
        const auto json = FileUtils::ReadJson(FileType::ZephrinId);
        _idDatabase = json ? ReadIdDatabase(*json) : IdDatabase{};
        ZephrinLogger::Log("Loaded id database\n" + _idDatabase->ToString());
    } catch (const std::exception& error) {
        ZephrinLogger::LogAlways(
            fmt::format("{}: {}; making new ids", FileUtils::PathOf(FileType::ZephrinId), error.what()),
            ZephrinLogType::Warning);
        if (!_idDatabase)
            _idDatabase = IdDatabase{};
    }
    _isIdDatabaseLoaded = true;
}

const std::string& ZephrinCore::ClientId() {
    if (!_clientId.empty())
        return _clientId;
    LoadIdDatabaseIfNeeded();
    if (_idDatabase->clientId.empty()) {
        isFirstOpen = true;
        UpdateClientId(Utils::GenerateUlid(), false);
        SaveIds();
    } else
        _clientId = _idDatabase->clientId;
    return _clientId;
}

const std::string& ZephrinCore::ZephrinId() {
    if (!_zephrinId.empty())
        return _zephrinId;
    LoadIdDatabaseIfNeeded();
    if (!_idDatabase->zephrinId.empty()) {
        _zephrinId = _idDatabase->zephrinId;
        _isZephrinIdReady = true; // A stored id is as good as a fresh one.
    } else if (_isReady)
        UseClientIdForZephrinId();
    return _zephrinId;
}

void ZephrinCore::UpdateClientId(const std::string& id, bool updateFile) {
    LoadIdDatabaseIfNeeded();
    _clientId = id;
    _idDatabase->clientId = id;
    if (updateFile)
        SaveIds();
}

void ZephrinCore::UpdateZephrinId(const std::string& id, bool updateFile) {
    LoadIdDatabaseIfNeeded();
    _zephrinId = id;
    _idDatabase->zephrinId = id;
    _isZephrinIdReady = true;
    if (updateFile)
        SaveIds();
}

void ZephrinCore::UseClientIdForZephrinId() {
    if (std::exchange(_useClientIdForBackend, true))
        return;
    UpdateZephrinId(ClientId(), false);
    SaveIds();
    ZephrinLogger::LogAlways("`ClientId` is being used for `ZephrinId`", ZephrinLogType::Warning);
}

void ZephrinCore::SaveIds() {
    if (_idDatabase)
        FileUtils::SaveJson(FileType::ZephrinId, ToJson(*_idDatabase));
}

const std::string& ZephrinCore::VendorId() {
    const auto* device = Engine::World::Current().GetHost().Find<Platform::DeviceInfo>();
    if (_vendorId.empty() && device)
        _vendorId = device->id;
    return _vendorId;
}

const std::string& ZephrinCore::BundleId() {
    if (_bundleId.empty())
        _bundleId = Engine::Service<Platform::AppInfo>().packageId;
    return _bundleId;
}

const std::string& ZephrinCore::AdvertisementId() {
    if (_advertisementId.empty())
        _advertisementId = Plugin().GetAdvertisementId();
    return _advertisementId;
}

const AppSettings& ZephrinCore::GetAppSettings() {
    if (!_appSettings)
        _appSettings = AppSettings::Default();
    return *_appSettings;
}

bool ZephrinCore::HasNewAppUpdate(UpdateType type) const {
    if (!_openResponse.settings || !_openResponse.settings->appUpdate)
        return false;
    const AppUpdate& update = *_openResponse.settings->appUpdate;
    return update.Type() == type &&
           VersionCheckUtils::CompareVersions(appVersion, update.appVersion) == VersionComparisonResult::Lesser;
}

PayloadFacts ZephrinCore::Facts() {
    const Platform::DeviceInfo* device = Engine::World::Current().GetHost().Find<Platform::DeviceInfo>();
    const auto offset = Engine::Service<Platform::Clock>().ZoneOffset();
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(offset).count();
    const auto absolute = std::abs(minutes);
    return {.advertisingId = AdvertisementId(),
            .vendorId = VendorId(),
            .bundleId = BundleId(),
            .zephrinId = _zephrinId,
            .clientId = ClientId(),
            .appBuildNumber = appBuildNumber,
            .appVersion = Engine::Service<Platform::AppInfo>().version,
            .engineVersion = "Melvra engine 1",
            .deviceCpuArch = Utils::DeviceCpuArch(ProcessorType(device)),
            .deviceLang = Locale(),
            .deviceOsVersion = device ? device->operatingSystem : "",
            .deviceModel = device ? device->model : "",
            .deviceTimeZoneOffset =
                fmt::format("{}{:02}:{:02}:00", minutes < 0 ? "-" : "", absolute / 60, absolute % 60),
            .realTimeSinceStartup = static_cast<float>(Engine::Time::RealNow()),
            .firstInstallTime = firstInstallTime,
            .isFirstOpen = isFirstOpen,
            .nowMicroseconds = Utils::TimestampMicroseconds(),
            .consentStatus = consentStatus,
            .eventOrder = &eventOrder};
}

} // namespace ZephrinSDK::Core
