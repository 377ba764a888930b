// The core's events: the filter, the queue sent once a frame, the failed list with its back-off, and the file that
// carries what is unsent across focus changes and restarts.
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "platform/app_info.h"
#include "platform/publishing_plugin.h"
#include "services/publishing_sdk/file_utils.h"
#include "services/publishing_sdk/sdk_utilities.h"
#include "services/publishing_sdk/utils.h"
#include "services/publishing_sdk/zephrin_callbacks.h"
#include "services/publishing_sdk/zephrin_core.h"
#include "services/publishing_sdk/zephrin_event.h"
#include "services/publishing_sdk/zephrin_logger.h"
#include "services/publishing_sdk/zephrin_settings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace ZephrinSDK::Core {

using Platform::Json;

namespace {
constexpr std::size_t kBatchSize = 10;
constexpr float kBatchWaitSeconds = 3;
} // namespace

// Making events

void ZephrinCore::SendCustomEvent(std::string eventName, int level, std::string levelName, std::int64_t levelTime,
                                  const std::optional<Params>& parameters) {
    SendActivityEvent(ActivityKind::Event, std::move(eventName), level, std::move(levelName), levelTime, parameters);
}

void ZephrinCore::SendActivityEvent(ActivityKind kind, std::string eventName, int level, std::string levelName,
                                    std::int64_t levelTime, const std::optional<Params>& parameters) {
    if (!CanSendEvent(eventName, kind))
        return;
    auto payload =
        std::make_shared<EventPayload>(kind, std::move(eventName), level, std::move(levelName), levelTime, parameters);
    EnqueueRequest(Request::New(RequestType::Events, std::move(payload), Api().BaseUrl(),
                                SessionUtils::Instance().SessionId(), Facts()));
}

void ZephrinCore::SendDiagnosticEvent(std::string eventName) {
    const auto* device = Engine::World::Current().GetHost().Find<Platform::DeviceInfo>();
    const int memoryTotal = device ? device->memoryMegabytes : 0;
    SendActivityEvent(ActivityKind::Event, std::move(eventName), -1, "", 0,
                      DiagnosticUtils::Instance().DiagnosticParams(memoryTotal));
}

void ZephrinCore::TransactionEvent(std::string eventName, int level, std::string source, std::int64_t amount,
                                   std::int64_t remainAmount, const std::optional<Params>& parameters) {
    if (!CanSendEvent(eventName, ActivityKind::Event))
        return;
    const LevelData& current = DiagnosticUtils::Instance().CurrentLevel;
    auto payload =
        std::make_shared<TransactionPayload>(std::move(eventName), level, current.levelName, current.levelTime,
                                             std::move(source), amount, remainAmount, parameters);
    EnqueueRequest(Request::New(RequestType::Events, std::move(payload), Api().BaseUrl(),
                                SessionUtils::Instance().SessionId(), Facts()));
}

void ZephrinCore::ProgressionEvent(LevelStatus status, int level, std::string levelName, std::int64_t levelTime,
                                   const std::optional<Params>& parameters) {
    std::string name(Engine::NameOf(status));
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    SendCustomEvent(std::move(name), level, std::move(levelName), levelTime, parameters);
}

bool ZephrinCore::CanSendEvent(std::string_view eventName, std::optional<ActivityKind> kind) {
    const ZephrinSettings* settings = ZephrinSettings::Instance();
    if (!settings || settings->appId.empty() || settings->appSecret.empty()) {
        ZephrinLogger::LogWarning("App id or app secret is not filled, make sure you enter keys to Zephrin settings.");
        return false;
    }
    const AppSettings& app = GetAppSettings();
    if (!app.isEventCollectionEnabled) {
        ZephrinLogger::LogWarning("Event collection was disabled from app settings.");
        return false;
    }
    if (kind) {
        if ((*kind == ActivityKind::Event && eventName == ZephrinEvent::AppOpen) || !app.HasDisabledActivityKind(*kind))
            return true;
        ZephrinLogger::LogWarning(
            fmt::format("Activity kind {} was disabled from remote app settings.", Engine::NameOf(*kind)));
        return false;
    }
    if (!app.HasDisabledEventName(eventName))
        return true;
    ZephrinLogger::LogWarning(fmt::format("Event {} was disabled from remote app settings.", eventName));
    return false;
}

void ZephrinCore::RequestUserUpdate() {
    auto payload = std::make_shared<UserPayload>();
    payload->ua = ua;
    payload->FillFields(Facts());
    Start(NativeRequest(Request::New(RequestType::UserUpdate, std::move(payload), Api().BaseUrl(),
                                     SessionUtils::Instance().SessionId(), Facts())));
}

// Sending

void ZephrinCore::EnqueueRequest(Request request) {
    ZephrinLogger::Log("Event queue " + request.ToString());
    _queue.push_back(std::move(request));
}

void ZephrinCore::CallApi(Request request) {
    ZephrinLogger::Log("CallApi: eventName: " + request.EventName);
    if (request.type == RequestType::Events) {
        std::optional<ActivityKind> kind;
        if (!request.ActivityKind.empty())
            kind = EnumExtensions::ToEnum<ActivityKind>(StringExtensions::ToPascalCase(request.ActivityKind), true);
        if (!CanSendEvent(request.EventName, kind)) {
            ZephrinLogger::Log("no call api");
            return;
        }
    }
    Start(NativeRequest(std::move(request)));
}

