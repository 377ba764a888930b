// The heart of the SDK, on the scene object "Zephrin" that lasts the whole run. It starts the native plugin, runs
// start-up (ids, the app-open exchange, the session, the server's update, blocked and reachability rules), then
// raises OnSDKInitialized. From then on it filters the game's events, sends them once a frame after everything
// else, and retries the ones the plugin reports as failed, with back-off, across focus changes and restarts.
#pragma once

#include "engine/scene/component.h"
#include "platform/publishing_plugin.h"
#include "services/publishing_sdk/compliance_handler.h"
#include "services/publishing_sdk/payloads.h"
#include "services/publishing_sdk/request.h"
#include "services/publishing_sdk/singletons.h"
#include "services/publishing_sdk/zephrin_api.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ZephrinSDK::Core {

class ZephrinSettings;

class ZephrinCore : public MonoSingleton<ZephrinCore> {
public:
    static constexpr std::string_view kObjectName = "Zephrin";
    static constexpr std::string_view KeyZephrinId = "ZephrinId";

    // The run's one: found in the loaded scenes or made on a new object (which starts the SDK). Throws while the
    // game quits, when there is none to be had.
    static ZephrinCore& Instance();

    ~ZephrinCore() override;

    void Init();

    // Identifiers
    const std::string& ZephrinId();
    const std::string& ClientId();
    const std::string& VendorId();
    const std::string& BundleId();
    const std::string& AdvertisementId();
    bool IsZephrinIdReady() const { return _isZephrinIdReady; }
    bool IsZephrinIdFromRemote() const { return !_openResponse.zephrinId.empty(); }

    bool IsReady() const { return _isReady; }
    const AppSettings& GetAppSettings();
    const OpenResponse& CurrentOpenResponse() const { return _openResponse; }
    bool HasNewAppUpdate(UpdateType type) const;

    // Events
    void SendCustomEvent(std::string eventName, int level = -1, std::string levelName = "", std::int64_t levelTime = 0,
                         const std::optional<Params>& parameters = std::nullopt);
    void SendActivityEvent(ActivityKind kind, std::string eventName, int level = -1, std::string levelName = "",
                           std::int64_t levelTime = 0, const std::optional<Params>& parameters = std::nullopt);
    void SendDiagnosticEvent(std::string eventName);
    void TransactionEvent(std::string eventName, int level, std::string source, std::int64_t amount,
                          std::int64_t remainAmount, const std::optional<Params>& parameters);
    void ProgressionEvent(LevelStatus status, int level, std::string levelName, std::int64_t levelTime,
                          const std::optional<Params>& parameters);
    bool CanSendEvent(std::string_view eventName, std::optional<ActivityKind> kind);
    void RequestUserUpdate();

    // The queue
    void ProcessQueue(bool forceToSend, bool isRequestLogicEnabled);
    void SaveQueue();
    void RebuildQueue();
    static bool IsDue(const Request& request, std::int64_t nowMilliseconds);
    const std::deque<Request>& Queue() const { return _queue; }
    const std::vector<Request>& FailedQueue() const { return _failedQueue; }

    // For the platform's low-memory warning, which the engine does not relay yet.
    void OnLowMemory();

    // Messages from the native plugin
    void OnUserConsentAction(const std::string& userAction);
    void OnSetConsentResult(const std::string& status);
    void OnForwardEvent(const std::string& json);
    void OnFailedRequest(const std::string& requestJson);
    void OnInstallReferrer(const std::string& referralJson);

    // Views, drawn by the plugin
    void ShowAlert(const std::string& title, const std::string& message);
    void ShowForceUpdate(std::string title, std::string message);
    void ShowNetworkOfflineView();
    void ShowCompliancePopup(const BaseComplianceData& record);
    ZephrinComplianceHandler& ComplianceHandler();

    Platform::PublishingPlugin& Plugin();
    // Connected unless a server is set and the device has no network; a server on this machine is always reachable.
    bool IsInternetConnected();

    std::string appVersion;
    std::string appBuildNumber;
    bool isFirstOpen = false;
    std::int64_t firstInstallTime = 0;
    AuthorizationStatus consentStatus = AuthorizationStatus::NotDetermined;
    UaData ua;
    int eventOrder = 0;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;

    ZephrinSettings& Settings() const;
    ZephrinAPI& Api();
    PayloadFacts Facts();
    std::int64_t Now() const;

    void OnNativePluginInitialized();
    void InitSdk();
    void InitUtilities();
    Engine::Routine InitSDK();
    Engine::Routine SendAppOpenRequest();
    Engine::Routine HealthTimer();
    Engine::Routine NativeRequest(Request request);
    Engine::Routine BatchPost();
    void CheckApiHealth();
    void EnqueueRequest(Request request);
    void CallApi(Request request);
    void SetReady();

    void LoadIdDatabaseIfNeeded();
    void UpdateClientId(const std::string& id, bool updateFile);
    void UpdateZephrinId(const std::string& id, bool updateFile);
    void UseClientIdForZephrinId();
    void SaveIds();

    std::unique_ptr<Platform::PublishingPlugin> _ownPlugin; // When the host offers none.
    Platform::PublishingPlugin* _plugin = nullptr;
    std::unique_ptr<ZephrinAPI> _api;
    std::optional<ZephrinComplianceHandler> _complianceHandler;

    std::string _zephrinId, _clientId, _bundleId, _vendorId, _advertisementId;
    bool _isReady = false;
    std::optional<AppSettings> _appSettings;
    bool _isZephrinIdReady = false;
    std::optional<IdDatabase> _idDatabase;
    bool _isIdDatabaseLoaded = false;
    bool _useClientIdForBackend = false;
    HealthResponse _healthResponse;
    std::optional<OpenResponse> _cachedOpenResponse;
    OpenResponse _openResponse = OpenResponse::New();
    bool _isProcessQueue = false;
    bool _isProcessFailedBatch = true;
    bool _isOpenRequestWaiting = false;
    bool _isOpenRequestSuccess = false;
    bool _isCircuitBreakerEnabled = false;
    std::deque<Request> _queue;
    std::vector<Request> _failedQueue;
    bool _isInstance = false;

    // Start-up's clocks at the moment the open request went out.
    double _openStartScaled = 0;
    double _openStartReal = 0;
    std::int64_t _openStartWall = 0;
};

} // namespace ZephrinSDK::Core
