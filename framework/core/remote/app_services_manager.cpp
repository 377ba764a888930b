/*
 * Brings up the app-services backend, fetches the remote configuration and tells the rest of the
 * game when it can go on. Init either starts a fetch or, with no backend, applies an empty set of
 * remote values. The fetch is a routine that polls its source once a frame, and both paths end in
 * SetRemoteConfigData, which rebuilds the shared configuration and then raises the ready event.
 * User ids and push news wait for _isInitialized, which is set once the backend is known to be
 * available.
 */
#include "framework/core/remote/app_services_manager.h"

#include "engine/scene/time.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/core/remote/remote_defaults.h"
#include "framework/core/settings/app_settings.h"
#include "platform/app_services.h"
#include "platform/clock.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/save_store.h"

namespace VornikStudio {
namespace {

namespace Log = Platform::Log;
using Status = Platform::RemoteConfigSource::Status;

constexpr const char* kPublishingSdkVersion = "0.3.7";

// Kept apart from the manager, so that other code can subscribe without having an instance of it.
struct Statics {
    Event<> onRemoteConfigReady;
    Event<const std::string&> onPushToken;
};

// Looked up anew on each call: a backend offered by the host wins, and the shared local one
// answers otherwise.
Platform::AppServices& Backend() {
    auto* offered = World::Current().GetHost().Find<Platform::AppServices>();
    return offered ? *offered : Shared<Platform::LocalAppServices>();
}

void LogOutcome(Status status) {
    switch (status) {
    case Status::Success: return Log::Info("Fetch completed successfully!");
    case Status::Pending: return Log::Warning("Latest Fetch call still pending.");
    case Status::Throttled: return Log::Warning("Fetch throttled until the next start");
    case Status::Failed: return Log::Warning("Fetch failed for unknown reason");
    }
}

} // namespace

Event<>& AppServicesManager::OnRemoteConfigReady() {
    return Shared<Statics>().onRemoteConfigReady;
}

Event<const std::string&>& AppServicesManager::OnPushToken() {
    return Shared<Statics>().onPushToken;
}

void AppServicesManager::Describe(Fields& fields) {
    fields.Required("defaultsRawJson", _defaultsRawJson)("fetchTimeoutSeconds", _fetchTimeoutSeconds);
    fields.Status("isInitialized", _isInitialized);
    fields.Method("FetchData", [this] { FetchData(); }).Method("ShowData", [this] { ShowData(); });
}

// Without a backend the ready event is raised inside this very call, so subscribers must be in
// place before it. A later subscriber would wait in vain, as the event is not raised a second
// time.
void AppServicesManager::Init() {
    Log::Info("App services are waking up.");
    if (Backend().IsAvailable()) {
        InitializeBackend();
    } else {
        Log::Warning("Could not resolve the app-services dependencies; going on with the local defaults.");
        SetRemoteConfigData({});
    }
}

void AppServicesManager::InitializeBackend() {
    // Must be set before UpdateUserId, which sends nothing while it is false.
    _isInitialized = true;
    FetchData();
    // Sends an id that was handed in before the backend came up. The argument is a copy, so moving
    // it back into _userId is harmless.
    UpdateUserId(_userId);
    Backend().EnableAnalyticsCollection();
}

// The id is stored even when it can't be sent yet; InitializeBackend passes it on later. An empty
// id replaces the stored one but never reaches the backend.
void AppServicesManager::UpdateUserId(std::string userId) {
    _userId = std::move(userId);
    if (!_isInitialized || _userId.empty())
        return;
    Backend().SetUserId(_userId);
    Backend().SetUserProperty("environment", std::string(Environment));
    Backend().SetUserProperty("zephrin_sdk_version", kPublishingSdkVersion);
}

void AppServicesManager::FetchData() {
    Start(FetchDataAsync());
}

void AppServicesManager::ShowData() const {
    const RemoteConfig& configs = RemoteConfigData::Configs();
    Log::Info("daily_reward_time: {}, quest_completion_time: {}", configs.dailyRewardTime, configs.questCompletionTime);
}

void AppServicesManager::OnUpdate() {
    if (!_isInitialized)
        return;
    const Platform::PushNews news = Backend().TakePushNews();
    for (const std::string& token : news.tokens)
        OnTokenReceived(token);
    for (const std::string& sender : news.messageSenders)
        OnMessageReceived(sender);
}

void AppServicesManager::OnTokenReceived(const std::string& token) {
    // The token itself stays out of the log; only the subscribers get it.
    Log::Info("Received a registration token.");
    OnPushToken()(token);
}

void AppServicesManager::OnMessageReceived(const std::string& sender) {
    Log::Info("Received a new message from: {}", sender);
}

// The host's source comes first. Otherwise one is built on first need and kept, so that
// BeginFetch, Poll and ActiveValues all reach the same object. The address is read only at that
// moment, and an empty one selects the local source.
Platform::RemoteConfigSource& AppServicesManager::Source() {
    if (auto* offered = World::Current().GetHost().Find<Platform::RemoteConfigSource>())
        return *offered;
    if (_ownSource)
        return *_ownSource;

    if (const std::string& address = AppSettings::Current().remoteConfigAddress; address.empty())
        _ownSource = std::make_unique<Platform::LocalRemoteConfig>();
    else
        _ownSource = std::make_unique<Platform::HttpRemoteConfig>(Service<Platform::Http>(),
                                                                  Service<Platform::SaveStore>(), address);
    return *_ownSource;
}

Routine AppServicesManager::FetchDataAsync() {
    Log::Info("Fetching data...");
    Source().BeginFetch();

    Status status = Status::Pending;
    // A long frame while scenes load is no reason to give up on the server.
    constexpr float kMostSecondsPerFrame = 0.1f;
    // With a time-out of 5, frames of half a second count as 0.1 each, so the wait lasts about 50
    // frames instead of 10. A time-out of zero or less skips the loop and leaves the status at
    // Pending.
    for (float waited = 0; status == Status::Pending && waited < _fetchTimeoutSeconds;) {
        co_await NextFrame();
        waited += std::min(Time::RealDelta(), kMostSecondsPerFrame);
        status = Source().Poll();
    }
    // After a time-out the status is still Pending, and the game goes on with whatever values the
    // source has active.
    FetchComplete(status);

    // The game has gone on without a late answer, but the source remembers it for the next start.
    while (status == Status::Pending) {
        co_await NextFrame();
        status = Source().Poll();
    }
}

// Whatever the outcome, the game goes on with the best values it has.
void AppServicesManager::FetchComplete(Status status) {
    LogOutcome(status);
    if (status == Status::Success)
        if (const auto* clock = World::Current().GetHost().Find<Platform::Clock>())
            Log::Info("Remote data loaded and ready (last fetch time {}).", Platform::ToIso(clock->UtcNow()));
    SetRemoteConfigData(Source().ActiveValues());
}

// Initialize also runs the OnReady subscribers, so the catch covers their exceptions too. Start-up
// waits for the ready event, which is why it is raised even after a failure.
void AppServicesManager::SetRemoteConfigData(const Platform::RemoteValues& fetched) {
    Log::Info("Remote Config Fetching!");
    try {
        RemoteConfigData::Initialize(fetched, _defaultsRawJson->Values());
    } catch (const std::exception& error) {
        Log::Error("Applying the remote configuration failed: {}", error.what());
    }
    InvokeReady();
}

void AppServicesManager::InvokeReady() {
    // A repeated FetchData ends here: its values have already been applied, but start-up is not
    // told again.
    if (RemoteConfigData::IsReady())
        return Log::Info("Remote config already true.");
    // Marked before raising, so that subscribers already see IsReady as true and a nested call
    // can't raise the event twice.
    RemoteConfigData::MarkReady();
    OnRemoteConfigReady()();
    OnRemoteConfigReady().Clear();
    Log::Info("Remote Config Data Ready");
}

} // namespace VornikStudio