Engine::Routine ZephrinCore::NativeRequest(Request request) {
    ZephrinLogger::Log("Request url: " + request.url);
    if (GetAppSettings().isReachabilityCheckEnabled) {
        ShowNetworkOfflineView();
        co_await Engine::Until([this] { return IsInternetConnected(); });
    }
    request.tryCount += 1;
    request.lastTryTs = Now();
    request.isFail = request.statusCode > 0;
    request.Refresh(SessionUtils::Instance().SessionId(), Facts());
    Api().NativeSend(request);
}

bool ZephrinCore::IsDue(const Request& request, std::int64_t nowMilliseconds) {
    const auto wait = static_cast<std::int64_t>(1000) << (request.tryCount % 6);
    return nowMilliseconds - request.lastTryTs > wait;
}

void ZephrinCore::ProcessQueue(bool forceToSend, bool isRequestLogicEnabled) {
    if (!forceToSend && !_isProcessQueue)
        return;
    if (isRequestLogicEnabled) {
        if (_isProcessFailedBatch)
            Start(BatchPost());
        return;
    }
    const std::int64_t now = Now();
    for (std::size_t i = _failedQueue.size(); i-- > 0;) {
        if (!IsDue(_failedQueue[i], now))
            continue;
        Request due = std::move(_failedQueue[i]);
        _failedQueue.erase(_failedQueue.begin() + static_cast<std::ptrdiff_t>(i));
        CallApi(std::move(due));
    }
    while (!_queue.empty()) {
        Request next = std::move(_queue.front());
        _queue.pop_front();
        CallApi(std::move(next));
    }
}

Engine::Routine ZephrinCore::BatchPost() {
    if (_failedQueue.empty())
        co_return;
    _isProcessFailedBatch = false;
    while (!_failedQueue.empty()) {
        ZephrinLogger::Log("BatchPost start new batch");
        // While the server is unhealthy, due requests stay listed for a later batch rather than being dropped.
        if (!_isCircuitBreakerEnabled) {
            const std::int64_t now = Now();
            std::size_t looked = 0;
            for (std::size_t i = _failedQueue.size(); i-- > 0 && looked < kBatchSize; ++looked) {
                if (!IsDue(_failedQueue[i], now))
                    continue;
                Request due = std::move(_failedQueue[i]);
                _failedQueue.erase(_failedQueue.begin() + static_cast<std::ptrdiff_t>(i));
                ZephrinLogger::Log("BatchPost request: " + due.url);
                ZephrinLogger::Log(fmt::format("BatchPost batch count: {}", _failedQueue.size()));
                CallApi(std::move(due));
            }
        }
        ZephrinLogger::Log("BatchPost wait 3:");
        co_await Engine::Seconds(kBatchWaitSeconds);
    }
    _isProcessFailedBatch = true;
}

void ZephrinCore::SaveQueue() {
    try {
        while (!_queue.empty()) {
            _failedQueue.push_back(std::move(_queue.front()));
            _queue.pop_front();
        }
        Json list = Json::array();
        for (const Request& request : _failedQueue)
            list.push_back(request.ToJson());
        FileUtils::SaveJson(FileType::ZephrinDataQueue, Json{{"queue", std::move(list)}});
        _failedQueue.clear();
    } catch (const std::exception& error) {
        ZephrinLogger::LogException(error);
    }
}

void ZephrinCore::RebuildQueue() {
    const std::string path = FileUtils::PathOf(FileType::ZephrinDataQueue);
    try {
        if (!FileUtils::IsFileExists(FileType::ZephrinDataQueue))
            ZephrinLogger::Log("File not exist ZephrinDataQueue yet.");
        else if (const auto json = FileUtils::ReadJson(FileType::ZephrinDataQueue)) {
            if (!json->is_object() || !json->contains("queue") || !(*json)["queue"].is_array())
                throw std::runtime_error("queue: expected a list of requests");
            std::vector<Request> restored;
            std::size_t index = 0;
            for (const Json& entry : (*json)["queue"]) {
                try {
                    Request request = Request::FromQueueJson(entry);
                    if (!request.IsReplayableTo(Api().BaseUrl()))
                        throw std::runtime_error(fmt::format("url: {} {} is not one of the SDK's requests to \"{}\"",
                                                             request.method, request.url, Api().BaseUrl()));
                    request.tryCount = 0;
                    restored.push_back(std::move(request));
                } catch (const std::exception& error) {
                    ZephrinLogger::LogAlways(
                        fmt::format("{}: queue[{}].{}; the request is dropped", path, index, error.what()),
                        ZephrinLogType::Warning);
                }
                ++index;
            }
            ZephrinLogger::Log(fmt::format("Queue {} requests", restored.size()));
            // Failures reported while the app was away stay: the file's requests join them, oldest first.
            restored.insert(restored.end(), std::make_move_iterator(_failedQueue.begin()),
                            std::make_move_iterator(_failedQueue.end()));
            _failedQueue = std::move(restored);
        }
    } catch (const std::exception& error) {
        ZephrinLogger::LogAlways(fmt::format("{}: {}", path, error.what()), ZephrinLogType::Warning);
    }
    _isProcessQueue = true;
}

