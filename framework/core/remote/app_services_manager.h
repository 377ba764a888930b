// The client of the app-services backend. Start-up subscribes to `OnRemoteConfigReady` and calls `Init`.
// The event always comes, and once: when the backend is missing, failing or slow the game goes on with its defaults.
#pragma once

#include "framework/core/singleton.h"
#include "platform/remote_config.h"

namespace VornikStudio {

class RemoteDefaults;

class AppServicesManager : public Singleton<AppServicesManager> {
public:
    static constexpr std::string_view Environment = "production";

    // Its subscribers are dropped once it has been raised.
    static Event<>& OnRemoteConfigReady();
    // For the attribution service, which needs the device's push token.
    static Event<const std::string&>& OnPushToken();

    void Describe(Fields& fields) override;

    void Init();
    bool IsInitialized() const { return _isInitialized; }
    void UpdateUserId(std::string userId);

    void FetchData();
    void ShowData() const;

private:
    void OnUpdate() override;
    void InitializeBackend();
    Platform::RemoteConfigSource& Source();
    Routine FetchDataAsync();
    void SetRemoteConfigData(const Platform::RemoteValues& fetched);
    void FetchComplete(Platform::RemoteConfigSource::Status status);
    static void OnTokenReceived(const std::string& token);
    static void OnMessageReceived(const std::string& sender);
    static void InvokeReady();

    Ref<RemoteDefaults> _defaultsRawJson;
    float _fetchTimeoutSeconds = 5; // Real time.

    std::unique_ptr<Platform::RemoteConfigSource> _ownSource;
    std::string _userId;
    bool _isInitialized = false;
};

} // namespace VornikStudio