// The frame

void ZephrinCore::OnUpdate() {
    if (!_isInstance)
        return;
    Plugin().Poll();
    if (!_isReady || !GetAppSettings().isDiagnosticsEnabled)
        return;
    DiagnosticUtils::Instance().LogData(Plugin().GetMemoryUsage(), Plugin().GetMemoryUsagePercentage(),
                                        Engine::Time::Delta(), Engine::Time::Now());
}

void ZephrinCore::OnLateUpdate() {
    if (_isInstance && _isReady)
        ProcessQueue(false, false);
}

void ZephrinCore::OnApplicationPause(bool paused) {
    if (!_isReady)
        return;
    SessionUtils::Instance().OnPauseChanged(paused);
    DiagnosticUtils::Instance().OnPauseChanged(paused);
}

void ZephrinCore::OnApplicationFocus(bool focused) {
    if (!_isReady)
        return;
    SessionUtils::Instance().OnFocusChanged(focused);
    DiagnosticUtils::Instance().OnFocusChanged(focused);
    if (focused) {
        RebuildQueue();
        return;
    }
    _isProcessQueue = false;
    SendActivityEvent(ActivityKind::Session, std::string(ZephrinEvent::SessionEnd), -1, "", 0,
                      Params().Set("duration", SessionUtils::Instance().GetDuration()));
    SendDiagnosticEvent(std::string(ZephrinEvent::Diagnostic));
    DiagnosticUtils::Instance().Flush();
    ProcessQueue(true, GetAppSettings().isRequestLogicEnabled);
    SaveQueue();
}

void ZephrinCore::OnLowMemory() {
    if (_isReady && GetAppSettings().isMemoryUsageEnabled)
        SendDiagnosticEvent(std::string(ZephrinEvent::DiagnosticLowMemory));
}

// Native messages

void ZephrinCore::OnUserConsentAction(const std::string& userAction) {
    ZephrinLogger::Log("OnUserConsentAction called with " + userAction);
    if (userAction == "TOS_ACCEPT")
        ComplianceHandler();
    else if (userAction == "RETRY_CONNECTION") {
        if (IsInternetConnected())
            Utils::ResumeGame();
        else
            ShowNetworkOfflineView();
    }
}

void ZephrinCore::OnSetConsentResult(const std::string& status) {
    ZephrinLogger::Log("SetConsentResult called with " + status);
    consentStatus = EnumExtensions::ToEnum<AuthorizationStatus>(status, true);
    _advertisementId = Plugin().GetAdvertisementId();
    SendActivityEvent(ActivityKind::AttUpdate, std::string(ZephrinEvent::ConsentStatus), -1, "", 0,
                      Params().Set("status", status));
    RequestUserUpdate();
    ZephrinCallbacks::Get().OnConsentResulted(consentStatus);
}

void ZephrinCore::OnForwardEvent(const std::string& json) {
    ZephrinCallbacks::ForwardEvent(json);
}

void ZephrinCore::OnFailedRequest(const std::string& requestJson) {
    Api().EnqueueFailRequest(requestJson, Now());
}

void ZephrinCore::OnInstallReferrer(const std::string& referralJson) {
    try {
        ZephrinLogger::Log("ReferralData: " + referralJson);
        SendCustomEvent(std::string(ZephrinEvent::AndroidReferral), -1, "", 0, Params().Set(referralJson));
    } catch (const std::exception& error) {
        ZephrinLogger::LogException(error);
    }
}

// Views

void ZephrinCore::ShowAlert(const std::string& title, const std::string& message) {
    Plugin().ShowAlert(title, message);
}

void ZephrinCore::ShowForceUpdate(std::string title, std::string message) {
    Plugin().ShowForceUpdate(title.empty() ? "Update Available" : title,
                             message.empty() ? "Please update your app from the store." : message);
}

void ZephrinCore::ShowNetworkOfflineView() {
    if (IsInternetConnected())
        return;
    Plugin().ShowNetworkOfflineView("No internet connection.\nPlease check your internet settings.", "Try Again");
    FileUtils::SaveText(FileType::OfflineSession, std::to_string(SessionUtils::Instance().SessionId()));
    Utils::PauseGame();
}

void ZephrinCore::ShowCompliancePopup(const BaseComplianceData& record) {
    Plugin().ShowPopupView("CONTENT",
                           {record.title, record.content, record.textActionButton, record.privacyPolicyText,
                            record.privacyPolicyUrl, record.termsOfServiceText, record.termsOfServiceUrl, "", ""});
}

ZephrinComplianceHandler& ZephrinCore::ComplianceHandler() {
    if (!_complianceHandler)
        _complianceHandler.emplace(_openResponse,
                                   [this](const BaseComplianceData& record) { ShowCompliancePopup(record); });
    return *_complianceHandler;
}

} // namespace ZephrinSDK::Core
